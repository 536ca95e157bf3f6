/*
 * Reads processor time, memory and thread states from Linux and the allocator, and reduces what
 * the benchmarks collect to figures. Cores keeps two vectors that grow together, so one index
 * means the same frame in both. Targets stores a line for each figure over its limit, and
 * conclude() prints them, so it belongs after the last report() or check().
 */
#include "bench/Meters.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <numeric>
#include <sstream>

#include "harness/GameSession.h"

namespace bench {
namespace {

// The field must match a whole word, colon included. If it is absent, the stream runs out and the
// result stays 0.
double statusMb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

std::string describe(const std::string& what, double value, double limit, const std::string& unit) {
  std::ostringstream line;
  line << what << ": " << std::fixed << std::setprecision(2) << value << ' ' << unit << " (at most "
       << std::defaultfloat << std::setprecision(6) << limit << ')';
  return line.str();
}

}  // namespace

double Samples::percentile(int percent) const {
  if (values_.empty()) return 0;
  std::vector<double> sorted = values_;
  std::ranges::sort(sorted);
  // The nearest rank, rounded up: the median of 5 samples takes 349 / 100 = 3, so index 2. The
  // percentage must be at least 1, as 0 would wrap below the first index.
  return sorted[(sorted.size() * percent + 99) / 100 - 1];
}

void Cores::add(double processorMs, double periodMs) {
  processor_.push_back(processorMs);
  periods_.push_back(periodMs);
}

double Cores::seconds() const { return std::accumulate(periods_.begin(), periods_.end(), 0.0) / 1000; }

double Cores::over(std::size_t first, std::size_t end) const {
  const auto sum = [&](const std::vector<double>& values) {
    return std::accumulate(values.begin() + first, values.begin() + end, 0.0);
  };
  // Dividing sum by sum weighs each frame by its length; 1 means one core kept busy.
  return first == end ? 0 : sum(processor_) / sum(periods_);
}

double Cores::worstSecond() const {
  // The tolerance absorbs rounding, as 24 periods of 1000 / 24 may add up to slightly under 1000.
  constexpr double kSecond = 1000 - 1e-6;
  if (seconds() * 1000 < kSecond) return average();
  double worst = 0, played = 0;
  for (std::size_t first = 0, end = 0; end < frames(); ++end) {
    // The window slides: each frame enters at the end, and frames leave at the front while a full
    // second remains without them. With periods of 40 ms it holds 25 frames, and the 26th pushes
    // out the first.
    played += periods_[end];
    while (played - periods_[first] >= kSecond) played -= periods_[first++];
    if (played >= kSecond) worst = std::max(worst, over(first, end + 1));
  }
  return worst;
}

double msSinceLaunch() {
  constexpr int kStartTimeField = 22;
  std::ifstream stat("/proc/self/stat");
  std::string ticks;
  // The start time is in clock ticks since boot, hence the boot clock below. Counting by words
  // needs a process name without spaces.
  for (int field = 0; field < kStartTimeField; ++field) stat >> ticks;
  return harness::clockMs(CLOCK_BOOTTIME) -
         std::stod(ticks) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double processorMs() { return harness::clockMs(CLOCK_PROCESS_CPUTIME_ID); }

double threadProcessorMs() { return harness::clockMs(CLOCK_THREAD_CPUTIME_ID); }

bool othersAreAsleep() {
  const std::string self = std::to_string(gettid());
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    if (task.path().filename() == self) continue;
    // A thread may end at any moment, its files with it. The state follows the name, which is in brackets
    // and may hold anything.
    const int file = open((task.path() / "stat").c_str(), O_RDONLY);
    if (file < 0) continue;
    char line[512];
    const ssize_t length = read(file, line, sizeof line);
    close(file);
    const std::string_view stat(line, static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    const std::size_t name = stat.rfind(')');
    if (name == std::string_view::npos || name + 2 >= stat.size()) continue;
    // In "7 (a) b) S 1" the last bracket leads to S, a sleeper. D waits uninterruptibly, usually
    // for the disk, and counts as busy like R.
    if (stat[name + 2] == 'R' || stat[name + 2] == 'D') return false;
  }
  return true;
}

double residentMb() {
  malloc_trim(0);
  return statusMb("VmRSS:");
}

double heldMb() {
  const struct mallinfo2 info = mallinfo2();
  // Blocks that the allocator maps separately are not in uordblks, so hblkhd is added.
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

double peakResidentMb() { return statusMb("VmHWM:"); }

void Targets::report(const std::string& what, double value, double limit, const std::string& unit) {
  std::puts(describe(what, value, limit, unit).c_str());
  check(what, value, limit, unit);
}

void Targets::check(const std::string& what, double value, double limit, const std::string& unit) {
  if (value > limit) missed_.push_back(describe(what, value, limit, unit));
}

bool Targets::conclude() const {
  std::puts(missed_.empty() ? "\nEvery target is met." : "\nTargets missed:");
  for (const std::string& line : missed_) std::printf("  %s\n", line.c_str());
  return missed_.empty();
}

}  // namespace bench
