/*
 * Runs a puzzle in which taps and drops from the item bar go through setters that switch the clips
 * and, for the two beetles and the banana, also record the state that later drops test. The
 * winning path goes from the desk to the banana, the opened window, the sill, the golden beetle,
 * the corner and the start button. Clips report back through completion callbacks and the cues
 * registered in the constructor, which open the next step or change a pose. The start button picks
 * the ending from selectShMushi alone.
 */
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The beetle fight. The hero's stag beetle is bound to lose to Akira's, unless a rotten banana on the sill
/// draws in a golden beetle to fight in its place.
class VorloStage14 final : public PuzzleStage {
 public:
  VorloStage14(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 14,
                    {.gameOver = {{0}, {1}, {2}, {3}}, .clear = {{4}}, .lockScrolling = true}) {
    ANSWER_CUE(call_kuwagataFly);
    ANSWER_CUE(call_akiraWin);
    ANSWER_CUE(call_endLoseBattle);
    ANSWER_CUE(call_akiraMakesou);
  }

 private:
  // Each value is the position of an entry in the gameOver list given to the base, so the order
  // here must match it: PINCHED is 3 and picks {3}.
  enum BadEnding { LOST_THE_FIGHT, FLEW_OFF, SNIFFED_THE_BANANA, PINCHED };
  // Cards 0 to 3 belong to the bad endings and 4 to the clear, so this one takes the next number.
  static constexpr int CARD_GOLD_ON_HEAD = 5;

  enum ShStat { SH_STAT_STANDBY, SH_STAT_LOSE, SH_STAT_WIN, SH_STAT_BANANA, SH_STAT_KUWAGATA, SH_STAT_SHOCK };
  enum AkiraStat { AKIRA_STAT_STANDBY, AKIRA_STAT_LOSE, AKIRA_STAT_WIN, AKIRA_STAT_BATTLE, AKIRA_STAT_FUAN };
  enum KuwagataStat {
    KUWAGATA_STAT_NONE,        // in the item bar, or gone
    KUWAGATA_STAT_STANDBY,     // in the hero's corner
    KUWAGATA_STAT_SH,          // on the hero's nose
    KUWAGATA_STAT_WINDOW = 4,  // flying off through the window
    KUWAGATA_STAT_BATTLE,
    KUWAGATA_STAT_BANANA,  // eating on the sill
  };
  enum GoldKabutoStat {
    GOLDKABUTO_STAT_HIDE,
    GOLDKABUTO_STAT_TOUJOU,  // on the sill
    GOLDKABUTO_STAT_NONE,    // in the item bar
    GOLDKABUTO_STAT_STANDBY,
    GOLDKABUTO_STAT_BATTLE,
    GOLDKABUTO_STAT_SH,  // on the hero's head
  };
  enum KabutoStat { KABUTO_STAT_STANDBY = 1, KABUTO_STAT_BATTLE };
  // HIDE is the time before it is picked up and NONE has it in the item bar. Both keep it off the
  // sill; PUT is the one value that other code tests.
  enum BananaStat { BANANA_STAT_HIDE, BANANA_STAT_NONE, BANANA_STAT_PUT };
  enum Fighter { SELECT_SH_MUSHI_KUWAGATA, SELECT_SH_MUSHI_GOLDKABUTO, SELECT_SH_MUSHI_NONE };

  void start() override {
    initItem("KUWAGATA");
    initItem("GOLDKABUTO");
    initItem("KUSAREBANANA");
    onTap(part("desk_tap"), [this] { event_desk_tap(); });
    myClickManager.addEventListener(start_btn, [this] { event_start_btn(); });
    // A beetle has a separate clip for each place where it can rest, so two clips share one
    // handler here and again for the golden beetle below.
    onTap(part("kuwagata_mc"), [this] { event_kuwagata_mc(); });
    onTap(part("kuwagata_banana_mc"), [this] { event_kuwagata_mc(); });
    onTap(part("goldkabuto_mc"), [this] { event_goldkabuto_mc(); });
    onTap(part("goldkabuto_sh_mc"), [this] { event_goldkabuto_mc(); });
    onTap(part("window_mc"), [this] { event_window_mc(); });
    onTap(part("goldkabuto_toujou_mc"), [this] { event_goldkabuto_toujou_mc(); });
    onTap(part("banana_fall_mc"), [this] { event_banana_fall_mc(); });
    // These calls bring the clips in line with the fields' initial values. The fighter is not set
    // here: selectShMushi already starts as the stag beetle standing in the corner, so a fight
    // started straight away is a lost one.
    setShStat(SH_STAT_STANDBY);
    setAkiraStat(AKIRA_STAT_STANDBY);
    setBananaStat(BANANA_STAT_HIDE);
    setGoldKabutoStat(GOLDKABUTO_STAT_HIDE);
    setKuwagataStat(KUWAGATA_STAT_STANDBY);
    setKabutoStat(KABUTO_STAT_STANDBY);
    hideParts(*this, {"losebattle_mc", "winbattle_mc"});
  }

