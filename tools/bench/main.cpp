/*
 * Runs the benchmark in one of two ways. Without `--window` it is the parent: it measures the
 * replay in its own process, starts itself again for each window size, and prints everything
 * together. With `--window` it is such a child, which measures a single size and writes the
 * figures to standard output, where the parent reads them through a pipe. The exit status is 2 for
 * wrong arguments and otherwise tells success from failure, which the parent relies on as well.
 */
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "bench/Cores.h"
#include "bench/RealTime.h"
#include "bench/Replay.h"
#include "bench/Report.h"
#include "bench/SceneChanges.h"
#include "platform/desktop/Window.h"
#include "playtest/Shots.h"

namespace {

constexpr const char* kUsage =
    "usage: bench [WORD]\n"
    "       bench --window WIDTHxHEIGHT [WORD]\n"
    "Measures the game; see docs/platform.md. With a word, only the playthroughs whose files are named with\n"
    "it, and nothing else. With --window, only the cores in a window of that size.\n";

double emptyWindowMb(rt::Point size) {
  const auto window = platform::openWindow(nullptr, [size] { return size; });
  // Writing the pixels makes their memory resident; untouched pages would not be counted, and the
  // window would seem too cheap. The reading is taken while the window is still open.
  SDL_FillRect(SDL_GetWindowSurface(window.get()), nullptr, 0);
  SDL_UpdateWindowSurface(window.get());
  return bench::residentMb();
}

// Without spaces, as this goes to the child as one argument, which `playtest::readWindow` has to
// understand.
std::string sizeText(rt::Point size) {
  return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

/// The cores of one window size, and the peak of memory of a process that opens it and plays.
void measureWindow(rt::Point size, std::string_view word) {
  const bench::Stopwatch pass;
  // Read before the game is measured, since the peak below is that of the whole process and this
  // is what is taken off it.
  const double emptyWindow = emptyWindowMb(size);
  const bench::CoreFigures figures = bench::measureCores(size, word);
  bench::writeCores(figures, pass.ms() / 1000, bench::peakResidentMb() - emptyWindow);
}

/// In a process of its own, so that its memory is its own, and none of the earlier runs' is held in it.
bench::SizeSummary measureApart(rt::Point size, std::string_view word) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("cannot open a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's writing end, so what `writeCores` prints
  // arrives here and not on the terminal.
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  // The link names the running program itself, whatever the working directory or the name it was
  // started by.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe"), window = sizeText(size);
  std::vector<std::string> words{self, "--window", window};
  if (!word.empty()) words.emplace_back(word);
  // These pointers lead into the strings of `words`, which must not change until the child is
  // started. The list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& each : words) argv.push_back(each.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the writing end has to go before the reading starts: while it is open,
  // the pipe never reports its end and the loop below would wait for ever.
  close(pipe[1]);
  std::string written;
  char buffer[4096];
  // Reads to the end before waiting for the child. The other way round, a child that filled the
  // pipe would block on writing while the parent waited for it to exit.
  for (ssize_t read; failure == 0 && (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    written.append(buffer, static_cast<std::size_t>(read));
  close(pipe[0]);
  int status = 0;
  // The order of the tests matters: if the start failed there is no child to wait for, and
  // `status` means something only after `waitpid` has succeeded.
  if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the run at " + window + " failed:\n" + written);
  return bench::readCores(size, written);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const bench::Stopwatch run;
    // Set before the first window is opened, since SDL chooses its video driver when it starts.
    // The children inherit it through `environ`.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (!words.empty() && words[0] == "--window") {
      const std::optional<rt::Point> size = words.size() > 1 ? playtest::readWindow(words[1]) : std::nullopt;
      if (!size || words.size() > 3) {
        std::cerr << kUsage;
        return 2;
      }
      measureWindow(*size, words.size() > 2 ? words[2] : "");
      return EXIT_SUCCESS;
    }
    // A leading dash is refused, so that a mistyped option is not taken for a word that matches no
    // file.
    if (words.size() > 1 || (!words.empty() && words[0].starts_with("-"))) {
      std::cerr << kUsage;
      return 2;
    }
    const std::string_view word = words.empty() ? "" : words[0];
    const bool everything = word.empty();

    const double emptyWindow = emptyWindowMb({640, 1120});
    bench::Targets targets;
    if (everything) bench::runInRealTime(targets);
    const bench::ReplayFigures replay = bench::replayPlaythroughs(word);
    if (everything) bench::changeScenes(targets);
    // Covers the runs above, which share this process. The window sizes are measured in children,
    // whose memory does not count here.
    const double peak = bench::peakResidentMb() - emptyWindow;
    // The windows that the game opens on displays of 3840 x 2160 and 1920 x 1080. The first is judged.
    std::vector<bench::SizeSummary> sizes;
    for (const rt::Point display : {rt::Point{3840, 2160}, rt::Point{1920, 1080}})
      sizes.push_back(measureApart(
          platform::Window::sizeFor(static_cast<int>(display.x), static_cast<int>(display.y)), word));

    bench::reportPlaces(targets, replay, sizes, everything);
    // The children's tables were held back as text, so they follow the common table in the order
    // of the sizes.
    for (const bench::SizeSummary& size : sizes) std::fputs(size.details.c_str(), stdout);
    if (everything) {
      targets.report("peak memory above an empty window", peak, 100, "MB");
      for (const bench::SizeSummary& size : sizes) {
        const std::string window = std::to_string(static_cast<int>(size.window.x)) + " x " +
                                   std::to_string(static_cast<int>(size.window.y));
        // Not judged: the pictures' pixels grow with the window, and the target was set at the stage's size.
        std::printf("peak memory at %s above an empty window of that size: %.1f MB\n", window.c_str(),
                    size.peakMb);
      }
    }
    std::printf("the whole run: %.0f s\n", run.ms() / 1000);
    return targets.conclude() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
