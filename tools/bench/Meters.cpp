#include "bench/Meters.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace bench {
namespace {

double msOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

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
  return sorted[(sorted.size() * percent + 99) / 100 - 1];
}

double msSinceLaunch() {
  constexpr int kStartTimeField = 22;
  std::ifstream stat("/proc/self/stat");
  std::string ticks;
  for (int field = 0; field < kStartTimeField; ++field) stat >> ticks;
  return msOf(CLOCK_BOOTTIME) - std::stod(ticks) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double processorMs() { return msOf(CLOCK_PROCESS_CPUTIME_ID); }

double residentMb() {
  malloc_trim(0);
  return statusMb("VmRSS:");
}

double heldMb() {
  const struct mallinfo2 info = mallinfo2();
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
