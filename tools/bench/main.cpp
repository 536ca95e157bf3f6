#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "bench/RealTime.h"
#include "bench/Replay.h"
#include "bench/SceneChanges.h"
#include "platform/screen/Screen.h"

namespace {

double emptyWindowMb() {
  const auto window = platform::openWindow(nullptr, [] { return rt::Point{640, 1120}; });
  SDL_FillRect(SDL_GetWindowSurface(window.get()), nullptr, 0);
  SDL_UpdateWindowSurface(window.get());
  return bench::residentMb();
}

}  // namespace

// With a word, only the playthroughs whose files are named with it are replayed, and nothing else is timed.
int main(int argc, char** argv) {
  try {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const double emptyWindow = emptyWindowMb();
    bench::Targets targets;
    if (argc > 1) {
      bench::replayPlaythroughs(targets, argv[1]);
      return targets.conclude() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    bench::runInRealTime(targets);
    bench::replayPlaythroughs(targets);
    bench::changeScenes(targets);
    targets.report("peak memory above an empty window", bench::peakResidentMb() - emptyWindow, 100, "MB");
    return targets.conclude() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
