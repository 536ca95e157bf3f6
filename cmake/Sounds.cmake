# The target `sounds` renders the recipes of assets/sounds into the data folder, and their `sound` lines make the
# game's catalogue of sounds, so that a recipe is all there is to a new sound; see docs/sounds.md.

foreach(tool sox abc2midi fluidsynth)
  find_program(VORLO_TOOL_${tool} ${tool} REQUIRED)
endforeach()

# Appends to `names` and `entries` what one `sound` line of a recipe file gives the catalogue.
function(catalogue_sound line where)
  string(REGEX REPLACE "[|#].*" "" line "${line}")
  separate_arguments(words UNIX_COMMAND "${line}")
  list(GET words 1 asset)
  set(volume 1)
  set(loop)
  set(playedAs)
  if(asset MATCHES "^(.+)Sound$")
    set(playedAs SE_${CMAKE_MATCH_1})
  endif()
  foreach(word IN LISTS words)
    if(word MATCHES "^volume=([0-9.]+)$")
      set(volume ${CMAKE_MATCH_1})
    elseif(word MATCHES "^loop=([0-9.]+)$")
      set(loop ${CMAKE_MATCH_1})
    elseif(word MATCHES "^as=(.*)$")
      string(REPLACE "," ";" playedAs "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  foreach(name IN LISTS playedAs)
    if(NOT name MATCHES "^(SE|SELOOP|BGM)_[A-Za-z0-9]+$")
      message(FATAL_ERROR "${where}: '${name}' should be SE_, SELOOP_ or BGM_ and a word")
    elseif(name IN_LIST names)
      message(FATAL_ERROR "${where}: another sound is already played as ${name}")
    elseif(NOT name MATCHES "^SE_" AND loop STREQUAL "")
      message(FATAL_ERROR "${where}: ${name} plays on and on, so its recipe needs a loop=")
    endif()
    list(APPEND names ${name})
    if(NOT name MATCHES "^SE_")
      list(APPEND entries "    {\"${name}\", {.asset = \"${asset}\", .startMs = 1000 * ${loop}, .loops = kEndless, .volume = ${volume}}},")
    else()
      list(APPEND entries "    {\"${name}\", {.asset = \"${asset}\", .volume = ${volume}}},")
    endif()
  endforeach()
  set(names ${names} PARENT_SCOPE)
  set(entries ${entries} PARENT_SCOPE)
endfunction()

block()
  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
  file(GLOB recipeFiles CONFIGURE_DEPENDS ${root}/assets/sounds/*.sfx)
  # The recipes name the outputs and the catalogue, so an edit to one configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipeFiles})

  set(allWaves)
  set(names)
  set(entries)
  foreach(recipes IN LISTS recipeFiles)
    cmake_path(GET recipes FILENAME name)
    file(STRINGS ${recipes} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^sound ")
        catalogue_sound("${line}" "assets/sounds/${name}:${number}")
      endif()
    endforeach()

    file(STRINGS ${recipes} waves REGEX "^sound ")
    list(TRANSFORM waves REPLACE "^sound +([A-Za-z0-9]+).*" "${VORLO_DATA_DIR}/sounds/\\1.wav")
    file(STRINGS ${recipes} scores REGEX "^[^#]* score ")
    list(TRANSFORM scores REPLACE "^.* score +([^ ]+).*" "${root}/assets/sounds/\\1")
    add_custom_command(
      OUTPUT ${waves}
      COMMAND ${root}/scripts/render-sounds ${recipes} ${VORLO_DATA_DIR}/sounds
      DEPENDS ${recipes} ${scores} ${root}/scripts/render-sounds ${root}/scripts/synth.awk
      COMMENT "Rendering ${name}"
      VERBATIM)
    list(APPEND allWaves ${waves})
  endforeach()
  add_custom_target(sounds ALL DEPENDS ${allWaves})

  list(SORT names)
  set(VORLO_SOUND_NAMES)
  foreach(name IN LISTS names)
    string(APPEND VORLO_SOUND_NAMES "  static constexpr std::string_view ${name} = \"${name}\";\n")
  endforeach()
  list(JOIN entries "\n" VORLO_SOUND_ENTRIES)
  # Written only when it changes, so that a new recipe rebuilds what plays sounds and nothing else.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/game/lib/SoundCatalogue.h
       CONTENT [=[// Made by cmake/Sounds.cmake from the `sound` lines of assets/sounds/*.sfx.
#pragma once

#include <string_view>
#include <utility>

#include "game/system/MySound.h"

namespace vorlo {

/// What every sound is called. Code reaches these as `SoundMaster::SE_Click`; clips write `sound SE_Click`.
struct SoundNames {
@VORLO_SOUND_NAMES@};

/// Each name with its recipe. SE_ names play once; SELOOP_ and BGM_ names play on from their loop point.
struct SoundCatalogue {
  static constexpr int kEndless = 30000;
  static inline const std::pair<std::string_view, MySound::Recipe> kEntries[] = {
@VORLO_SOUND_ENTRIES@
  };
};

}  // namespace vorlo
]=] @ONLY)
endblock()
