#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/lib/SoundMaster.h"
#include "game/my_utils/FrameCounter.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/MyClickManager.h"
#include "game/vorlostage/Acting.h"
#include "game/vorlostage/StageRegistry.h"

namespace vorlo {

class Pro;

/// What every puzzle stage shares: items, taps, the order of a step and the way it ends. A stage derives from
/// it, answers its clips' callbacks, and overrides those hooks that it has rules for.
class PuzzleStage : public rt::Clip, public IFVorloStage {
 public:
  rt::Clip& clip() final { return *this; }
  void _start() final;
  void play_loop() final;
  void _remove() override;
  rt::Rect getDisplayArea() final;
  bool useItem(int itemNo, int x, int y) final;
  /// Its endings, and the items that it declares, since only those can be picked up.
  Promises promises() const final;

  /// Starts an ending: notes its cards now, and sends the event after `sec`. Only the first one counts. An
  /// index that the stage's `Endings` lack is ignored, with a line in the log.
  void toGameOver(int index, double sec = 0);
  void toClear(int index, double sec = 0);

 protected:
  /// The cards that each ending earns, by its index: `{.gameOver = {{0}, {1, 2}, {}}, .clear = {{3}}}`.
  struct Endings {
    std::vector<std::vector<int>> gameOver, clear;
    bool lockScrolling = false;
  };

  /// An item that the player has let go of.
  struct Drop {
    bool of(std::string_view id) const { return item == id; }
    /// Whether it fell inside that part's box.
    bool on(const rt::DisplayObject& zone) const;

    const PuzzleStage& stage;
    std::string item;
    int x, y;
  };

  /// Is made from the clip "VorloStage" followed by `number`.
  PuzzleStage(Main& main, GameScene& scene, int number, Endings endings);

  // ---- Hooks ----

  /// Registers the taps and sets the first states.
  virtual void start() = 0;
  /// The first step after the stage's title has gone. Steps come before it, while the title fades out.
  virtual void onPlayBegun() {}
  /// First in every step, after the end event too.
  virtual void stepAlways() {}
  /// Last in every step until the end event.
  virtual void step() {}
  /// Not asked once an ending has started. The item reads as used in `itemUseFlgs` while its effect runs;
  /// true uses it up, and false leaves the mark as it was.
  virtual bool takeDrop(const Drop&) { return false; }
  /// The end event is about to go out: the place for a sound that comes first.
  virtual void beforeGameOver() {}
  virtual void beforeClear() {}
  /// The end event has just gone out.
  virtual void onGameOver() {}
  virtual void onClear() {}

  // ---- For the rules ----

  /// Calls the handler on a press, without darkening the part.
  void onTap(rt::DisplayObject& part, TouchHandler handler);
  /// The same for a stage whose taps wait their turn: the handler runs only before an ending has begun and
  /// while `allowed` holds.
  void onTapWhile(rt::DisplayObject& part, std::function<bool()> allowed, std::function<void()> handler);
  /// The same, but deaf only once the end event has gone out: while an ending waits out its delay, the taps
  /// that `allowed` lets through still act.
  void onTapUntilEnded(rt::DisplayObject& part, std::function<bool()> allowed, std::function<void()> handler);
  /// Gives the item its entries in the three tables. Throws when the item table has no such key. The stage
  /// may put it in the bar, so the pictures test asks an icon of it.
  void initItem(const std::string& id);
  /// The same for an item that the stage only looks up and never hands over: it needs no icon, and
  /// `pickUp` throws for it.
  void lookUpItem(const std::string& id);
  /// Puts the item in the bar and marks it in `itemGetFlgs`. When the bar is full, changes nothing and
  /// answers false.
  [[nodiscard]] bool pickUp(const std::string& id, bool silent = false);
  void playSE(std::string_view name) { soundMaster.playSE(name); }
  /// Notes a card that no ending brings, for something seen on the way. Like an ending's, it is saved
  /// when the stage ends, or at once after that.
  void earnCard(int index);

  bool isToClear() const { return ending_ == Ending::Clear; }
  bool isToGameOver() const { return ending_ == Ending::GameOver; }
  /// An ending has started; its event may still be waiting.
  bool isEnding() const { return ending_ != Ending::None; }
  /// The end event has gone out.
  bool hasEnded() const { return clearFlg || gameoverFlg; }
  /// Send the end event now, unless one has gone out.
  void gameover();
  void clear();

  Main& main;
  Pro& pro;
  GameScene& scene;
  MyClickManager& myClickManager;
  SoundMaster& soundMaster;

  /// Only for the items that `initItem` has given: another key throws, so that a typo fails at once.
  class ItemFlags {
   public:
    bool operator[](std::string_view id) const;

   private:
    friend class PuzzleStage;
    std::map<std::string, bool, std::less<>> flags_;
  };

  ItemFlags itemUseFlgs, itemGetFlgs;
  std::map<std::string, int> itemNos;

 private:
  enum class Ending { None, GameOver, Clear };

  void startEnding(Ending ending, int index, double sec);

  const Endings endings_;
  std::set<std::string, std::less<>> lookedUp_;
  Ending ending_ = Ending::None;
  bool startFlg = false;
  bool clearFlg = false;
  bool gameoverFlg = false;
  /// Times an ending's delay; a stage keeps counters of its own for the rest.
  FrameCounter frameCounter;
};

}  // namespace vorlo
