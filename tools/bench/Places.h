#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "harness/GameSession.h"
#include "playtest/Case.h"

namespace bench {

struct Playthrough {
  std::string file;  ///< where the files that it plays cases of are found
  std::vector<playtest::Case> cases;
};

/// Those of the playthroughs whose files are named with the word, in the order of their names.
std::vector<Playthrough> readPlaythroughs(std::string_view word);

/// The rows of the tables: the splash, the title, the records book with a few cards and with every card,
/// and each stage.
std::vector<std::string> allPlaces();
std::string stagePlace(int customNo);
/// Which of them the game shows.
std::string placeOf(const harness::GameSession& game);

/// Frames behind the closed curtain are no place's: `swapped` says that this frame swapped the scenes.
class Curtain {
 public:
  /// Whether the frame that has just passed was hidden.
  bool hides(const harness::GameSession& game, bool swapped);

 private:
  bool closed_ = false;
};

}  // namespace bench