  // ---- What the player does ----

  // A bad ending that is still on its way leaves the taps working: only the fight stops them.
  bool tapsAllowed() const { return !hasEnded() && !startBattleFlg; }

  void event_desk_tap() {
    if (!tapsAllowed() || chairTapFlg) return;
    // Set before the animation starts, so that a second tap cannot restart it. chairPullFlg
    // follows when the animation ends, and the banana waits for that one.
    chairTapFlg = true;
    animate(part("chair_mc"), [this] { chairPulled(); });
  }

  void event_window_mc() {
    if (!tapsAllowed() || windowTapFlg) return;
    windowTapFlg = true;
    // The tap flag blocks a second tap at once, but the banana is refused on the sill until this
    // callback has run at the end of the slide.
    animate(part("window_mc"), [this] { windowOpenedFlg = true; });
    playSE(SoundMaster::SE_SlideDoor);
  }

  void event_banana_fall_mc() {
    // pickUp() stands last because it has an effect: the item may enter the bar only when the
    // other conditions hold. If it fails, the banana stays where it is.
    if (!tapsAllowed() || !chairPullFlg || !pickUp("KUSAREBANANA")) return;
    setBananaStat(BANANA_STAT_NONE);
    part("banana_fall_mc").hide();
  }

  void event_kuwagata_mc() {
    if (!tapsAllowed() || !pickUp("KUWAGATA")) return;
    setKuwagataStat(KUWAGATA_STAT_NONE);
    setFighter(SELECT_SH_MUSHI_NONE);
  }

  void event_goldkabuto_mc() {
    if (!tapsAllowed() || !pickUp("GOLDKABUTO")) return;
    setGoldKabutoStat(GOLDKABUTO_STAT_NONE);
    setFighter(SELECT_SH_MUSHI_NONE);
  }

  // Taking the golden beetle from the sill leaves selectShMushi alone, so a stag beetle waiting in
  // the corner is still the chosen fighter.
  void event_goldkabuto_toujou_mc() {
    if (!tapsAllowed() || !pickUp("GOLDKABUTO")) return;
    setGoldKabutoStat(GOLDKABUTO_STAT_NONE);
  }

  void event_start_btn() {
    if (!tapsAllowed()) return;
    checkBattle();
    start_btn.hide();
    // Nothing resets this flag, so from here on tapsAllowed() turns down every tap handler and no
    // beetle can be picked up in mid-fight.
    startBattleFlg = true;
    setAkiraStat(AKIRA_STAT_BATTLE);
  }

  // The ending is requested as the fight clip starts, with its own delay of 3.5, and does not wait
  // for the clip to finish. On a loss the poses change through the cues; on a win they change in
  // wonTheFight() when the clip is done.
  void checkBattle() {
    if (selectShMushi == SELECT_SH_MUSHI_NONE) return;
    setKabutoStat(KABUTO_STAT_BATTLE);
    if (selectShMushi == SELECT_SH_MUSHI_KUWAGATA) {
      setKuwagataStat(KUWAGATA_STAT_BATTLE);
      animate(part("losebattle_mc"));
      toGameOver(LOST_THE_FIGHT, 3.5);
    } else {
      setGoldKabutoStat(GOLDKABUTO_STAT_BATTLE);
      animate(part("winbattle_mc"), [this] { wonTheFight(); });
      toClear(0, 3.5);
    }
  }

  bool takeDrop(const Drop& drop) override {
    // All four areas are tested first and handed on as flags, since each item reacts to a
    // different set of them. A result of false means the drop is refused.
    const bool onCorner = drop.on(part("itemUse_area1")), onSill = drop.on(part("itemUse_area2")),
               onWindow = drop.on(part("itemUse_area3")), onHero = drop.on(part("itemUse_area_sh"));
    if (drop.of("KUSAREBANANA")) return dropBanana(onSill, onHero);
    if (drop.of("GOLDKABUTO")) return dropGoldKabuto(onCorner, onHero, onWindow);
    if (drop.of("KUWAGATA")) return dropKuwagata(onCorner, onWindow, onHero);
    return false;
  }

