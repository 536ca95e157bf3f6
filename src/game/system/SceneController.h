#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/system/FrameRateGate.h"
#include "game/system/IFScene.h"
#include "game/system/ZrPushIOS.h"

namespace vorlo {

enum class SceneClass { SplashScene, TitleScene, DataScene, GameScene };

/// Owns the scenes and changes between them behind the curtain.
class SceneController {
 public:
  using Factory = std::function<std::shared_ptr<IFScene>()>;

  explicit SceneController(Main& main);

  void registScence(SceneClass sceneClass, Factory factory);
  /// The frame rate that opens the curtain: on every change, and on the next one only.
  void setGate(FrameRateGate::Rule rule) { usualRule_ = rule; }
  void setOnetimeGate(FrameRateGate::Rule rule) { onetimeRule_ = rule; }

  /// Replaces the current scene and every waiting one. During a change, it redirects that change.
  void toScene(SceneClass sceneClass);
  /// Pushes a scene over the current one, which waits. Ignored during a change; throws when two wait already.
  void addScene(SceneClass sceneClass);
  /// Returns to the scene that waits. Ignored during a change, or when none does.
  void toTaikiFukki();

  /// Null from a replace or a push until the curtain has closed.
  IFScene* targetScene() const { return current_.get(); }
  IFScene* getTaikiScene() const { return waiting_.empty() ? nullptr : waiting_.back().get(); }
  /// False from the request of a change until the curtain starts to open.
  bool is_start() const { return started_; }

  void _chudan();
  void _active();

  /// Signs up for remote notifications, once an installation. Nothing asks for it in this edition.
  void push_display();
  /// Above 0 when the next resume is the return from the system's question about notifications.
  int pushCnt = 0;

  /// A new scene is in place behind the closed curtain.
  rt::Signal<IFScene&> sceneMade;

 private:
  using ScenePtr = std::shared_ptr<IFScene>;

  bool isChanging() const { return static_cast<bool>(change_); }
  void leave(ScenePtr scene);
  void beginChange();
  void stepChange();
  void swapScenes();
  void makeScene();
  void openCurtain();

  Main& main_;
  std::map<SceneClass, Factory> factories_;
  std::shared_ptr<rt::Clip> loading_;

  ScenePtr current_;
  std::vector<ScenePtr> waiting_;  ///< the last one is the next to come back
  std::vector<ScenePtr> leaving_;  ///< removed, and dropped once the curtain has closed
  rt::Handle<IFScene> chudanScene_;
  SceneClass targetClass_ = SceneClass::TitleScene;
  bool returning_ = false;
  bool swapped_ = false;
  bool started_ = false;
  bool gameLoaded_ = false;

  FrameRateGate::Rule usualRule_;
  std::optional<FrameRateGate::Rule> onetimeRule_;
  FrameRateGate gate_;
  rt::Subscription change_, preparing_;
  std::optional<ZrPushIOS> push_;
};

}  // namespace vorlo
