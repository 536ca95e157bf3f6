/*
 * Runs the stage as a chain of hero states in which the end of one clip starts the next, while
 * named cues and yes-or-no questions decide between walking on and a game over. setShStat records
 * the state and shows its clip, and the callbacks in the hero table lead from entrance to stop,
 * from inspection to walk, and from the last walk to the clear. At the stops the player changes
 * shared state (the painting's side, the two picture places, the mouse flag, the mouth), which the
 * checkLightUp methods read during the inspection. Taps and drops count only while canTap holds,
 * so those answers stay fixed while he inspects.
 */
#include <array>

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The dark corridor. Three stops, one to a screen; at each the hero turns his torch on whatever is there,
/// and the player must have made it harmless first: the painting the right way up, each picture in its own
/// place, and the stone mouth fed before he puts his hand in.
class VorloStage23 final : public PuzzleStage {
 public:
  VorloStage23(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 23,
                    {.gameOver = {{0}, {1}, {2}, {3}, {}}, .clear = {{4}}, .lockScrolling = true}) {
    for (const char* id : {"PICT_CAT", "PICT_FRUIT", "ICHIGO"}) initItem(id);
    ANSWER_QUESTION(checkLightUp1Bad);
    ANSWER_QUESTION(checkLightUp2Bad);
    ANSWER_QUESTION(checkLightUp2Bad2);
    ANSWER_QUESTION(checkLightUp3Bad);
    ANSWER_CUE(call_moveStage1);
    ANSWER_CUE(call_moveStage2);
    ANSWER_CUE(call_lightUp2);
    ANSWER_CUE(call_endLightUp2);
    ANSWER_CUE(call_lightUp3);
    ANSWER_CUE(call_ichigoFall);
    ANSWER_CUE(call_endManpuku);
  }

 private:
  // STOPn waits for the player, TENKENn inspects on the same spot, and TO2, TO3 and EXIT are the
  // walks that follow. HAND_OK is a detour that leads into EXIT; no _BAD state leads on to
  // another.
  enum ShStat {
    SH_STAT_TOUJOU,
    SH_STAT_STOP1,
    SH_STAT_STOP2,
    SH_STAT_STOP3,
    SH_STAT_TENKEN1,
    SH_STAT_TENKEN2,
    SH_STAT_TENKEN3,
    SH_STAT_TO2,
    SH_STAT_TO3,
    SH_STAT_EXIT,
    SH_STAT_SAKEBI_BAD,
    SH_STAT_ASERI_BAD,
    SH_STAT_HAND_BAD,
    SH_STAT_HAND_OK,
  };
  enum BadEnding { HORROR_PAINTING, MOUSE, EMPTY_PLACE, BITTEN };
  // What a picture's place holds: nothing, the other picture, or its own.
  enum PictPos { PICT_POS_KARA, PICT_POS_NG, PICT_POS_OK };
  enum MouseStat { MOUSE_STAT_HIDE, MOUSE_STAT_BAD, MOUSE_STAT_NIGE };
  enum IchigoStat {
    ICHIGO_STAT_DEFAULT,
    ICHIGO_STAT_FALL1,
    ICHIGO_STAT_HIDE,
    ICHIGO_STAT_FALL2,
    ICHIGO_STAT_GET
  };
  enum ShinjitsuStat {
    SHINJITSU_STAT_DEFAULT,
    SHINJITSU_STAT_MOGUMOGU,
    SHINJITSU_STAT_MANPUKU,
    SHINJITSU_STAT_ICHIGO
  };