  // The sill is tested before the hero, so a drop that touches both counts as one on the sill, and
  // is refused outright while the window is shut.
  bool dropBanana(bool onSill, bool onHero) {
    if (onSill) {
      if (!windowOpenedFlg) return false;
      setBananaStat(BANANA_STAT_PUT);
      // The golden beetle arrives in the same step as the banana is laid down. No other drop can
      // bring it out for the first time.
      setGoldKabutoStat(GOLDKABUTO_STAT_TOUJOU);
      return true;
    }
    if (!onHero) return false;
    setShStat(SH_STAT_BANANA);
    toGameOver(SNIFFED_THE_BANANA, 2);
    return true;
  }

  bool dropGoldKabuto(bool onCorner, bool onHero, bool onWindow) {
    if (onCorner) {
      setGoldKabutoStat(GOLDKABUTO_STAT_STANDBY);
      setFighter(SELECT_SH_MUSHI_GOLDKABUTO);
      // The corner holds one beetle. If the stag beetle stands there, it goes back to the bar and
      // the golden one takes over. Calling event_kuwagata_mc() for this would not do, as it would
      // also clear the fighter that has just been chosen.
      if (kuwagataStat == KUWAGATA_STAT_STANDBY) {
        setKuwagataStat(KUWAGATA_STAT_NONE);
        static_cast<void>(pickUp("KUWAGATA"));
      }
    } else if (onHero) {
      // A card is earned but no ending follows, and the beetle can be tapped off his head again.
      setGoldKabutoStat(GOLDKABUTO_STAT_SH);
      earnCard(CARD_GOLD_ON_HEAD);
    } else if (onWindow) {
      // The window needs no check here: the golden beetle is first picked up from the sill, and it
      // gets there only after a banana was dropped through an open window.
      setGoldKabutoStat(GOLDKABUTO_STAT_TOUJOU);
    }
    return onCorner || onHero || onWindow;
  }

  bool dropKuwagata(bool onCorner, bool onWindow, bool onHero) {
    if (onCorner) {
      setKuwagataStat(KUWAGATA_STAT_STANDBY);
      setFighter(SELECT_SH_MUSHI_KUWAGATA);
      // The same exchange the other way round: a golden beetle in the corner returns to the bar.
      if (goldkabutoStat == GOLDKABUTO_STAT_STANDBY) {
        setGoldKabutoStat(GOLDKABUTO_STAT_NONE);
        static_cast<void>(pickUp("GOLDKABUTO"));
      }
    } else if (onWindow && bananaStat == BANANA_STAT_PUT) {
      setKuwagataStat(KUWAGATA_STAT_BANANA);
    } else if (onWindow) {
      // It flies off whether the window is open or not.
      setKuwagataStat(KUWAGATA_STAT_WINDOW);
      toGameOver(FLEW_OFF, 2);
    } else if (onHero) {
      setKuwagataStat(KUWAGATA_STAT_SH);
      setShStat(SH_STAT_KUWAGATA);
      toGameOver(PINCHED, 0.5);
      playSE(SoundMaster::SE_Kuwagata);
    }
    return onCorner || onWindow || onHero;
  }

  // ---- What the clips report ----

  void chairPulled() {
    // Set before the fall begins, so the banana can be taken while it is still dropping.
    chairPullFlg = true;
    animate(part("banana_fall_mc"));
  }

  // The four call_ methods only change a pose; the ending itself is already under way by other
  // calls.
  void call_kuwagataFly() { setShStat(SH_STAT_SHOCK); }
  void call_akiraWin() { setAkiraStat(AKIRA_STAT_WIN); }
  void call_endLoseBattle() { setShStat(SH_STAT_LOSE); }
  void call_akiraMakesou() { setAkiraStat(AKIRA_STAT_FUAN); }

  void wonTheFight() {
    setShStat(SH_STAT_WIN);
    setAkiraStat(AKIRA_STAT_LOSE);
  }

  // ---- The actors ----

  void setFighter(Fighter fighter) {
    selectShMushi = fighter;
    // The start button shows only while a fighter is chosen, which keeps a fight without one from
    // being started.
    if (fighter == SELECT_SH_MUSHI_NONE) {
      start_btn.hide();
    } else {
      start_btn.show();
    }
  }

  void setShStat(ShStat stat) { hero.show(stat); }

  void setAkiraStat(AkiraStat stat) {
    // STANDBY and BATTLE share the frame FRAME_STANDBY. They differ in that the fight lets the
    // clip play.
    akira.show(stat);
    // Before the fight he only boasts: his cheering waits on its frame 1.
    if (stat == AKIRA_STAT_STANDBY) part("akira_mc._in").gotoAndStop(1);
  }

