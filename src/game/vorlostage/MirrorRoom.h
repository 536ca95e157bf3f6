#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/system/MyClickManager.h"
#include "game/vorlostage/Acting.h"

namespace vorlo {

/// What a room of the mirror maze asks of the stage that holds it.
class MirrorHost {
 public:
  enum Ending { GLASS, BUMP };

  virtual void onRoomTap(rt::DisplayObject& part, TouchHandler handler) = 0;
  virtual void playRoomSE(std::string_view name) = 0;
  /// The hero has run into a mirror: the stage ends a second later.
  virtual void crashed(Ending ending) = 0;
  /// The room's way on has been taken: a fade leads to the next one.
  virtual void setToNext() = 0;
  /// Hands the item over; false when the bar is full or the stage is ending.
  virtual bool registItem(const std::string& key) = 0;

 protected:
  ~MirrorHost() = default;
};

/// One room of the maze, a part of the stage that shows only while the hero is in it.
class MirrorRoom {
 public:
  explicit MirrorRoom(rt::Clip& clip) : clip_(clip) { clip_.hide(); }
  virtual ~MirrorRoom() = default;
  MirrorRoom(const MirrorRoom&) = delete;
  MirrorRoom& operator=(const MirrorRoom&) = delete;

  virtual void start(MirrorHost& host) {
    host_ = &host;
    active_ = true;
    clip_.show();
  }
  void end() {
    active_ = false;
    clip_.hide();
  }
  virtual void step() {}
  bool active() const { return active_; }

 protected:
  MirrorHost& host() const { return *host_; }
  rt::Clip& part(std::string_view path) const { return clip_.part(path); }
  rt::Clip& clip_;

 private:
  MirrorHost* host_ = nullptr;
  bool active_ = false;
};

/// The walk-in that rooms 0-3 share: the hero comes in from `markar_start`, facing the way he goes, and
/// stands at `markar_std`, where the player may choose once.
class WalkRoom : public MirrorRoom {
 public:
  using MirrorRoom::MirrorRoom;

  void start(MirrorHost& host) override;
  void step() override;

  /// The frame of the walking figure that faces the way (dx, dy), y growing down.
  static int facing(int dx, int dy);

 protected:
  enum { SH_STAT_TOUJOU, SH_STAT_STANDBY, SH_STAT_FAIL };

  /// Hides the hero's clips and shows the state's own.
  virtual void showHero(int stat) = 0;
  void setShStat(int stat);
  void moveTo(std::string_view marker, int frames, std::function<void()> then);
  /// A choice is taken only while he stands and none has been made.
  bool mayChoose() const { return selectNo == -1 && shStat == SH_STAT_STANDBY; }
  /// The reflection in that mirror strikes the pose; `settle` leaves it at the pose's end.
  void pose(std::string_view mirror, std::string_view label);
  void settle(std::string_view mirror, std::string_view label);
  /// He lies where the run ended, in that pose of the failing figure, and the stage ends.
  void crash(std::string_view label, MirrorHost::Ending ending);

  rt::Clip& sh_mc = part("sh_mc");
  int selectNo = -1;
  int shStat = SH_STAT_TOUJOU;

 private:
  bool moveFlg = false;
  int moveCnt = 0, moveCntMax = 0;
  double move_defX = 0, move_defY = 0;
  std::function<void()> call_function_endMove;
};

/// A room of three mirrors, each with a tap area, a run marker and the hero's reflection.
class ThreeMirrorRoom : public WalkRoom {
 public:
  using WalkRoom::WalkRoom;

  void start(MirrorHost& host) override;

 protected:
  /// Whether a tap on a mirror is taken now.
  virtual bool mayTapMirror() const { return mayChoose(); }
  /// What a tap on mirror 0 (centre), 1 (left) or 2 (right) does once it is taken.
  virtual void mirrorTapped(int mirror) = 0;
  /// The chosen mirror takes `chosen`, the other two `others`, and the hero runs to `marker`.
  void choose(int mirror, std::string_view chosen, std::string_view others, std::string_view marker,
              int frames, std::function<void()> then);
  void choose(int mirror, std::string_view chosen, std::string_view marker, int frames,
              std::function<void()> then);
  /// The run into the glass that ends the stage.
  void runIntoGlass(int mirror, std::string_view fall, MirrorHost::Ending ending);
  void runThrough(int mirror, std::string_view marker);

  static std::string mirrorName(int mirror) { return "mirror" + std::to_string(mirror); }
  static constexpr std::string_view kOthersPose[3] = {"FRAME_SELECT_CENTER", "FRAME_SELECT_LEFT",
                                                      "FRAME_SELECT_RIGHT"};
  static constexpr std::string_view kFall[3] = {"FRAME_BACK_LEFT", "FRAME_FRONT_LEFT", "FRAME_FRONT_RIGHT"};

  /// Reflections whose poses still change; the centre one of the torch room can flee.
  bool live[3] = {true, true, true};
};

}  // namespace vorlo
