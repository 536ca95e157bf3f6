/*
 * Reads the command line and either compares two folders of shots or plays the files in order
 * through one Runner. The exit status is 0 for success, 1 for failed cases or differing shots, and
 * 2 for wrong usage.
 */
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "playtest/Runner.h"
#include "playtest/Shots.h"

namespace {

constexpr const char* kUsage =
    "usage: playtest FILE...\n"
    "       playtest --shots FOLDER WIDTHxHEIGHT FILE...\n"
    "       playtest --compare BEFORE AFTER\n"
    "Plays each playthrough; see docs/playthroughs.md. With --shots, also shoots the places that each case\n"
    "reaches, with the stage filling a window of that size, and passes over the cases with a monkey. "
    "--compare\n"
    "lists the shots that differ between two such folders.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (words.size() == 3 && words[0] == "--compare")
    return playtest::compareShots(std::string(words[1]), std::string(words[2]), std::cout) ? 0 : 1;

  std::optional<playtest::ShotSettings> shots;
  std::size_t first = 0;
  if (!words.empty() && words[0] == "--shots") {
    // More than three words means that at least one file follows the folder and the window. The
    // size is checked before the folder is created, so a wrong call leaves none behind.
    const std::optional<rt::Point> window = words.size() > 3 ? playtest::readWindow(words[2]) : std::nullopt;
    if (!window) {
      std::cerr << kUsage;
      return 2;
    }
    shots = playtest::ShotSettings{std::string(words[1]), *window};
    std::filesystem::create_directories(shots->folder);
    first = 3;
  }
  // A --compare that gets this far had the wrong number of folders and must not be taken for a
  // file name.
  if (words.size() <= first || words[first] == "--compare") {
    std::cerr << kUsage;
    return 2;
  }
  playtest::Runner runner(std::cout, shots);
  for (std::size_t at = first; at < words.size(); ++at) runner.playFile(std::string(words[at]));
  return runner.sumUp() ? 0 : 1;
}
