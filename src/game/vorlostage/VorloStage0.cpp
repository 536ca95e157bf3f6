/*
 * Runs a stage as a chain of states. Taps and drops choose the hero's state, each state shows its
 * clip, and the end of a clip calls the method that sets the next state or starts an ending. What
 * he wears and the state of the crack when the button is pressed decide the route: slippers lead
 * to a fall, skates to the far side or, with the crack still open, into the lake. Water thrown on
 * him is a bad ending of its own, without a walk.
 */
#include "game/effect_filter/EFF_FILTER_SNOWS.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The frozen rink. The hero gets across in skates, once water from the hut has frozen the crack shut.
class VorloStage0 final : public PuzzleStage {
 public:
  VorloStage0(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 0, {.gameOver = {{0}, {1}, {2}}, .clear = {{3}}}) {
    ANSWER_CUE(call_FailAction1);
    ANSWER_CUE(call_friend_seikou1);
    ANSWER_CUE(call_friend_seikou2);
  }

  // The snow is driven by hand: `start` starts it, `stepAlways` moves it on, and it has to be
  // removed here as well.
  void _remove() override {
    PuzzleStage::_remove();
    effFilterSnow._remove();
  }

 private:
  // The values are indexes into `gameOver` in the constructor, so both must keep the same order:
  // FROZEN is 2 and earns card 2.
  enum BadEnding { SLIPPED, ICE_BROKE, FROZEN };
  enum ShStat {
    SH_STAT_DEFAULT,  // in slippers
    SH_STAT_WALK1,    // sliding in slippers
    SH_STAT_KOROBI,   // fallen
    SH_STAT_WALK2,    // skating across
    SH_STAT_STOP,     // pulled up at the crack
    SH_STAT_WALK3,    // skating towards the crack
    SH_STAT_CLEAR,
    SH_STAT_DEFAULT2,  // in skates
    SH_STAT_FALL,      // in the lake
    SH_STAT_MIZU,      // drenched in slippers
    SH_STAT_MIZU2,     // drenched in skates
  };
  enum FriendStat { STAT_DEFAULT, STAT_SEIKOU, STAT_SHIPPAI, STAT_FALL, STAT_KIZUKI };
  enum HibiStat { HIBI_STAT_NONE, HIBI_STAT_HIBI, HIBI_STAT_CRASH, HIBI_STAT_REPAIR, HIBI_STAT_CRASH2 };
  enum KoyaDoorStat { KOYADOOR_STAT_CLOSED, KOYADOOR_STAT_OPENED };

  void start() override {
    // Both items need their entries before a tap can ask for them, as `itemGetFlgs` throws for an
    // unknown key.
    initItem("MIZU");
    initItem("ICESHOES");
    myClickManager.addEventListenerDown(susumu_btn, [this] { _susumu_btn(); });
    onTap(part("door_tap"), [this] { event_door_tap(); });
    onTap(part("iceShoes_tap"), [this] { event_iceShoes_tap(); });
    setShStat(SH_STAT_DEFAULT);
    setFriendsStat(STAT_DEFAULT);
    effFilterSnow._start();
    susumu_btn.bringToFront();
  }

  // Not in `step`, which stops at the end event: the snow goes on falling after it.
  void stepAlways() override { effFilterSnow.play_loop(); }
  void onGameOver() override { playSE(SoundMaster::SE_Boke); }

  // ---- What the player does ----

  bool heroStands() const { return shStat == SH_STAT_DEFAULT || shStat == SH_STAT_DEFAULT2; }

  // The door opens, gives up the water, and from then on only swings.
  void event_door_tap() {
    if (isEnding() || !heroStands()) return;
    if (koyaDoorStat == KOYADOOR_STAT_OPENED && !itemGetFlgs["MIZU"]) {
      // The item comes first because `setKoyaStat` reads its flag to choose "empty" over "water".
      // With a full bar nothing changes, and the next tap tries again.
      if (pickUp("MIZU")) setKoyaStat(KOYADOOR_STAT_OPENED);
      return;
    }
    setKoyaStat(koyaDoorStat == KOYADOOR_STAT_CLOSED ? KOYADOOR_STAT_OPENED : KOYADOOR_STAT_CLOSED);
    playSE(SoundMaster::SE_DoorOpen);
  }

  void event_iceShoes_tap() {
    if (isEnding() || !heroStands()) return;
    if (pickUp("ICESHOES")) hideParts(*this, {"iceShoes_tap", "iceShoes_mc"});
  }

  void _susumu_btn() {
    if (susumuStartFlg) return;
    susumuStartFlg = true;
    susumu_btn.hide();
    if (shStat == SH_STAT_DEFAULT) setShStat(SH_STAT_WALK1);
    // Cannot follow on from the line above, which leaves SH_STAT_WALK1 behind. Any crack state but
    // HIBI_STAT_NONE sends him towards the crack.
    if (shStat == SH_STAT_DEFAULT2) setShStat(hibiStat == HIBI_STAT_NONE ? SH_STAT_WALK2 : SH_STAT_WALK3);
  }

  bool takeDrop(const Drop& drop) override {
    const bool onHero = drop.on(part("itemUse_area")), onCrack = drop.on(part("itemUse_area2"));
    if (drop.of("ICESHOES") && onHero) {
      setShStat(SH_STAT_DEFAULT2);
      return true;
    }
    // Once he is under way, his ending is settled: water must not change it.
    if (!drop.of("MIZU") || susumuStartFlg || !(onCrack || onHero)) return false;
    playSE(SoundMaster::SE_Water8);
    // Keeps him from setting off while the crack is freezing or he is. Only `hibiRepaired` brings
    // the button back.
    susumu_btn.hide();
    // The crack is asked first, so water that falls inside both boxes mends the ice and spares the
    // hero.
    if (onCrack) {
      animate(part("mizukake_mc"));
      setHibiStat(HIBI_STAT_REPAIR);
    } else {
      setShStat(shStat == SH_STAT_DEFAULT ? SH_STAT_MIZU : SH_STAT_MIZU2);
      // The ending starts now and its event follows in 4 seconds; meanwhile `isEnding` turns away
      // the door and skate taps, and no drop is asked about.
      toGameOver(FROZEN, 4);
    }
    return true;
  }

