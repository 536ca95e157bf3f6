#include <algorithm>
#include <cmath>
#include <functional>

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/Door.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// A rain cloud drifts in from the right, and the hero in front of the shop has an umbrella to hand. Under
/// the umbrella he cannot move, and the thick of the rain soaks him anyway; the way out is the shop's door.
class VorloStage28 final : public PuzzleStage {
 public:
  VorloStage28(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 28,
                    {.gameOver = {{CARD_SOAKED}, {CARD_UMBRELLA}}, .clear = {{CARD_RAINBOW}}}) {
    initItem("AMAGASA");
  }

 private:
  enum Card { CARD_SOAKED, CARD_UMBRELLA, CARD_RAINBOW };
  enum ShStat {
    SH_STAT_STANDBY,
    SH_STAT_AMAGASA,
    SH_STAT_HINAN,
    SH_STAT_CLEAR,
    SH_STAT_BAD1,
    SH_STAT_BAD2,
    SH_STAT_DASH,
    SH_STAT_ENTER,
    SH_STAT_AMAGASA2
  };
  enum KasaStat { KASA_STAT_STAND, KASA_STAT_NONE };

  static constexpr int AMAGUMO_SPEED = 6;
  /// The left edge of the widest screen: a cloud past it has gone.
  static constexpr double SCREEN_LEFT = -120;
  // From where the rain's front begins to dim the street, and over how far it comes to the full gloom.
  static constexpr double SKY_DIMS_FROM = 1100, SKY_DIMS_OVER = 600;

  void start() override {
    const auto idle = [this] { return canTap(); };
    onTapWhile(part("amagasa_tap"), idle, [this] {
      if (pickUp("AMAGASA")) setKasaStat(KASA_STAT_NONE);
    });
    onTapWhile(part("door_tap"), idle, [this] {
      if (door.open()) playSE(SoundMaster::SE_AutoDoor);
      part("door_tap").hide();
    });
    onTapWhile(part("enter_tap"), idle, [this] {
      if (door.stat() != Door::OPENED) return;
      if (shStat == SH_STAT_AMAGASA) setKasaStat(KASA_STAT_STAND);
      setShStat(SH_STAT_DASH);
      part("enter_tap").hide();
    });
    onTapWhile(part("sh_amagasa"), idle, [this] {
      if (!pickUp("AMAGASA")) return;
      setKasaStat(KASA_STAT_NONE);
      setShStat(SH_STAT_STANDBY);
    });
    setShStat(SH_STAT_STANDBY);
    setKasaStat(KASA_STAT_STAND);
  }

  bool canTap() const { return shStat == SH_STAT_STANDBY || shStat == SH_STAT_AMAGASA; }

  bool takeDrop(const Drop& drop) override {
    if (!canTap() || !drop.of("AMAGASA")) return false;
    if (drop.on(part("sh_standby")) && shStat == SH_STAT_STANDBY) {
      setShStat(SH_STAT_AMAGASA);
      playSE(SoundMaster::SE_Umbrella);
      return true;
    }
    if (drop.on(kasatate_mc)) {
      setKasaStat(KASA_STAT_STAND);
      return true;
    }
    return false;
  }

  // ---- The cloud ----

  void step() override {
    if (amagumoEndFlg) return;
    amagumoX -= AMAGUMO_SPEED;
    amagumo_mc.setX(amagumoX);
    const rt::Rect cloud = amagumo_mc.bounds(*this);
    const int headX = static_cast<int>(amagumoX + amagumo_mc.part("head").x());
    const int middleX = static_cast<int>(amagumoX + amagumo_mc.part("middle").x());
    const int heroX = static_cast<int>(part("sh_standby").x());

    if (shStat == SH_STAT_STANDBY && headX < heroX) {
      setShStat(SH_STAT_BAD1);
      toGameOver(0, 1);
    } else if (shStat == SH_STAT_AMAGASA2 && middleX < heroX) {
      setShStat(SH_STAT_BAD2);
      toGameOver(1, 3);
    } else if (shStat == SH_STAT_HINAN && cloud.right() < SCREEN_LEFT) {
      amagumoEndFlg = true;
      animate(part("niji_mc"), [this] {
        setShStat(SH_STAT_CLEAR);
        toClear(0);
      });
      playSE(SoundMaster::SE_Shine);
    }

    // The street darkens as the front of the rain comes on, and clears as the cloud's tail leaves the screen.
    const double coming = std::clamp((SKY_DIMS_FROM - headX) / SKY_DIMS_OVER, 0.0, 1.0);
    const double going = std::clamp((cloud.right() - SCREEN_LEFT) / SKY_DIMS_OVER, 0.0, 1.0);
    sky_gloom.setAlpha(std::min(coming, going));

    // The thick of the rain is long past, or here, or near.
    if (middleX + 600 < heroX) {
      hamon_mc.gotoAndStop(1);
      hamon_mc.hide();
    } else if (middleX - 50 < heroX) {
      if (!kazeStartFlg) {
        kazeStartFlg = true;
        ame_mc.gotoAndStop(3);
        animate(kasatate_mc);
        playSE(SoundMaster::SE_Wind);
        hamon_mc.gotoAndPlay(2);
      }
    } else if (middleX - 300 < heroX) {
      if (shStat == SH_STAT_AMAGASA) setShStat(SH_STAT_AMAGASA2);
      ame_mc.gotoAndStop(2);
    }
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    hero.show(stat);
  }

  void setKasaStat(KasaStat stat) {
    const bool standing = stat == KASA_STAT_STAND;
    part("kasatate_mc._in.amagasa_mc").setVisible(standing);
    part("amagasa_tap").setVisible(standing);
  }

  /// The door has closed behind him: he is in.
  void doorRested(Door::Stat stat) {
    if (stat == Door::CLOSED && shStat == SH_STAT_ENTER) setShStat(SH_STAT_HINAN);
  }

  const Actor<ShStat> hero{*this,
                           {{SH_STAT_STANDBY, Look::still("sh_standby")},
                            {SH_STAT_AMAGASA, Look::still("sh_amagasa")},
                            {SH_STAT_AMAGASA2, Look::still("sh_amagasa2")},
                            {SH_STAT_DASH, Look::animated("sh_dash", [this] { setShStat(SH_STAT_ENTER); })},
                            {SH_STAT_ENTER, Look::animated("sh_enter",
                                                           [this] {
                                                             if (door.close())
                                                               playSE(SoundMaster::SE_AutoDoor);
                                                           })},
                            {SH_STAT_HINAN, Look::still("sh_hinan")},
                            {SH_STAT_CLEAR, Look::still("sh_clear")},
                            {SH_STAT_BAD1, Look::still("sh_bad1")},
                            {SH_STAT_BAD2, Look::animated("sh_bad2")}}};

  rt::Clip& amagumo_mc = part("amagumo_mc");
  rt::Clip& sky_gloom = part("sky_gloom");
  rt::Clip& ame_mc = part("amagumo_mc.ame_mc");
  rt::Clip& hamon_mc = part("hamon_mc");
  rt::Clip& kasatate_mc = part("kasatate_mc");
  Door door{part("auto_door"), [this](Door::Stat stat) { doorRested(stat); }};

  ShStat shStat = SH_STAT_STANDBY;
  double amagumoX = std::round(amagumo_mc.x());
  bool amagumoEndFlg = false;
  bool kazeStartFlg = false;
};

const auto registered = StageRegistry::add<VorloStage28>(28);

}  // namespace
}  // namespace vorlo
