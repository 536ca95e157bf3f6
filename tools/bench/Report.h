#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Cores.h"
#include "bench/Replay.h"

namespace bench {

/// What the benchmark keeps of a window size, which is measured in a process of its own.
struct SizeSummary {
  rt::Point window;
  struct Place {
    double cores = 0, worstSecond = 0;
  };
  std::map<std::string, Place> places;  ///< those measured
  /// Above an empty window of that size.
  double peakMb = 0;
  /// Where the cores went, as `writeCores` put it.
  std::string details;
};

/// In the process that measured them: where the cores went, and the summary, on standard output.
void writeCores(const CoreFigures& figures, double seconds, double peakMb);
SizeSummary readCores(rt::Point window, std::string_view written);

/// A row for each place: the replay's milliseconds at 640 x 1120 beside the cores at each window size, the
/// first of which is judged. With `everywhere`, a place that nothing measures is an error.
void reportPlaces(Targets& targets, const ReplayFigures& replay, const std::vector<SizeSummary>& sizes,
                  bool everywhere);

}  // namespace bench
