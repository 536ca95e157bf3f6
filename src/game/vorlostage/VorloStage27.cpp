/*
 * Runs the puzzle as two small state machines, shStat for the hero and wreslerStat for the
 * wrestler, whose setters store the state and show its look. Before the gong, taps and drops move
 * the mask between the wrestler, the item bar and the hero. The gong reads those two states, picks
 * one of three outcomes and locks the input. From there the hero's clips carry the bout: their end
 * callbacks and two cues lead to a clear or a game over.
 */
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The wrestling ring. The masked wrestler beats anyone who faces him; without his mask he crouches and will
/// not fight, and the hero in that mask wins to the crowd's cheers. The gong starts the bout, once.
class VorloStage27 final : public PuzzleStage {
 public:
  // toClear and toGameOver take a position in these lists, not a card number: toClear(0, 2) goes
  // with card 3 and toClear(1, 1) with card 2. Card 1 is in neither list because the crouch earns
  // it during play.
  VorloStage27(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 27, {.gameOver = {{0}}, .clear = {{3}, {2}}}) {
    initItem("MASK");
    ANSWER_CUE(call_endFusenshou);
    ANSWER_CUE(call_shFukumenAttack);
  }

  void setShStat(int stat) {
    shStat = static_cast<ShStat>(stat);
    hero.show(shStat);
  }

  void setWreslerStat(int stat) {
    wreslerStat = static_cast<WreslerStat>(stat);
    wrestler.show(wreslerStat);
    // Runs each time the mask comes off him, so again if it was given back and retaken.
    if (wreslerStat == WRESLER_STAT_SHAGAMI) earnCard(1);
  }

 private:
  enum ShStat {
    SH_STAT_STANDBY,
    SH_STAT_POKAPOKA,
    SH_STAT_CLEAR,
    SH_STAT_FUKUMEN_STANDBY,
    SH_STAT_FUKUMEN_ATTACK,
    SH_STAT_FUKUMEN_CLEAR,
    SH_STAT_DAMAGE,
  };
  enum WreslerStat { WRESLER_STAT_STANDBY, WRESLER_STAT_SHAGAMI, WRESLER_STAT_ATTACK, WRESLER_STAT_DAMAGE };

  void start() override {
    myClickManager.addEventListener(part("start_btn"), [this] { event_start_btn(); });
    setWreslerStat(WRESLER_STAT_STANDBY);
    setShStat(SH_STAT_STANDBY);
    onTap(part("sh_mask_tap"), [this] { event_sh_mask_tap(); });
    onTap(part("wresler_mask_tap"), [this] { event_wresler_mask_tap(); });
  }

  // ---- What the player does ----

  // Before the gong, with the hero standing in or out of the mask.
  bool canTap() const {
    // Nothing resets startBtnTapFlg, so the mask stays where it was when the gong rang.
    return !hasEnded() && !startBtnTapFlg && (shStat == SH_STAT_STANDBY || shStat == SH_STAT_FUKUMEN_STANDBY);
  }

  void event_wresler_mask_tap() {
    if (!canTap() || wreslerStat != WRESLER_STAT_STANDBY) return;
    if (pickUp("MASK")) setWreslerStat(WRESLER_STAT_SHAGAMI);
  }

  void event_sh_mask_tap() {
    if (!canTap() || shStat != SH_STAT_FUKUMEN_STANDBY) return;
    if (pickUp("MASK")) setShStat(SH_STAT_STANDBY);
  }

  void event_start_btn() {
    if (!canTap()) return;
    startBtnTapFlg = true;
    part("start_btn").hide();
    // With the mask still in the bar, the wrestler crouches and the hero is in SH_STAT_STANDBY, so
    // both tests fail and the last branch gives the win without a fight.
    if (wreslerStat == WRESLER_STAT_STANDBY) {
      setWreslerStat(WRESLER_STAT_ATTACK);
      setShStat(SH_STAT_DAMAGE);
    } else if (shStat == SH_STAT_FUKUMEN_STANDBY) {
      setShStat(SH_STAT_FUKUMEN_ATTACK);
    } else {
      setShStat(SH_STAT_POKAPOKA);
    }
    playSE(SoundMaster::SE_GongStart);
  }

  // The hero's zone is asked first, and a mask that it refuses goes back to the bar.
  bool takeDrop(const Drop& drop) override {
    if (!canTap() || !drop.of("MASK")) return false;
    if (drop.on(part("itemUse_sh"))) {
      if (shStat != SH_STAT_STANDBY) return false;
      setShStat(SH_STAT_FUKUMEN_STANDBY);
      return true;
    }
    if (!drop.on(part("itemUse_wresler")) || wreslerStat != WRESLER_STAT_SHAGAMI) return false;
    // He stands again, so a gong now means defeat.
    setWreslerStat(WRESLER_STAT_STANDBY);
    return true;
  }

  // ---- What the clips report ----

  void call_endFusenshou() {
    // SH_STAT_CLEAR has no end callback, so the win without a fight is reported only by this cue.
    animate(part("light_mc"));
    toClear(0, 2);
    playSE(SoundMaster::SE_GongEnd);
  }

  void call_shFukumenAttack() {
    // Changes the wrestler alone; the end of the hero's own attack clip leads on to shWin.
    setWreslerStat(WRESLER_STAT_DAMAGE);
    playSE(SoundMaster::SE_Kick);
  }

  void shWin() {
    animate(part("light_mc"));
    animate(part("audience_mc"));
    toClear(1, 1);
    playSE(SoundMaster::SE_Kansei);
    playSE(SoundMaster::SE_GongEnd);
  }

  void beaten() {
    toGameOver(0);
    playSE(SoundMaster::SE_GongEnd);
  }

  // ---- The two of them ----

  const Actor<ShStat> hero{
      *this,
      {{SH_STAT_STANDBY, Look::still("sh_standby")},
       {SH_STAT_POKAPOKA, Look::animated("sh_pokapoka", [this] { setShStat(SH_STAT_CLEAR); })},
       {SH_STAT_CLEAR, Look::animated("sh_clear")},
       {SH_STAT_FUKUMEN_STANDBY, Look::atRest("sh_fukumen_attack")},
       {SH_STAT_FUKUMEN_ATTACK,
        Look::animated("sh_fukumen_attack", [this] { setShStat(SH_STAT_FUKUMEN_CLEAR); })},
       {SH_STAT_FUKUMEN_CLEAR, Look::animated("sh_fukumen_clear", [this] { shWin(); })},
       {SH_STAT_DAMAGE, Look::animated("sh_lose_mc", [this] { beaten(); })}}};
  // None of these looks has an end callback, so the wrestler never moves the bout on.
  const Actor<WreslerStat> wrestler{*this,
                                    {{WRESLER_STAT_STANDBY, Look::still("wresler_standby")},
                                     {WRESLER_STAT_SHAGAMI, Look::still("wresler_shagami")},
                                     {WRESLER_STAT_ATTACK, Look::none()},
                                     {WRESLER_STAT_DAMAGE, Look::animated("wresler_damage")}}};

  ShStat shStat = SH_STAT_STANDBY;
  WreslerStat wreslerStat = WRESLER_STAT_STANDBY;
  bool startBtnTapFlg = false;
};

const auto registered = StageRegistry::add<VorloStage27>(27);

}  // namespace
}  // namespace vorlo
