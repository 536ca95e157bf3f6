#pragma once

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/MirrorRoom.h"

namespace vorlo {

/// Three mirrors, and the right-hand one is the way on.
class MirrorRoom0 final : public ThreeMirrorRoom {
 public:
  using ThreeMirrorRoom::ThreeMirrorRoom;

 private:
  void showHero(int stat) override { hero.show(stat); }
  void mirrorTapped(int mirror) override;

  const Actor<int> hero{clip_,
                        {{SH_STAT_TOUJOU, Look::still("sh_mc")},
                         {SH_STAT_STANDBY, Look::still("sh_mc")},
                         {SH_STAT_FAIL, Look::still("sh_fail_mc")}}};
};

/// A green pepper lies on the floor. Once he has thrown it away, the reflection in the left mirror is too
/// disgusted to stand in his way.
class MirrorRoom1 final : public ThreeMirrorRoom {
 public:
  using ThreeMirrorRoom::ThreeMirrorRoom;

  void start(MirrorHost& host) override;
  /// The pepper has been dropped on him: whether he takes it.
  bool setShPiman();

 private:
  enum { SH_STAT_PIMAN = SH_STAT_FAIL + 1 };

  void showHero(int stat) override;
  void mirrorTapped(int mirror) override;
  void event_piman_mc();
  void call_endShPiman();

  const Actor<int> hero{clip_,
                        {{SH_STAT_TOUJOU, Look::still("sh_mc")},
                         {SH_STAT_STANDBY, Look::still("sh_mc")},
                         {SH_STAT_FAIL, Look::still("sh_fail_mc")},
                         {SH_STAT_PIMAN, Look::animated("sh_piman", [this] { call_endShPiman(); })}}};
  bool pimanUseFlg = false;
};

/// A torch lies on the floor. Shone at the centre mirror long enough, it drives the reflection there away,
/// and the empty mirror is the way on.
class MirrorRoom2 final : public ThreeMirrorRoom {
 public:
  using ThreeMirrorRoom::ThreeMirrorRoom;

  void start(MirrorHost& host) override;
  /// The torch has been dropped on him: whether he takes it.
  bool setShKaichuLight();
  /// The centre reflection has run out of its mirror.
  void call_centerNigeta();

 private:
  enum {
    SH_STAT_KAICHU_CENTER = SH_STAT_FAIL + 1,
    SH_STAT_KAICHU_RIGHT,
    SH_STAT_KAICHU_LEFT,
    SH_STAT_KAICHU
  };

  void showHero(int stat) override;
  bool mayTapMirror() const override {
    return selectNo == -1 && !centreFleeing() && (shStat == SH_STAT_STANDBY || isUsingKaichu());
  }
  void mirrorTapped(int mirror) override;
  bool isUsingKaichu() const { return shStat >= SH_STAT_KAICHU_CENTER; }
  bool centreFleeing() const { return kaichuUseCenter && !centerNigetaFlg; }
  bool pointAt(int stat, std::string_view label);
  void event_kaichu_light_mc();
  /// A tap on him in that torch pose puts the torch back in the bar.
  void putAway(int stat);

  const Actor<int> hero{clip_,
                        {{SH_STAT_TOUJOU, Look::still("sh_mc")},
                         {SH_STAT_STANDBY, Look::still("sh_mc")},
                         {SH_STAT_FAIL, Look::still("sh_fail_mc")},
                         {SH_STAT_KAICHU_CENTER, Look::still("sh_kaichu_center")},
                         {SH_STAT_KAICHU_RIGHT, Look::still("sh_kaichu_right")},
                         {SH_STAT_KAICHU_LEFT, Look::still("sh_kaichu_left")},
                         {SH_STAT_KAICHU, Look::still("sh_kaichu")}}};
  bool kaichuUseCenter = false;
  bool centerNigetaFlg = false;
};

/// The exit, between three mirrors on each side. Every run shows itself; only the exit leads out.
class MirrorRoom3 final : public WalkRoom {
 public:
  using WalkRoom::WalkRoom;

  void start(MirrorHost& host) override;

 private:
  enum {
    SH_STAT_RUN_EXIT = SH_STAT_FAIL + 1,
    SH_STAT_RUN_RIGHT1,
    SH_STAT_RUN_RIGHT2,
    SH_STAT_RUN_RIGHT3,
    SH_STAT_RUN_LEFT1,
    SH_STAT_RUN_LEFT2,
    SH_STAT_RUN_LEFT3,
  };

  void showHero(int stat) override { hero.show(stat); }
  void choose(int choice);
  void call_endFailRun();

  const Actor<int> hero{clip_,
                        {{SH_STAT_TOUJOU, Look::still("sh_mc")},
                         {SH_STAT_STANDBY, Look::still("sh_mc")},
                         {SH_STAT_RUN_EXIT, Look::animated("sh_run_exit", [this] { host().setToNext(); })},
                         {SH_STAT_RUN_RIGHT1, Look::animated("sh_run_right1", [this] { call_endFailRun(); })},
                         {SH_STAT_RUN_RIGHT2, Look::animated("sh_run_right2", [this] { call_endFailRun(); })},
                         {SH_STAT_RUN_RIGHT3, Look::animated("sh_run_right3", [this] { call_endFailRun(); })},
                         {SH_STAT_RUN_LEFT1, Look::animated("sh_run_left1", [this] { call_endFailRun(); })},
                         {SH_STAT_RUN_LEFT2, Look::animated("sh_run_left2", [this] { call_endFailRun(); })},
                         {SH_STAT_RUN_LEFT3, Look::animated("sh_run_left3", [this] { call_endFailRun(); })}}};
};

/// Out in the open: the room plays its own scene while the stage clears.
class MirrorRoom4 final : public MirrorRoom {
 public:
  using MirrorRoom::MirrorRoom;

  void start(MirrorHost& host) override {
    MirrorRoom::start(host);
    animate(clip_);
  }
};

}  // namespace vorlo
