#include <functional>
#include <utility>

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The beach wave. A wave rolls in on the floating hero; the ninja hiding under the water has the shoes that
/// let him stand on it, if only the player can get him out.
class VorloStage12 final : public PuzzleStage {
 public:
  VorloStage12(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 12,
                    {.gameOver = {{0}, {1}, {2}, {3}}, .clear = {{5}}, .lockScrolling = true}) {
    for (const char* id : {"TAKO", "KANI", "MIZUGUMO", "UKIWA"}) initItem(id);
    ANSWER_CUE(call_EndFadeout);
  }

 private:
  enum BadEnding { DROWNED, PINCHED, INKED, SWEPT_AWAY };
  /// Seen on the way: the ninja surfing off on the wave that swept the hero away.
  static constexpr int NINJA_SURFS_CARD = 4;

  enum ShStat { SH_STAT_DEFAULT, SH_STAT_STAND, SH_STAT_OBORE_BAD, SH_STAT_KANI_BAD, SH_STAT_TAKO_BAD };
  enum NinjaStat {
    NINJA_STAT_HIDE,
    NINJA_STAT_TOUJOU,
    NINJA_STAT_STAND,
    NINJA_STAT_SIZUMI,
    NINJA_STAT_NAMINORI
  };
  /// Of the octopus and the crab alike.
  enum CreatureStat { STAT_HIDE, STAT_TOUJOU, STAT_NONE };

  void start() override {
    const auto idle = [this] { return canTap(); };
    onTapWhile(sh, idle, [this] { event_sh_tap(); });
    onTapWhile(part("bubble1"), idle, [this] { tako.show(STAT_TOUJOU); });
    onTapWhile(part("bubble2"), idle, [this] { kani.show(STAT_TOUJOU); });
    onTapWhile(part("tako_mc"), idle, [this] {
      if (pickUp("TAKO")) tako.show(STAT_NONE);
    });
    onTapWhile(part("kani_mc"), idle, [this] {
      if (pickUp("KANI")) kani.show(STAT_NONE);
    });
    onTapWhile(ninja_hide, idle, [this] {
      ninja_hide.gotoAndPlay(2);
      playSE(SoundMaster::SE_Puyon);
    });
    onTapWhile(part("mizugumo_tap"), idle, [this] {
      if (pickUp("MIZUGUMO")) setNinjaStat(NINJA_STAT_SIZUMI);
    });

    setShStat(SH_STAT_DEFAULT);
    setNinjaStat(NINJA_STAT_HIDE);
    tako.show(STAT_HIDE);
    kani.show(STAT_HIDE);
    namiCntMax = nami_mc.totalFrames();
    namiCntFlg = true;
    namiPauseFlg = false;
    hideParts(*this, {"badend_mc", "clearend_mc"});
  }

  // ---- The wave ----

  // One frame a step, so that every float goes under on its own frame; on arrival the clip rests on its last.
  void step() override {
    if (!namiCntFlg || namiPauseFlg) return;
    ++namiCnt;
    if (namiCnt > namiCntMax) {
      namiCntFlg = false;
      endNami();
    }
    nami_mc.gotoAndStop(namiCnt);
  }

  void endNami() {
    endNamiFlg = true;
    if (ninjaStat == NINJA_STAT_STAND) setNinjaStat(NINJA_STAT_NAMINORI);
    hideParts(*this, {"bubble1", "bubble2", "kani_mc", "tako_mc"});
    sh.gotoAndStop("FRAME_FUAN");
    // In the foam he keeps his feet only on the shoes.
    rt::Clip& fadeout_mc = part("fadeout_mc");
    fadeout_mc.part("riding_the_foam").setVisible(shStat == SH_STAT_STAND);
    fadeout_mc.part("tumbling_in_the_foam").setVisible(shStat != SH_STAT_STAND);
    animate(fadeout_mc);
  }

  // ---- What the player does ----

  bool canTap() const {
    return shStat == SH_STAT_DEFAULT && ninjaStat != NINJA_STAT_TOUJOU && ninjaStat != NINJA_STAT_NAMINORI &&
           !endNamiFlg;
  }

  // His ring goes into the bar, and he goes under until it comes back.
  void event_sh_tap() {
    if (!pickUp("UKIWA")) return;
    namiPauseFlg = true;
    setShStat(SH_STAT_OBORE_BAD);
  }

  bool takeDrop(const Drop& drop) override {
    if (endNamiFlg) return false;
    if (drop.on(part("itemUse_area1"))) return giveHero(drop);
    if (!drop.of("TAKO") || !drop.on(part("itemUse_area2")) || ninjaStat != NINJA_STAT_HIDE) return false;
    // The octopus stops his snorkel up, and he has to come out.
    namiPauseFlg = true;
    setNinjaStat(NINJA_STAT_TOUJOU);
    return true;
  }

