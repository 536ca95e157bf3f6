/*
 * Prints the benchmark's figures as tables and carries them between processes as text. In the
 * process that measured one window size, `writeCores` prints a table for people and then lines led
 * by `=` for the program. `readCores` turns that output back into a `SizeSummary`, with the table
 * kept as its details. `reportPlaces` sets the summaries beside the replay's milliseconds and
 * checks the limits as it goes. Places are joined by name, so both sources must call a place the
 * same.
 */
#include "bench/Report.h"

#include <cstdio>
#include <stdexcept>

#include "runtime/core/Strings.h"

namespace bench {
namespace {

// Upper limits in processor cores: 0.25 is a quarter of one core kept busy. The first is for the
// average over the time played, the second for the dearest second.
constexpr double kMostCores = 0.25, kMostInASecond = 0.5;

std::string sizeOf(rt::Point window) {
  return std::to_string(static_cast<int>(window.x)) + " x " + std::to_string(static_cast<int>(window.y));
}

/// The summary's lines begin so; the rest are the details.
constexpr char kSummary = '=';

}  // namespace

void reportPlaces(Targets& targets, const ReplayFigures& replay, const std::vector<SizeSummary>& sizes,
                  bool everywhere) {
  std::printf(
      "\nMilliseconds a frame at 640 x 1120, of a sample of frames; the floor is one full-screen picture.\n"
      "Cores at each window size: processor time over the time played, with every frame drawn, on average\n"
      "and in the dearest second.\n\n");
  // Formatted before it is printed, because the row above it needs its length: that many blanks
  // put each window size over its own two columns. The fields add up to 89 characters, so the
  // buffer must grow if columns are added. A size takes 15 characters in both rows.
  char columns[100];
  const int width =
      std::snprintf(columns, sizeof columns, "%-10s %6s | %6s %6s %6s | %6s %6s %6s | %6s %6s | %6s ", "",
                    "drawn", "logic", "99%", "worst", "all", "99%", "worst", "floor", "99%", "ready");
  std::printf("%*s", width, "");
  for (const SizeSummary& size : sizes) std::printf("| %-13s", sizeOf(size.window).c_str());
  std::printf("\n%s", columns);
  for (std::size_t size = 0; size < sizes.size(); ++size) std::printf("| %5s %6s ", "cores", "second");
  std::printf("\n");
  for (const auto& [name, figures] : replay.places) {
    const auto& [logic, whole, ready] = figures;
    // No drawn sample means that no playthrough came here. That is normal with a word, which picks
    // out some of the files, but an error in the whole run.
    if (whole.size() == 0 && !everywhere) continue;
    if (whole.size() == 0) throw std::runtime_error("no playthrough reaches " + name);
    std::printf("%-10s %6zu | %6.3f %6.3f %6.2f | %6.2f %6.2f %6.2f | %6.2f %6.2f | %6.0f ", name.c_str(),
                whole.size(), logic.percentile(50), logic.percentile(99), logic.percentile(100),
                whole.percentile(50), whole.percentile(99), whole.percentile(100),
                replay.floor.percentile(50), replay.floor.percentile(99), ready.percentile(100));
    for (const SizeSummary& size : sizes) {
      const auto measured = size.places.find(name);
      if (measured == size.places.end()) {
        if (everywhere) throw std::runtime_error("no playthrough's first case measures " + name);
        std::printf("| %5s %6s ", "-", "-");
        continue;
      }
      const auto [cores, worst] = measured->second;
      std::printf("| %5.2f %6.2f ", cores, worst);
      // Compares addresses, which works because `size` is a reference into `sizes`. A copy would
      // not match, and the cores would go unjudged.
      if (&size != &sizes.front()) continue;
      targets.check(name + ", cores at " + sizeOf(size.window), cores, kMostCores, "cores");
      targets.check(name + ", cores in the dearest second at " + sizeOf(size.window), worst, kMostInASecond,
                    "cores");
    }
    std::printf("\n");
    targets.check(name + ", a frame's logic (99th percentile)", logic.percentile(99), 1, "ms");
    targets.check(name + ", logic and drawing (99th percentile)", whole.percentile(99), 8, "ms");
    targets.check(name + ", the worst frame", whole.percentile(100), 41, "ms");
    targets.check(name + ", from the swap until ready", ready.percentile(100), 400, "ms");
  }
  std::printf("\n");
  targets.report("playthroughs, undrawn", replay.undrawnShare, 1, "% of real time");
}

void writeCores(const CoreFigures& figures, double seconds, double peakMb) {
  std::printf(
      "\nAt %s, played in %.0f s. Cores: on average and in the dearest second; then the\n"
      "frames' logic, their drawing and spare time on all threads, and what was painted behind\n"
      "the frames. Drawn: the share of frames drawn, and the processor's milliseconds for each.\n"
      "Swap: the processor's milliseconds from the swap until the curtain opens. All: the wall\n"
      "clock's milliseconds of a frame's logic and drawing.\n\n",
      sizeOf(figures.window).c_str(), seconds);
  std::printf("%-10s %6s | %5s %6s | %6s %6s %6s %6s | %5s %7s | %6s | %6s %6s %6s\n", "", "played", "cores",
              "second", "logic", "draw", "spare", "behind", "drawn", "each", "swap", "all", "99%", "worst");
  for (const auto& [name, place] : figures.places) {
    const Cores& cores = place.cores;
    // Without frames, `played` and `frames` could not serve as divisors below.
    if (cores.frames() == 0) continue;
    const double played = cores.seconds() * 1000, frames = static_cast<double>(cores.frames());
    // What is left of the processor time once the three measured parts are taken off. At 0.2 cores
    // over 10 s, 2000 ms were used; if logic, drawing and spare took 500, 900 and 400, then 200
    // remain, printed as 0.020 cores.
    const double behind = cores.average() * played - place.logic - place.drawing - place.spare;
    std::printf(
        "%-10s %5.1fs | %5.2f %6.2f | %6.3f %6.3f %6.3f %6.3f | %4.0f%% %7.2f | %6.0f | %6.2f %6.2f %6.1f\n",
        name.c_str(), cores.seconds(), cores.average(), cores.worstSecond(), place.logic / played,
        place.drawing / played, place.spare / played, behind / played, 100 * place.drawn / frames,
        place.drawn > 0 ? place.drawing / place.drawn : 0.0, place.swap, place.whole.percentile(50),
        place.whole.percentile(99), place.whole.percentile(100));
  }
  // The same averages again, for `readCores`. A place without frames is left out here too, so
  // `reportPlaces` finds no entry for it and shows dashes or throws.
  for (const auto& [name, place] : figures.places) {
    if (place.cores.frames() > 0)
      std::printf("%cplace\t%s\t%.6f\t%.6f\n", kSummary, name.c_str(), place.cores.average(),
                  place.cores.worstSecond());
  }
  std::printf("%cpeak\t%.6f\n", kSummary, peakMb);
}

// The reverse of `writeCores`: `=place`, a tab, `title`, a tab, `0.120000`, a tab and `0.310000`
// become the entry `title` with 0.12 and 0.31. Tabs let a name contain spaces. A summary line of
// another shape throws, so the two functions must change together.
SizeSummary readCores(rt::Point window, std::string_view written) {
  SizeSummary summary{window};
  for (const std::string& line : rt::split(written, '\n')) {
    if (!line.starts_with(kSummary)) {
      summary.details += line + "\n";
      continue;
    }
    const std::vector<std::string> fields = rt::split(line.substr(1), '\t');
    if (fields.size() == 4 && fields[0] == "place") {
      summary.places[fields[1]] = {std::stod(fields[2]), std::stod(fields[3])};
    } else if (fields.size() == 2 && fields[0] == "peak") {
      summary.peakMb = std::stod(fields[1]);
    } else {
      throw std::runtime_error("cannot read the figures of " + sizeOf(window) + ": " + line);
    }
  }
  return summary;
}

}  // namespace bench
