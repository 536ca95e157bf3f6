#include <cstdlib>
#include <iostream>

#include "bench/RealTime.h"
#include "bench/Tour.h"

int main() {
  try {
    bench::Targets targets;
    bench::tourTheGame(targets);
    bench::runInRealTime(targets);
    return targets.conclude() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
