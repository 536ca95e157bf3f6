#include <iostream>

#include "playtest/Runner.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: playtest FILE...\nPlays each playthrough; see docs/playthroughs.md.\n";
    return 2;
  }
  playtest::Runner runner(std::cout);
  for (int i = 1; i < argc; ++i) runner.playFile(argv[i]);
  return runner.sumUp() ? 0 : 1;
}
