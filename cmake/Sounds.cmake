# The target `sounds` renders the recipes of assets/sounds into the data folder; see docs/sounds.md.

foreach(tool sox abc2midi fluidsynth)
  find_program(VORLO_TOOL_${tool} ${tool} REQUIRED)
endforeach()

block()
  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
  file(GLOB recipeFiles CONFIGURE_DEPENDS ${root}/assets/sounds/*.sfx)
  # The recipes name the outputs, so an edit to one configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipeFiles})

  set(allWaves)
  foreach(recipes IN LISTS recipeFiles)
    file(STRINGS ${recipes} waves REGEX "^sound ")
    list(TRANSFORM waves REPLACE "^sound +([A-Za-z0-9]+).*" "${VORLO_DATA_DIR}/sounds/\\1.wav")
    file(STRINGS ${recipes} scores REGEX "^[^#]* score ")
    list(TRANSFORM scores REPLACE "^.* score +([^ ]+).*" "${root}/assets/sounds/\\1")
    cmake_path(GET recipes FILENAME name)
    add_custom_command(
      OUTPUT ${waves}
      COMMAND ${root}/scripts/render-sounds ${recipes} ${VORLO_DATA_DIR}/sounds
      DEPENDS ${recipes} ${scores} ${root}/scripts/render-sounds ${root}/scripts/synth.awk
      COMMENT "Rendering ${name}"
      VERBATIM)
    list(APPEND allWaves ${waves})
  endforeach()
  add_custom_target(sounds ALL DEPENDS ${allWaves})
endblock()
