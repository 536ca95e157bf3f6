#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

class Stopwatch {
 public:
  double ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - began_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point began_ = Clock::now();
};

class Samples {
 public:
  void add(double value) { values_.push_back(value); }
  std::size_t size() const { return values_.size(); }
  /// 50 is the median and 100 the greatest. 0 without samples.
  double percentile(int percent) const;

 private:
  std::vector<double> values_;
};

/// Processor time, frame by frame, against the time that the frames stand for.
class Cores {
 public:
  void add(double processorMs, double periodMs);
  std::size_t frames() const { return processor_.size(); }
  double seconds() const;
  double average() const { return over(0, frames()); }
  /// The same over the dearest second's worth of frames in a row; over them all when they make less.
  double worstSecond() const;

 private:
  double over(std::size_t first, std::size_t end) const;

  std::vector<double> processor_, periods_;
};

/// Since the process was started, the loading of its libraries included.
double msSinceLaunch();
/// Of all its threads together.
double processorMs();
/// Of this thread alone.
double threadProcessorMs();
/// Whether every other thread of the process waits for something, so that none would run before it is woken.
bool othersAreAsleep();
/// Without what the allocator only holds on to.
double residentMb();
/// What the program has taken from the allocator and not yet given back, wherever it lies.
double heldMb();
double peakResidentMb();

/// The figures that have a target.
class Targets {
 public:
  /// Prints the figure, and notes it if it is over the limit.
  void report(const std::string& what, double value, double limit, const std::string& unit);
  /// Only notes it.
  void check(const std::string& what, double value, double limit, const std::string& unit);
  /// Lists the misses, and says whether there were none.
  bool conclude() const;

 private:
  std::vector<std::string> missed_;
};

}  // namespace bench