  bool giveHero(const Drop& drop) {
    if (drop.of("UKIWA")) {
      if (shStat != SH_STAT_OBORE_BAD) return false;
      setShStat(SH_STAT_DEFAULT);
      namiPauseFlg = false;
      return true;
    }
    if (shStat != SH_STAT_DEFAULT) return false;
    if (drop.of("MIZUGUMO")) {
      setShStat(SH_STAT_STAND);
      return true;
    }
    if (!drop.of("KANI") && !drop.of("TAKO")) return false;
    // Whatever the wave does now, he will not be there to meet it.
    namiPauseFlg = true;
    setShStat(drop.of("KANI") ? SH_STAT_KANI_BAD : SH_STAT_TAKO_BAD);
    return true;
  }

  // ---- What follows the animations ----

  // The ring may have come back meanwhile.
  void endShObore() {
    if (shStat == SH_STAT_OBORE_BAD) toGameOver(DROWNED, 0.5);
  }

  // Only a hero still afloat lets the wave go on: one who is drowning holds it until his ring is back, and
  // one in the crab's or the octopus's grip holds it for good, so that the wave never breaks into his ending.
  void endNinjaToujou() {
    setNinjaStat(NINJA_STAT_STAND);
    if (shStat == SH_STAT_DEFAULT) namiPauseFlg = false;
  }

  void call_EndFadeout() {
    if (shStat == SH_STAT_STAND) {
      animate(part("clearend_mc"));
      toClear(0, 2);
      return;
    }
    rt::Clip& badend_mc = part("badend_mc");
    const bool ninjaSurfs = ninjaStat == NINJA_STAT_STAND || ninjaStat == NINJA_STAT_NAMINORI;
    badend_mc.part("ninja_mc").setVisible(ninjaSurfs);
    if (ninjaSurfs) earnCard(NINJA_SURFS_CARD);
    animate(badend_mc);
    toGameOver(SWEPT_AWAY, 2);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    // Stopped, so that a drowning cut short by the ring never reaches its end.
    part("sh_obore_bad").stop();
    hero.show(stat);
  }

  void setNinjaStat(NinjaStat stat) {
    ninjaStat = stat;
    ninja.show(stat);
    part("mizugumo_tap").setVisible(stat == NINJA_STAT_STAND);
  }

  const Actor<ShStat> hero{
      *this,
      {{SH_STAT_DEFAULT, Look::still("sh")},
       {SH_STAT_STAND, Look::animated("sh_stand")},
       {SH_STAT_OBORE_BAD, Look::animated("sh_obore_bad", [this] { endShObore(); })},
       {SH_STAT_KANI_BAD, Look::animated("sh_kani_bad", [this] { toGameOver(PINCHED, 0.5); })},
       {SH_STAT_TAKO_BAD, Look::animated("sh_tako_bad", [this] { toGameOver(INKED, 0.5); })}}};
  const Actor<NinjaStat> ninja{
      *this,
      {{NINJA_STAT_HIDE, Look::still("ninja_hide")},
       {NINJA_STAT_TOUJOU, Look::animated("ninja_toujou", [this] { endNinjaToujou(); })},
       {NINJA_STAT_STAND, Look::still("ninja_stand")},
       {NINJA_STAT_SIZUMI, Look::animated("ninja_sizumi")},
       {NINJA_STAT_NAMINORI, Look::still("ninja_naminori")}}};
  // The octopus and the crab each wait under bubbles of their own.
  const Actor<CreatureStat> tako{*this,
                                 {{STAT_HIDE, Look::still("bubble1")},
                                  {STAT_TOUJOU, Look::animated("tako_mc")},
                                  {STAT_NONE, Look::none()}}};
  const Actor<CreatureStat> kani{*this,
                                 {{STAT_HIDE, Look::still("bubble2")},
                                  {STAT_TOUJOU, Look::animated("kani_mc")},
                                  {STAT_NONE, Look::none()}}};

  rt::Clip& sh = part("sh");
  rt::Clip& nami_mc = part("nami_mc");
  rt::Clip& ninja_hide = part("ninja_hide");

  ShStat shStat = SH_STAT_DEFAULT;
  NinjaStat ninjaStat = NINJA_STAT_HIDE;
  int namiCnt = 0;
  int namiCntMax = 0;
  bool namiCntFlg = false;
  bool namiPauseFlg = false;
  bool endNamiFlg = false;
};

const auto registered = StageRegistry::add<VorloStage12>(12);

}  // namespace
}  // namespace vorlo
