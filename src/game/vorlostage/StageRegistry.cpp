/*
 * Keeps one table of stage factories that entries change as they come and go; entries for the same
 * number must go in reverse order, since each puts back what it found.
 */
#include "game/vorlostage/StageRegistry.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vorlo {

StageRegistry::Entry::Entry(int customNo, Factory factory)
    : customNo_(customNo), hidden_(std::exchange(factories()[customNo], std::move(factory))) {}

StageRegistry::Entry::~Entry() {
  if (hidden_) {
    factories()[customNo_] = std::move(hidden_);
  } else {
    factories().erase(customNo_);
  }
}

std::vector<int> StageRegistry::numbers() {
  std::vector<int> numbers;
  for (const auto& [customNo, factory] : factories()) numbers.push_back(customNo);
  return numbers;
}

std::shared_ptr<IFVorloStage> StageRegistry::make(int customNo, Main& main, GameScene& scene) {
  const auto found = factories().find(customNo);
  if (found == factories().end())
    throw std::out_of_range("there is no VorloStage" + std::to_string(customNo));
  return found->second(main, scene);
}

// Built on first use, so an entry made during static initialisation in another .cpp finds it
// ready.
std::map<int, StageRegistry::Factory>& StageRegistry::factories() {
  static std::map<int, Factory> factories;
  return factories;
}

}  // namespace vorlo