  // ---- What the clips report ----

  void hibiRepaired() {
    // The state changes before the button returns, so a press in skates finds HIBI_STAT_NONE and
    // leads across.
    setHibiStat(HIBI_STAT_NONE);
    susumu_btn.show();
  }

  void slipped() {
    setShStat(SH_STAT_KOROBI);
    toGameOver(SLIPPED, 1.5);
  }

  void call_FailAction1() { setFriendsStat(STAT_SHIPPAI); }

  void reachedCrack() {
    // Starts the clip of the breaking ice, whose end calls `iceBroke`: the hero's own clip leads
    // no further from here.
    setHibiStat(HIBI_STAT_CRASH);
    setShStat(SH_STAT_STOP);
    setFriendsStat(STAT_KIZUKI);
  }

  void iceBroke() {
    setFriendsStat(STAT_FALL);
    setShStat(SH_STAT_FALL);
    // Neither crack part is shown in this state; "link_crash_mc" takes their place.
    setHibiStat(HIBI_STAT_CRASH2);
    animate(part("link_crash_mc"));
    toGameOver(ICE_BROKE, 1.5);
  }

  // The friends cheer on separate cues, one each, while their other states are set for both at
  // once.
  void call_friend_seikou1() { setFriendStat(akira_mc, STAT_SEIKOU); }
  void call_friend_seikou2() { setFriendStat(yuto_mc, STAT_SEIKOU); }

  void gotAcross() {
    setShStat(SH_STAT_CLEAR);
    toClear(0, 1.5);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    hero.show(stat);
  }

  void setFriendsStat(FriendStat stat) {
    setFriendStat(akira_mc, stat);
    setFriendStat(yuto_mc, stat);
  }

  static void setFriendStat(rt::Clip& actor, FriendStat stat) {
    switch (stat) {
      case STAT_DEFAULT: return actor.gotoAndStop("FRAME_DEFAULT");
      case STAT_SEIKOU: return actor.gotoAndStop("FRAME_SEIKOU");
      case STAT_SHIPPAI: return actor.gotoAndStop("FRAME_SHIPPAI");
      case STAT_KIZUKI: return actor.gotoAndStop("FRAME_KIZUKI");
      // Final for the actor, since none of the other states shows him again.
      case STAT_FALL: return actor.hide();
    }
  }

  void setHibiStat(HibiStat stat) {
    hibiStat = stat;
    // Hides both parts for every state, so only the two below bring one back. HIBI_STAT_HIBI is
    // just the starting value and is never passed in.
    hideParts(*this, {"hibi_mc", "hibi_repair_mc"});
    if (stat == HIBI_STAT_REPAIR) animate(part("hibi_repair_mc"), [this] { hibiRepaired(); });
    if (stat == HIBI_STAT_CRASH) {
      animate(part("hibi_mc"), [this] { iceBroke(); });
      playSE(SoundMaster::SE_GlassBreak2);
    }
  }

  void setKoyaStat(KoyaDoorStat stat) {
    koyaDoorStat = stat;
    part("koya_mc").gotoAndStop(stat == KOYADOOR_STAT_CLOSED ? "closed"
                                : itemGetFlgs["MIZU"]        ? "empty"
                                                             : "water");
  }

  // The callbacks carry the plot: WALK1 ends in `slipped`, WALK2 in `gotAcross`, WALK3 in
  // `reachedCrack`. Looks without one wait for something else to move him on, or are his last.
  const Actor<ShStat> hero{*this,
                           {{SH_STAT_DEFAULT, Look::still("sh_mc")},
                            {SH_STAT_DEFAULT2, Look::still("sh2_mc")},
                            {SH_STAT_WALK1, Look::animated("sh_walk1_mc", [this] { slipped(); })},
                            {SH_STAT_WALK2, Look::animated("sh_walk2_mc", [this] { gotAcross(); })},
                            {SH_STAT_WALK3, Look::animated("sh_walk3_mc", [this] { reachedCrack(); })},
                            {SH_STAT_KOROBI, Look::animated("sh_korobi1_mc")},
                            {SH_STAT_STOP, Look::animated("sh_stop_mc")},
                            {SH_STAT_CLEAR, Look::still("sh_clear_mc")},
                            {SH_STAT_MIZU, Look::animated("sh_mizu1_mc")},
                            {SH_STAT_MIZU2, Look::animated("sh_mizu2_mc")},
                            {SH_STAT_FALL, Look::none()}}};
  rt::Clip& akira_mc = part("akira_mc");
  rt::Clip& yuto_mc = part("yuto_mc");
  rt::Clip& susumu_btn = part("susumu_btn");
  IFEffectFilter& effFilterSnow = addNamed<EFF_FILTER_SNOWS>("effFilterSnow");

  ShStat shStat = SH_STAT_DEFAULT;
  HibiStat hibiStat = HIBI_STAT_HIBI;
  KoyaDoorStat koyaDoorStat = KOYADOOR_STAT_CLOSED;
  // Never goes back to false: he sets off once, and from then on water is refused.
  bool susumuStartFlg = false;
};

// Has to be a named object, since a temporary entry would take the stage out of the registry again
// at once.
const auto registered = StageRegistry::add<VorloStage0>(0);

}  // namespace
}  // namespace vorlo