  void start() override {
    onTap(damashie, [this] {
      if (canTap() && ichigoStat != ICHIGO_STAT_FALL2) rotateDamashie();
    });
    // At the start each picture hangs in the other's place, so taking the cat empties the fruit
    // place and taking the fruit empties the cat place. takeDrop fills a place only once it is
    // KARA.
    onTap(part("pict_cat_before"), [this] {
      if (canTapPictures() && pickUp("PICT_CAT")) setPictPosFruit(PICT_POS_KARA);
    });
    onTap(part("pict_fruit_before"), [this] {
      if (canTapPictures() && pickUp("PICT_FRUIT")) setPictPosCat(PICT_POS_KARA);
    });
    onTap(pictFruitAfter, [this] {
      // It opens once, and only when it has settled on its nail.
      if (canTapPictures() && pictFruitAfter.currentFrame() == 20) pictFruitAfter.gotoAndPlay("FRAME_OPEN");
    });
    onTap(part("ichigo_fall2"), [this] {
      if (canTap() && ichigoLanded && pickUp("ICHIGO")) setIchigoStat(ICHIGO_STAT_GET);
    });
    setPictPosCat(PICT_POS_NG);
    setPictPosFruit(PICT_POS_NG);
    setMouseStat(MOUSE_STAT_HIDE);
    setIchigoStat(ICHIGO_STAT_DEFAULT);
    setShinjitsuStat(SHINJITSU_STAT_DEFAULT);
    setShStat(SH_STAT_TOUJOU);
    // susumuBtnOn starts out true, so this call is what hides the buttons and locks scrolling
    // until the entrance clip ends in arrive.
    setSusumuBtnStat(false);
    followHero(part("sh_tenken1"));
    for (int n = 1; n <= 3; ++n) {
      myClickManager.addEventListener(button(n), [this, n] {
        if (hasEnded() || !canTap()) return;
        setShStat(n == 1 ? SH_STAT_TENKEN1 : n == 2 ? SH_STAT_TENKEN2 : SH_STAT_TENKEN3);
        setSusumuBtnStat(false);
      });
    }
  }

  void step() override {
    if (const char* clip = litHeroClip()) followHero(part(clip));
    // The second fall needs side 2 of the painting, the very side that loses the stage at stop 1.
    // The player must turn it to 1 to pass, and later turn it back with the first screen in view.
    // Once FALL2 is set, taps on the painting are ignored until the strawberry is picked up.
    if (ichigoStat == ICHIGO_STAT_HIDE && !damashieRotatingFlg && damashieRotateNo == 2 &&
        scene.stageMoveNo() == 0) {
      setIchigoStat(ICHIGO_STAT_FALL2);
    }
  }

  bool takeDrop(const Drop& drop) override {
    if (!canTap()) return false;
    if (drop.of("ICHIGO")) return drop.on(part("shinjitsu_mc")) && feedMouth();
    const bool cat = drop.of("PICT_CAT");
    if (!cat && !drop.of("PICT_FRUIT")) return false;
    // A filled place refuses the drop, so a picture must be taken down before another can hang
    // there. Either picture may go in either empty place, but only the cat in its own place drives
    // out the mouse.
    if (drop.on(part("itemUse_area_cat"))) {
      if (pictPosCat != PICT_POS_KARA) return false;
      setPictPosCat(cat ? PICT_POS_OK : PICT_POS_NG);
      if (cat) scareMouse();
      return true;
    }
    if (drop.on(part("itemUse_area_fruit"))) {
      if (pictPosFruit != PICT_POS_KARA) return false;
      setPictPosFruit(cat ? PICT_POS_NG : PICT_POS_OK);
      return true;
    }
    return false;
  }

  bool canTap() const {
    // The hero's state alone is not enough: during scareMouse and feedMouth he is still in a STOP
    // state, and only susumuBtnOn is false.
    const bool resting = shStat == SH_STAT_STOP1 || shStat == SH_STAT_STOP2 || shStat == SH_STAT_STOP3;
    return !isEnding() && resting && !damashieRotatingFlg && susumuBtnOn;
  }
  // The pictures come down only past the first stop.
  bool canTapPictures() const { return canTap() && shStat != SH_STAT_STOP1; }

  // ---- The hero ----

  void setShStat(ShStat stat) {
    if (stat == SH_STAT_SAKEBI_BAD || stat == SH_STAT_ASERI_BAD) {
      // He stands where he was inspecting, which is where the walk on from there begins.
      const char* from = stat == SH_STAT_ASERI_BAD || shStat == SH_STAT_TENKEN2 ? "sh_to3"
                         : shStat == SH_STAT_TENKEN3                            ? "sh_exit"
                                                                                : "sh_to2";
      rt::Clip& clip = part(stat == SH_STAT_SAKEBI_BAD ? "sh_sakebi_bad" : "sh_aseri_bad");
      clip.setX(part(from).x());
      clip.setY(part(from).y());
    }
    // Overwritten only after the position above has been chosen from the state he is leaving. A
    // scream in TENKEN1 is placed at sh_to2, one in TENKEN2 at sh_to3.
    shStat = stat;
    hero.show(stat);
  }

