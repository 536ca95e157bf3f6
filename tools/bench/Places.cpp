/*
 * Loads the recorded playthroughs and gives each moment of a game the name of the table row it
 * belongs to. allPlaces() and placeOf() must spell the names alike, which is why both use
 * stagePlace() and kFullBook.
 */
#include "bench/Places.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "game/vorlostage/StageRegistry.h"
#include "platform/DataFolder.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

/// The records book with every card won, which has the most pictures of any place.
constexpr const char* kFullBook = "FullBook";

bool bookIsFull(vorlo::Main& main) {
  for (int cardNo = 0; cardNo < main.pro->COLLECTION_NUM(); ++cardNo) {
    if (!main.stm->isCollectionRelesed(cardNo)) return false;
  }
  return true;
}

}  // namespace

std::vector<Playthrough> readPlaythroughs(std::string_view word) {
  const fs::directory_iterator folder(fs::path(platform::dataFolder()) / "../playthroughs");
  std::vector<Playthrough> all;
  // A directory is listed in no particular order; the set sorts the paths. An empty word is found
  // in every name and so keeps every file.
  for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder))) {
    if (file.filename().string().find(word) == std::string::npos) continue;
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    all.push_back({file.string(), playtest::readCases(text.str())});
  }
  return all;
}

std::string stagePlace(int customNo) { return "Stage " + std::to_string(customNo); }

std::vector<std::string> allPlaces() {
  std::vector<std::string> places{"Splash", "TitleScene", "DataScene", kFullBook};
  for (const int number : vorlo::StageRegistry::numbers()) places.push_back(stagePlace(number));
  return places;
}

std::string placeOf(const harness::GameSession& game) {
  const vorlo::IFScene* scene = game.scene();
  if (!scene) return "Splash";
  // Asked before the class name, so that each stage gets a row of its own.
  if (game.playScene()) return stagePlace(game.playScene()->stageCustomNo);
  const std::string name(scene->className());
  return name == "DataScene" && bookIsFull(game.main()) ? kFullBook : name;
}

bool Curtain::hides(const harness::GameSession& game, bool swapped) {
  // Only a swap closes the curtain, and it stays closed until is_start() holds or there is no
  // scene. The state carries over from frame to frame, so every frame has to be passed in,
  // measured or not.
  closed_ = (closed_ || swapped) && game.scene() && !game.main().sceneController->is_start();
  return closed_;
}

}  // namespace bench