  void setKuwagataStat(KuwagataStat stat) {
    kuwagataStat = stat;
    kuwagata.show(stat);
  }

  void setGoldKabutoStat(GoldKabutoStat stat) {
    goldkabutoStat = stat;
    // Read the frame before show() touches the clip. On the first arrival it is still at frame 1
    // and the flight plays; when the beetle is later put back on the sill the clip has moved on,
    // so it is shown without flying in again.
    rt::Clip& arriving = part("goldkabuto_toujou_mc");
    // It flies in once; after that it only shows on the sill again.
    const bool arrived = arriving.currentFrame() != 1;
    goldKabuto.show(stat);
    if (stat == GOLDKABUTO_STAT_TOUJOU && !arrived) animate(arriving);
  }

  // Akira's beetle leaves its place for the fight, where the battle clip takes over.
  void setKabutoStat(KabutoStat stat) { part("kabuto_mc").setVisible(stat == KABUTO_STAT_STANDBY); }

  void setBananaStat(BananaStat stat) {
    bananaStat = stat;
    part("banana_put_mc").setVisible(stat == BANANA_STAT_PUT);
  }

  const Actor<ShStat> hero{*this,
                           {{SH_STAT_STANDBY, Look::posed("sh_mc", "FRAME_STANDBY")},
                            {SH_STAT_LOSE, Look::posed("sh_mc", "FRAME_LOSE")},
                            {SH_STAT_WIN, Look::posed("sh_mc", "FRAME_WIN")},
                            {SH_STAT_BANANA, Look::poseAnimated("sh_mc", "FRAME_BANANA_BAD")},
                            {SH_STAT_KUWAGATA, Look::poseAnimated("sh_mc", "FRAME_KUWAGATA")},
                            {SH_STAT_SHOCK, Look::poseAnimated("sh_mc", "FRAME_SHOCK")}}};
  const Actor<AkiraStat> akira{*this,
                               {{AKIRA_STAT_STANDBY, Look::posed("akira_mc", "FRAME_STANDBY")},
                                {AKIRA_STAT_LOSE, Look::posed("akira_mc", "FRAME_LOSE")},
                                {AKIRA_STAT_WIN, Look::posed("akira_mc", "FRAME_WIN")},
                                {AKIRA_STAT_BATTLE, Look::poseAnimated("akira_mc", "FRAME_STANDBY")},
                                {AKIRA_STAT_FUAN, Look::posed("akira_mc", "FRAME_FUAN")}}};
  // A state that shows nothing has the beetle in the bar, on the hero, or in a fight clip.
  const Actor<KuwagataStat> kuwagata{*this,
                                     {{KUWAGATA_STAT_NONE, Look::none()},
                                      {KUWAGATA_STAT_STANDBY, Look::still("kuwagata_mc")},
                                      {KUWAGATA_STAT_SH, Look::none()},
                                      {KUWAGATA_STAT_WINDOW, Look::animated("kuwagata_nigeru_mc")},
                                      {KUWAGATA_STAT_BATTLE, Look::none()},
                                      {KUWAGATA_STAT_BANANA, Look::still("kuwagata_banana_mc")}}};
  const Actor<GoldKabutoStat> goldKabuto{*this,
                                         {{GOLDKABUTO_STAT_HIDE, Look::none()},
                                          {GOLDKABUTO_STAT_TOUJOU, Look::still("goldkabuto_toujou_mc")},
                                          {GOLDKABUTO_STAT_NONE, Look::none()},
                                          {GOLDKABUTO_STAT_STANDBY, Look::still("goldkabuto_mc")},
                                          {GOLDKABUTO_STAT_BATTLE, Look::none()},
                                          {GOLDKABUTO_STAT_SH, Look::still("goldkabuto_sh_mc")}}};
  rt::Clip& start_btn = part("start_btn");

  // These starting values have to agree with the states that start() shows, because the drop
  // handlers test the fields and not the clips.
  KuwagataStat kuwagataStat = KUWAGATA_STAT_STANDBY;
  GoldKabutoStat goldkabutoStat = GOLDKABUTO_STAT_HIDE;
  BananaStat bananaStat = BANANA_STAT_HIDE;
  Fighter selectShMushi = SELECT_SH_MUSHI_KUWAGATA;
  bool chairTapFlg = false;
  bool chairPullFlg = false;
  bool windowTapFlg = false;
  bool windowOpenedFlg = false;
  bool startBattleFlg = false;
};

const auto registered = StageRegistry::add<VorloStage14>(14);

}  // namespace
}  // namespace vorlo