  /// The clip of a state in which the darkness keeps up with him.
  const char* litHeroClip() const {
    switch (shStat) {
      case SH_STAT_TENKEN1: return "sh_tenken1";
      case SH_STAT_TENKEN2: return "sh_tenken2";
      case SH_STAT_TENKEN3: return "sh_tenken3";
      case SH_STAT_TO2: return "sh_to2";
      case SH_STAT_TO3: return "sh_to3";
      case SH_STAT_EXIT: return "sh_exit";
      default: return nullptr;
    }
  }

  // Called again on each step while litHeroClip names a clip. In the other states the darkness
  // stays where it was last put.
  void followHero(rt::Clip& clip) { part("moveKurayami").setX(clip.bounds(*this).x); }

  rt::Clip& button(int n) { return part("susumu_btn" + std::to_string(n)); }

  /// The button of the stop where he rests, and the arrows with it.
  void setSusumuBtnStat(bool on) {
    susumuBtnOn = on;
    for (int n = 1; n <= 3; ++n) button(n).hide();
    if (!on) return scene.lockStageMove();
    const int stop = shStat == SH_STAT_STOP1   ? 1
                     : shStat == SH_STAT_STOP2 ? 2
                     : shStat == SH_STAT_STOP3 ? 3
                                               : 0;
    if (stop != 0) button(stop).show();
    scene.unlockStageMove();
  }

  // The state has to come first, because setSusumuBtnStat(true) picks the button from shStat. In
  // the other order, arriving from SH_STAT_TO2 would give stop 0 and show no button.
  void arrive(ShStat stop) {
    setShStat(stop);
    setSusumuBtnStat(true);
  }

  // ---- Stop 1: the painting ----

  void rotateDamashie() {
    if (damashieRotatingFlg) return;
    damashieRotatingFlg = true;
    // The number changes when the turn begins, not when it ends: from the initial 2 the first tap
    // gives 1, the next gives 2 again. Until the turn has finished, damashieRotatingFlg keeps
    // canTap false and holds back the strawberry in step.
    damashieRotateNo = damashieRotateNo == 2 ? 1 : 2;
    // The turn to 1 stops at its frame 11; the turn to 2 runs on round to frame 1.
    damashie.onArrival(damashieRotateNo == 1 ? 11 : 1, [this] { damashieRotatingFlg = false; });
    damashie.gotoAndPlay(damashieRotateNo == 1 ? "FRAME_ROTATE1" : "FRAME_ROTATE2");
  }

  void lightUp1() {
    if (damashieRotateNo == 2) damashie.part("_in").gotoAndStop("FRAME_HORROR");
    lightUp(1, [this] { lightsOut(1, SH_STAT_TO2); });
  }

  // Side 2 is the fatal one. The inner clip goes back to FRAME_DEFAULT here because lightUp1
  // switched it to FRAME_HORROR for the same side.
  bool checkLightUp1Bad() {
    if (damashieRotateNo != 2) return false;
    lightOff(1);
    setShStat(SH_STAT_SAKEBI_BAD);
    playSE(SoundMaster::SE_Horror);
    damashie.part("_in").gotoAndStop("FRAME_DEFAULT");
    toGameOver(HORROR_PAINTING, 1.5);
    return true;
  }

  void call_moveStage1() { scene.moveStage(1); }

  // ---- Stop 2: the pictures and the mouse ----

  void setPictPosCat(PictPos pos) {
    // The names cross over: NG in the cat place shows pict_fruit_before, since the fruit is what
    // hangs there. setPictPosFruit mirrors this.
    pictPosCat = pos;
    hideParts(*this, {"pict_fruit_before", "pict_cat_after"});
    if (pos == PICT_POS_NG) part("pict_fruit_before").show();
    if (pos == PICT_POS_OK) part("pict_cat_after").show();
  }

  void setPictPosFruit(PictPos pos) {
    pictPosFruit = pos;
    hideParts(*this, {"pict_fruit_after", "pict_cat_before"});
    if (pos == PICT_POS_NG) part("pict_cat_before").show();
    if (pos == PICT_POS_OK) animate(pictFruitAfter);
  }

