/*
 * Feeds runs of frames to a cores meter and checks the average load and the dearest second against
 * sums worked out by hand.
 */
#include <gmock/gmock.h>

#include "bench/Meters.h"

namespace bench {
namespace {

TEST(Cores, AreTheProcessorsTimeOverTheTimePlayedAndTheDearestSecondIsAnyInARow) {
  constexpr double kFrame24 = 1000.0 / 24, kFrame30 = 1000.0 / 30;
  struct Row {
    const char* what;
    std::vector<std::pair<int, double>> runs;  ///< frames and each one's processor time
    double period;
    double average, worst;
  };
  // The even row is 48 frames of 10 ms over 2000 ms, so 480 / 2000 = 0.24. Twelve frames give the
  // same for both figures, 120 / 500: a run shorter than a second is divided by the time it
  // lasted.
  const Row rows[]{
      {"even", {{48, 10}}, kFrame24, 0.24, 0.24},
      {"a dearer second at the end", {{24, 10}, {24, 20}}, kFrame24, 0.36, 0.48},
      // It straddles two whole seconds, and dominates the one around it.
      {"a dear frame",
       {{30, 10}, {1, 490}, {17, 10}},
       kFrame24,
       (47 * 10 + 490) / 2000.0,
       (23 * 10 + 490) / 1000.0},
      {"less than a second", {{12, 10}}, kFrame24, 0.24, 0.24},
      {"at 30 frames a second", {{29, 10}, {1, 40}, {30, 10}}, kFrame30, (59 * 10 + 40) / 2000.0, 0.33},
  };
  for (const Row& row : rows) {
    Cores cores;
    for (const auto& [frames, each] : row.runs) {
      for (int frame = 0; frame < frames; ++frame) cores.add(each, row.period);
    }
    EXPECT_NEAR(cores.average(), row.average, 1e-9) << row.what;
    EXPECT_NEAR(cores.worstSecond(), row.worst, 1e-9) << row.what;
  }
}

}  // namespace
}  // namespace bench
