#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/vorlostage/IFVorloStage.h"
#include "runtime/display/DisplayObject.h"

namespace vorlo {

class GameScene;
class Main;

/// The stage classes by custom number. Each enters itself, in its own .cpp:
///
///     const auto registered = StageRegistry::add<VorloStage0>(0);
class StageRegistry {
 public:
  using Factory = std::function<std::shared_ptr<IFVorloStage>(Main&, GameScene&)>;

  /// Keeps a class in the registry while it lives, then puts back the one it hid, if any.
  class [[nodiscard]] Entry {
   public:
    Entry(int customNo, Factory factory);
    ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    int customNo_;
    Factory hidden_;
  };

  template <class Stage>
  static Entry add(int customNo) {
    return {customNo, [](Main& main, GameScene& scene) { return rt::make<Stage>(main, scene); }};
  }

  /// Ascending.
  static std::vector<int> numbers();
  /// Throws std::out_of_range when there is no such stage.
  static std::shared_ptr<IFVorloStage> make(int customNo, Main& main, GameScene& scene);

 private:
  static std::map<int, Factory>& factories();
};

}  // namespace vorlo