  // Switching the button off blocks taps, drops and scrolling until mouse_nige has played out; its
  // callback in the mouse table switches it on again and stops the cat clip.
  void scareMouse() {
    animate(part("pict_cat_after"));
    mouseClearFlg = true;
    setSusumuBtnStat(false);
    setMouseStat(MOUSE_STAT_NIGE);
  }

  void setMouseStat(MouseStat stat) { mouse.show(stat); }

  // Asks only whether the mouse has been driven out. The game over itself waits for the end of
  // mouse_tsubo, which calls mouseOut.
  bool checkLightUp2Bad() {
    if (mouseClearFlg) return false;
    setMouseStat(MOUSE_STAT_BAD);
    return true;
  }

  void mouseOut() {
    lightOff(2);
    setShStat(SH_STAT_SAKEBI_BAD);
    toGameOver(MOUSE, 1.5);
    playSE(SoundMaster::SE_Horror);
  }

  // Testing for an empty place is enough once the mouse is gone: the cat then hangs in its own
  // place for good, so the fruit place can only be empty or right. Playing on from FRAME_IJOU
  // carries the clip to its end, and so to startled.
  bool checkLightUp2Bad2() {
    if (pictPosFruit != PICT_POS_KARA) return false;
    part("sh_tenken2").gotoAndPlay("FRAME_IJOU");
    return true;
  }

  void call_lightUp2() { lightUp(2, {}); }
  // The frame after it is where the light rests when he looks twice, so this is not the clip's end.
  void call_endLightUp2() { lightsOut(2, SH_STAT_TO3); }

  void startled() {
    lightOff(2);
    setShStat(SH_STAT_ASERI_BAD);
    toGameOver(EMPTY_PLACE, 1.5);
    playSE(SoundMaster::SE_Horror);
  }

  void call_moveStage2() { scene.moveStage(2); }

  // ---- The strawberry ----

  void setIchigoStat(IchigoStat stat) {
    ichigoStat = stat;
    // Cleared on every change, so the strawberry can be picked up only after ichigo_fall2 has
    // played out, and not again after GET.
    ichigoLanded = false;
    strawberry.show(stat);
  }

  void call_ichigoFall() { setIchigoStat(ICHIGO_STAT_FALL1); }

  // ---- Stop 3: the stone mouth ----

  bool feedMouth() {
    // The mouth passes from ICHIGO to MANPUKU when ichigo_mogu ends, and only MANPUKU spares the
    // hand. The button stays off until call_endManpuku, so he cannot start an inspection with the
    // mouth half fed.
    animate(part("ichigo_mogu"), [this] { setShinjitsuStat(SHINJITSU_STAT_MANPUKU); });
    setShinjitsuStat(SHINJITSU_STAT_ICHIGO);
    setSusumuBtnStat(false);
    return true;
  }

  void setShinjitsuStat(ShinjitsuStat stat) {
    // Indexed by ShinjitsuStat, so the labels must keep the order of that enum.
    static constexpr std::array<const char*, 4> LABELS{"FRAME_DEFAULT", "FRAME_MOGUMOGU", "FRAME_MANPUKU",
                                                       "FRAME_ICHIGO"};
    shinjitsuStat = stat;
    part("shinjitsu_mc").gotoAndStop(LABELS[stat]);
  }

  // The burp is over. Only the button of the stop where he rests comes back, so that a mouth fed from
  // stop 2 cannot let him skip stop 2's light.
  void call_endManpuku() { setSusumuBtnStat(true); }

  void call_lightUp3() {
    lightUp(3, [this] { lightsOut(3, SH_STAT_EXIT); });
  }

  // A full mouth answers false but still changes the hero's state: HAND_OK plays and then leads to
  // the exit. Any other state of the mouth bites.
  bool checkLightUp3Bad() {
    if (shinjitsuStat == SHINJITSU_STAT_MANPUKU) {
      setShStat(SH_STAT_HAND_OK);
      return false;
    }
    lightOff(3);
    setShinjitsuStat(SHINJITSU_STAT_MOGUMOGU);
    setShStat(SH_STAT_HAND_BAD);
    playSE(SoundMaster::SE_Horror);
    toGameOver(BITTEN, 1.5);
    return true;
  }

