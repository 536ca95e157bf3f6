#include <functional>
#include <utility>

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
    ANSWER_CUE(call_endShObore);
    ANSWER_CUE(call_endNinjaToujou);
    ANSWER_CUE(call_EndFadeout);
    answer("call_endKaniBad", [this] { toGameOver(PINCHED, 0.5); });
    answer("call_endTakoBad", [this] { toGameOver(INKED, 0.5); });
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
    onSeaTap(sh, [this] { event_sh_tap(); });
    onSeaTap(part("bubble1"), [this] { setTakoStat(STAT_TOUJOU); });
    onSeaTap(part("bubble2"), [this] { setKaniStat(STAT_TOUJOU); });
    onSeaTap(part("tako_mc"), [this] {
      if (pickUp("TAKO")) setTakoStat(STAT_NONE);
    });
    onSeaTap(part("kani_mc"), [this] {
      if (pickUp("KANI")) setKaniStat(STAT_NONE);
    });
    onSeaTap(ninja_hide, [this] {
      ninja_hide.gotoAndPlay(2);
      playSE(SoundMaster::SE_Puyon);
    });
    onSeaTap(part("mizugumo_tap"), [this] {
      if (pickUp("MIZUGUMO")) setNinjaStat(NINJA_STAT_SIZUMI);
    });

    setShStat(SH_STAT_DEFAULT);
    setNinjaStat(NINJA_STAT_HIDE);
    setTakoStat(STAT_HIDE);
    setKaniStat(STAT_HIDE);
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
    animate(part("fadeout_mc"));
  }

  // ---- What the player does ----

  bool canTap() const {
    return shStat == SH_STAT_DEFAULT && ninjaStat != NINJA_STAT_TOUJOU && ninjaStat != NINJA_STAT_NAMINORI &&
           !endNamiFlg;
  }

  void onSeaTap(rt::DisplayObject& target, std::function<void()> handler) {
    onTap(target, [this, handler = std::move(handler)] {
      if (!hasEnded() && canTap()) handler();
    });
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

  // ---- What the clips report ----

  // The ring may have come back meanwhile.
  void call_endShObore() {
    if (shStat == SH_STAT_OBORE_BAD) toGameOver(DROWNED, 0.5);
  }

  // Only a hero still afloat lets the wave go on: one who is drowning holds it until his ring is back, and
  // one in the crab's or the octopus's grip holds it for good, so that the wave never breaks into his ending.
  void call_endNinjaToujou() {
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
    part("sh_obore_bad").stop();
    hideParts(*this, {"sh", "sh_stand", "sh_obore_bad", "sh_kani_bad", "sh_tako_bad"});
    switch (stat) {
      case SH_STAT_DEFAULT: return sh.show();
      case SH_STAT_STAND: return animate(part("sh_stand"));
      case SH_STAT_OBORE_BAD: return animate(part("sh_obore_bad"));
      case SH_STAT_KANI_BAD: return animate(part("sh_kani_bad"));
      case SH_STAT_TAKO_BAD: return animate(part("sh_tako_bad"));
    }
  }

  void setNinjaStat(NinjaStat stat) {
    ninjaStat = stat;
    hideParts(*this, {"ninja_hide", "ninja_sizumi", "ninja_stand", "ninja_toujou", "ninja_naminori",
                      "mizugumo_tap"});
    switch (stat) {
      case NINJA_STAT_HIDE: return ninja_hide.show();
      case NINJA_STAT_TOUJOU: return animate(part("ninja_toujou"));
      case NINJA_STAT_STAND: return showParts({"ninja_stand", "mizugumo_tap"});
      case NINJA_STAT_SIZUMI: return animate(part("ninja_sizumi"));
      case NINJA_STAT_NAMINORI: return part("ninja_naminori").show();
    }
  }

  void setTakoStat(CreatureStat stat) { setCreatureStat(stat, "bubble1", "tako_mc"); }
  void setKaniStat(CreatureStat stat) { setCreatureStat(stat, "bubble2", "kani_mc"); }

  void setCreatureStat(CreatureStat stat, std::string_view bubbles, std::string_view creature) {
    hideParts(*this, {bubbles, creature});
    if (stat == STAT_HIDE) part(bubbles).show();
    if (stat == STAT_TOUJOU) animate(part(creature));
  }

  void showParts(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) part(name).show();
  }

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