  // ---- The lights ----

  rt::Clip& filter(int stop) { return part("kurayami" + std::to_string(stop)); }
  void lightUp(int stop, Then then) { animatePose(filter(stop), "FRAME_ON", std::move(then)); }
  void lightOff(int stop) {
    filter(stop).gotoAndStop("FRAME_OFF");
    filter(stop).part("_in").gotoAndStop(1);
  }
  void lightsOut(int stop, ShStat walk) {
    lightOff(stop);
    setShStat(walk);
  }

  rt::Clip& damashie = part("damashie_mc");
  rt::Clip& pictFruitAfter = part("pict_fruit_after");

  // STOPn and TENKENn share a clip, held at rest for the one and played for the other. The state
  // fields are declared further down and are not yet initialised while this table is built, so its
  // callbacks must not run during construction.
  const Actor<ShStat> hero{
      *this,
      {{SH_STAT_TOUJOU, Look::animated("sh_toujou", [this] { arrive(SH_STAT_STOP1); })},
       {SH_STAT_STOP1, Look::atRest("sh_tenken1")},
       {SH_STAT_STOP2, Look::atRest("sh_tenken2")},
       {SH_STAT_STOP3, Look::atRest("sh_tenken3")},
       {SH_STAT_TENKEN1, Look::animated("sh_tenken1", [this] { lightUp1(); })},
       // Its end is reached only by the second, startled look.
       {SH_STAT_TENKEN2, Look::animated("sh_tenken2", [this] { startled(); })},
       {SH_STAT_TENKEN3, Look::animated("sh_tenken3")},
       {SH_STAT_TO2, Look::animated("sh_to2", [this] { arrive(SH_STAT_STOP2); })},
       {SH_STAT_TO3, Look::animated("sh_to3", [this] { arrive(SH_STAT_STOP3); })},
       {SH_STAT_EXIT, Look::animated("sh_exit", [this] { toClear(0); })},
       {SH_STAT_SAKEBI_BAD, Look::animated("sh_sakebi_bad")},
       {SH_STAT_ASERI_BAD, Look::animated("sh_aseri_bad")},
       {SH_STAT_HAND_BAD, Look::animated("sh_hand_bad")},
       {SH_STAT_HAND_OK, Look::animated("sh_hand_ok", [this] { setShStat(SH_STAT_EXIT); })}}};
  const Actor<MouseStat> mouse{*this,
                               {{MOUSE_STAT_HIDE, Look::none()},
                                {MOUSE_STAT_BAD, Look::animated("mouse_tsubo", [this] { mouseOut(); })},
                                {MOUSE_STAT_NIGE, Look::animated("mouse_nige", [this] {
                                   setSusumuBtnStat(true);
                                   part("pict_cat_after").stop();
                                 })}}};
  const Actor<IchigoStat> strawberry{
      *this,
      {{ICHIGO_STAT_DEFAULT, Look::none()},
       {ICHIGO_STAT_FALL1, Look::animated("ichigo_fall1", [this] { setIchigoStat(ICHIGO_STAT_HIDE); })},
       {ICHIGO_STAT_HIDE, Look::none()},
       {ICHIGO_STAT_FALL2, Look::animated("ichigo_fall2", [this] { ichigoLanded = true; })},
       {ICHIGO_STAT_GET, Look::none()}}};

  ShStat shStat = SH_STAT_TOUJOU;
  bool susumuBtnOn = true;
  int damashieRotateNo = 2;
  bool damashieRotatingFlg = false;
  PictPos pictPosCat = PICT_POS_NG, pictPosFruit = PICT_POS_NG;
  IchigoStat ichigoStat = ICHIGO_STAT_DEFAULT;
  bool ichigoLanded = false;
  ShinjitsuStat shinjitsuStat = SHINJITSU_STAT_DEFAULT;
  bool mouseClearFlg = false;
};

// Initialising this constant registers the class, so no other code has to name it. The number
// matches the one the constructor gives to PuzzleStage.
const auto registered = StageRegistry::add<VorloStage23>(23);

}  // namespace
}  // namespace vorlo
