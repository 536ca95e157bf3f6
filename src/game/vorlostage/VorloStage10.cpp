/*
 * Runs a puzzle stage as a state machine: shStat says what the hero is doing, and setShStat
 * changes it together with the clip that shows it. Taps and drops are taken in his idle states and
 * mostly start an animation, whose end, set in the hero table, leads to the next state, back to
 * idle or into an ending. During the rescue, cues from the clips drive the bullies, the catch and
 * the turtle. Busy stretches lock the view and hide the go button, so the way back to idle has to
 * undo both.
 */
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/Main.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The turtle rescue. Bullies torment a turtle on the beach while the hero fishes on the quay. Going over to
/// help gets him bullied too, unless he brings a catch big enough to scare them off, and that takes a chain
/// of baits that begins with the small fish the turtle coughs up.
class VorloStage10 final : public PuzzleStage {
 public:
  // The gameOver lists follow the order of BadEnding, whose values go to toGameOver:
  // ROBBED_OF_BREAM is 3 and belongs to {0, 3}. A new ending goes in at the same place in both.
  VorloStage10(Main& main, GameScene& scene)
      : PuzzleStage(
            main, scene, 10,
            {.gameOver = {{0}, {1}, {0, 2}, {0, 3}, {0, 4}, {5}}, .clear = {{6, 7}}, .lockScrolling = true}) {
    initItem("WAKAME");
    initItem("KOZAKANA");
    ANSWER_CUE(call_ShTsuriOomono2_move);
    ANSWER_CUE(call_attackTakeo);
    ANSWER_CUE(call_attackUmeo);
    ANSWER_CUE(call_attackMatsuo);
    ANSWER_CUE(call_endTasukeOomono);
    ANSWER_CUE(call_shFurikaeru);
    ANSWER_CUE(call_kamePickupSakana);
    ANSWER_QUESTION(robbedOfSaury);
    ANSWER_QUESTION(robbedOfBream);
    ANSWER_QUESTION(robbedOfSmallFish);
  }

 private:
  // These are positions handed to scene.moveStage and compared with scene.stageMoveNo, so the
  // numbers matter.
  enum Screen { QUAY = -1, BEACH };
  enum BadEnding { BULLIED, SEAWEED, ROBBED_OF_SAURY, ROBBED_OF_BREAM, ROBBED_OF_SMALL_FISH, PULLED_IN };
  // The code goes by the names, so the gaps do no harm. A new state needs a line in the hero
  // table, and a place in isIdle if the hero waits in it.
  enum ShStat {
    SH_STAT_DEFAULT = 0,
    SH_STAT_SAKANA1 = 1,
    SH_STAT_SAKANA2 = 2,
    SH_STAT_WAKAME = 3,
    SH_STAT_WAKAME_BAD = 5,
    SH_STAT_TASUKE_DEFAULT = 6,
    SH_STAT_TASUKE_SAKANA1 = 7,
    SH_STAT_TASUKE_SAKANA2 = 8,
    SH_STAT_IJIMERARE_DEFAULT = 9,
    SH_STAT_TSURI_OOMONO = 13,
    SH_STAT_TSURI_OOMONO_STOP = 14,
    SH_STAT_TSURI_OOMONO_RUN = 15,
    SH_STAT_TASUKE_OOMONO = 16,
    SH_STAT_CLEAR = 17,
    SH_STAT_TSURI_WAKAME = 18,
    SH_STAT_TSURI_SAKANA1 = 19,
    SH_STAT_TSURI_SAKANA2 = 20,
    SH_STAT_TSURI_SAKANA3 = 21,
    SH_STAT_TSURI_SAKANA4 = 22,
    SH_STAT_KOZAKANA = 23,
    SH_STAT_TASUKE_KOZAKANA = 24,
    SH_STAT_TSURI_BOZE = 25,
  };
  enum KameStat { KAME_STAT_DEFAULT, KAME_STAT_SHOUTAI, KAME_STAT_GOHOME };
  enum BullyStat { BULLY_STAT_DEFAULT, BULLY_STAT_NIGERU };

  void start() override {
    myClickManager.addEventListener(start_btn, [this] { event_start_btn(); });
    onTap(kame, [this] { event_kame(); });
    onTap(kozakana, [this] { event_pickUp("KOZAKANA", kozakana); });
    onTap(wakame, [this] { event_pickUp("WAKAME", wakame); });
    onTap(part("tsuri_board"), [this] { event_tsuri_board(); });

    hideParts(*this, {"kozakana", "wakame", "sakana_oomono", "sh_ijimerare_sakana"});
    setShStat(SH_STAT_DEFAULT);
    for (const Actor<BullyStat>* bully : {&matsuo, &takeo, &umeo}) bully->show(BULLY_STAT_DEFAULT);
    turtle.show(KAME_STAT_DEFAULT);

    // A second on the bullies, then over to the hero.
    startFrameCounter._start(Main::DEFALT_FPS, [this] {
      scene.moveStage(QUAY);
      scene.unlockStageMove();
    });
    // Held until the counter's callback has moved the view to the quay.
    scene.lockStageMove();
  }

  void step() override { startFrameCounter.play_loop(); }

  // An idle state is not enough: during the opening the hero already stands in SH_STAT_DEFAULT,
  // and only the running counter keeps taps out.
  bool canAct() const { return !isEnding() && !startFrameCounter.isActive() && isIdle(shStat); }

  // ---- Taps ----

  void event_kame() {
    if (!canAct()) return;
    animate(kame);
    // The turtle moves on each accepted tap, but the water spills on the first alone, so the small
    // fish is brought out just once.
    if (kameTapFlg) return;
    kameTapFlg = true;
    animate(part("mizu_kobore"), [this] { endMizuKobore(); });
  }

  void endMizuKobore() {
    if (!itemGetFlgs["KOZAKANA"]) kozakana.show();
  }

  void event_pickUp(const std::string& id, rt::Clip& prop) {
    // The prop stays in view when pickUp refuses, and pickUp is not even tried while the hero is
    // busy.
    if (canAct() && pickUp(id)) prop.hide();
  }

  // Each cast uses up what he holds. SH_STAT_KOZAKANA leads to SH_STAT_SAKANA1, the next cast to
  // SH_STAT_SAKANA2, and the one after, by way of SH_STAT_TSURI_OOMONO, to
  // SH_STAT_TSURI_OOMONO_STOP. Casting once more from there ends in PULLED_IN.
  void event_tsuri_board() {
    if (!canAct()) return;
    switch (shStat) {
      // setShStat raises wakametsuriFlg on the first cast without bait, so the seaweed comes up
      // once and later casts bring nothing.
      case SH_STAT_DEFAULT: setShStat(wakametsuriFlg ? SH_STAT_TSURI_BOZE : SH_STAT_TSURI_WAKAME); break;
      case SH_STAT_KOZAKANA: setShStat(SH_STAT_TSURI_SAKANA1); break;
      case SH_STAT_SAKANA1: setShStat(SH_STAT_TSURI_SAKANA2); break;
      case SH_STAT_SAKANA2: setShStat(SH_STAT_TSURI_SAKANA3); break;
      case SH_STAT_TSURI_OOMONO_STOP: setShStat(SH_STAT_TSURI_SAKANA4); break;
      // Leaves before holdStill: with no animation started, nothing would give the view and the
      // button back.
      default: return;
    }
    holdStill();
  }

  void event_start_btn() {
    if (!canAct() || scene.stageMoveNo() != QUAY) return;
    switch (shStat) {
      case SH_STAT_DEFAULT: setShStat(SH_STAT_TASUKE_DEFAULT); break;
      case SH_STAT_KOZAKANA: setShStat(SH_STAT_TASUKE_KOZAKANA); break;
      case SH_STAT_SAKANA1: setShStat(SH_STAT_TASUKE_SAKANA1); break;
      case SH_STAT_SAKANA2: setShStat(SH_STAT_TASUKE_SAKANA2); break;
      // The only way to the clear; the other four cases all end in getBullied.
      case SH_STAT_TSURI_OOMONO_STOP: setShStat(SH_STAT_TSURI_OOMONO_RUN); break;
      default: return;
    }
    holdStill();
  }

  /// While the hero is busy, the view stays where it is and the go button is put away.
  void holdStill() {
    // The button returns with the next idle state, but the view needs an unlock of its own, as in
    // backToIdle. A busy state must therefore end in both or in an ending.
    scene.lockStageMove();
    start_btn.hide();
  }

  // ---- Drops ----

  bool takeDrop(const Drop& drop) override {
    // Only onto the hero as the player sees him: a drop while the view slides off, or through the strip of
    // the quay that a wide screen shows beside the beach, would leave him stuck with it on the wrong screen.
    if (!drop.on(part("itemUse_area1")) || scene.stageMoveNo() != QUAY) return false;
    if (drop.of("KOZAKANA")) {
      if (shStat != SH_STAT_DEFAULT) return false;
      setShStat(SH_STAT_KOZAKANA);
      // He is idle with the fish in hand, so the button stays and he may still go and help. Only
      // the view is locked, until the next cast ends in backToIdle.
      scene.lockStageMove();
      return true;
    }
    // Seaweed is refused in SH_STAT_KOZAKANA and SH_STAT_TSURI_OOMONO_STOP, though he is idle in
    // both.
    if (!drop.of("WAKAME") ||
        (shStat != SH_STAT_DEFAULT && shStat != SH_STAT_SAKANA1 && shStat != SH_STAT_SAKANA2)) {
      return false;
    }
    setShStat(SH_STAT_WAKAME);
    holdStill();
    playSE(SoundMaster::SE_Aseri);
    return true;
  }

  // ---- Fishing ----

  void fishedUpSeaweed() {
    setShStat(SH_STAT_DEFAULT);
    wakame.show();
    scene.unlockStageMove();
  }

  void backToIdle(ShStat stat) {
    setShStat(stat);
    scene.unlockStageMove();
  }

  void woreSeaweed() {
    setShStat(SH_STAT_WAKAME_BAD);
    toGameOver(SEAWEED, 1.5);
  }

  // ---- Going to help ----

  /// Over on the beach, the bully who fancies the hero's catch takes it.
  void getBullied(rt::Clip* taker, std::string_view label, BadEnding ending) {
    scene.moveStage(BEACH);
    if (taker) taker->gotoAndStop(label);
    // Must come before setShStat, which shows the clip that asks the robbedOf questions; asked
    // earlier, they would still answer for BULLIED.
    bulliedFor = ending;
    setShStat(SH_STAT_IJIMERARE_DEFAULT);
    toGameOver(ending, 2);
  }

  // The bullied hero's clip asks what was taken from him, to show how he takes it.
  bool robbedOfSaury() const { return bulliedFor == ROBBED_OF_SAURY; }
  // After plain BULLIED, all three questions answer no.
  bool robbedOfBream() const { return bulliedFor == ROBBED_OF_BREAM; }
  bool robbedOfSmallFish() const { return bulliedFor == ROBBED_OF_SMALL_FISH; }

  // ---- The rescue ----

  void call_ShTsuriOomono2_move() { scene.moveStage(BEACH); }
  void call_attackTakeo() { knockAway(takeo); }
  void call_attackUmeo() { knockAway(umeo); }
  void call_attackMatsuo() { knockAway(matsuo); }

  void knockAway(const Actor<BullyStat>& bully) {
    playSE(SoundMaster::SE_Kick);
    bully.show(BULLY_STAT_NIGERU);
  }

  // SH_STAT_TASUKE_OOMONO has no callback in the hero table, so the rescue goes on only when its
  // clip sends this cue.
  void call_endTasukeOomono() {
    sakana_oomono.show();
    setShStat(SH_STAT_CLEAR);
    // From here the turtle's own table carries on: KAME_STAT_SHOUTAI, KAME_STAT_GOHOME, then
    // toClear.
    turtle.show(KAME_STAT_SHOUTAI);
  }

  void call_shFurikaeru() { part("sh_clear").gotoAndStop(2); }
  void call_kamePickupSakana() { sakana_oomono.hide(); }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    hero.show(stat);
    // Shown here but never hidden here: a change to a busy state from a tap or drop needs
    // holdStill as well.
    if (isIdle(stat)) start_btn.show();
    // A relative move, so entering this state twice would shift the turtle by 100 each way.
    // getBullied is the one way in, and an ending follows.
    if (stat == SH_STAT_IJIMERARE_DEFAULT) kame.moveBy(-50, -50);
    if (stat == SH_STAT_TSURI_WAKAME) wakametsuriFlg = true;
  }

  /// Where the hero waits for the player, with the go button beside him.
  static bool isIdle(ShStat stat) {
    // Both event_tsuri_board and event_start_btn have a case for each of these; a state added here
    // without one would ignore that tap.
    switch (stat) {
      case SH_STAT_DEFAULT:
      case SH_STAT_SAKANA1:
      case SH_STAT_SAKANA2:
      case SH_STAT_TSURI_OOMONO_STOP:
      case SH_STAT_KOZAKANA: return true;
      default: return false;
    }
  }

  // The callbacks run when an animation ends, long after construction, so they may use members
  // declared further down. SH_STAT_IJIMERARE_DEFAULT needs none, as getBullied has already called
  // toGameOver.
  const Actor<ShStat> hero{
      *this,
      {
          {SH_STAT_DEFAULT, Look::still("sh_default")},
          {SH_STAT_SAKANA1, Look::still("sh_sakana1")},
          {SH_STAT_SAKANA2, Look::still("sh_sakana2")},
          {SH_STAT_KOZAKANA, Look::still("sh_kozakana")},
          {SH_STAT_TSURI_OOMONO_STOP, Look::still("sh_tsuri_oomono_stop")},
          {SH_STAT_TSURI_WAKAME, Look::animated("sh_tsuri_wakame", [this] { fishedUpSeaweed(); })},
          {SH_STAT_TSURI_BOZE, Look::animated("sh_tsuri_boze", [this] { backToIdle(SH_STAT_DEFAULT); })},
          {SH_STAT_TSURI_SAKANA1,
           Look::animated("sh_tsuri_sakana1", [this] { backToIdle(SH_STAT_SAKANA1); })},
          {SH_STAT_TSURI_SAKANA2,
           Look::animated("sh_tsuri_sakana2", [this] { backToIdle(SH_STAT_SAKANA2); })},
          {SH_STAT_TSURI_SAKANA3,
           Look::animated("sh_tsuri_sakana3", [this] { setShStat(SH_STAT_TSURI_OOMONO); })},
          {SH_STAT_TSURI_OOMONO,
           Look::animated("sh_tsuri_oomono", [this] { backToIdle(SH_STAT_TSURI_OOMONO_STOP); })},
          {SH_STAT_TSURI_SAKANA4, Look::animated("sh_tsuri_sakana4", [this] { toGameOver(PULLED_IN); })},
          {SH_STAT_WAKAME, Look::animated("sh_wakame", [this] { woreSeaweed(); })},
          {SH_STAT_WAKAME_BAD, Look::animated("sh_wakame_bad", [this] { playSE(SoundMaster::SE_Boke); })},
          {SH_STAT_TASUKE_DEFAULT,
           Look::animated("sh_tasuke_default", [this] { getBullied(nullptr, "", BULLIED); })},
          {SH_STAT_TASUKE_SAKANA1,
           Look::animated("sh_tasuke_sakana1",
                          [this] { getBullied(&part("matsuo"), "FRAME_SAKANA1", ROBBED_OF_SAURY); })},
          {SH_STAT_TASUKE_SAKANA2,
           Look::animated("sh_tasuke_sakana2",
                          [this] { getBullied(&part("takeo"), "FRAME_SAKANA2", ROBBED_OF_BREAM); })},
          {SH_STAT_TASUKE_KOZAKANA,
           Look::animated("sh_tasuke_kozakana",
                          [this] { getBullied(&part("umeo"), "FRAME_KOZAKANA", ROBBED_OF_SMALL_FISH); })},
          {SH_STAT_IJIMERARE_DEFAULT, Look::animated("sh_ijimerare_default")},
          {SH_STAT_TSURI_OOMONO_RUN,
           Look::animated("sh_tsuri_oomono_run", [this] { setShStat(SH_STAT_TASUKE_OOMONO); })},
          {SH_STAT_TASUKE_OOMONO, Look::animated("sh_tasuke_oomono")},
          {SH_STAT_CLEAR, Look::still("sh_clear")},
      }};
  // The first callback names turtle inside its own initializer, which works because it runs only
  // once the finished object is shown.
  const Actor<KameStat> turtle{
      *this,
      {{KAME_STAT_DEFAULT, Look::still("kame")},
       {KAME_STAT_SHOUTAI, Look::animated("kame_shoutai", [this] { turtle.show(KAME_STAT_GOHOME); })},
       {KAME_STAT_GOHOME, Look::animated("kame_gohome", [this] { toClear(0); })}}};
  // Static, as it runs while the members are still being initialized and needs only its arguments.
  // The name "takeo" gives the clips "takeo" and "takeo_nigeru".
  static Actor<BullyStat> bully(rt::Container& owner, const std::string& name) {
    return {owner,
            {{BULLY_STAT_DEFAULT, Look::still(name)}, {BULLY_STAT_NIGERU, Look::animated(name + "_nigeru")}}};
  }
  const Actor<BullyStat> matsuo = bully(*this, "matsuo");
  const Actor<BullyStat> takeo = bully(*this, "takeo");
  const Actor<BullyStat> umeo = bully(*this, "umeo");

  rt::Clip& start_btn = part("start_btn");
  rt::Clip& kame = part("kame");
  rt::Clip& kozakana = part("kozakana");
  rt::Clip& wakame = part("wakame");
  rt::Clip& sakana_oomono = part("sakana_oomono");

  FrameCounter startFrameCounter;
  // Written by setShStat alone, which keeps it in step with the clip on show.
  ShStat shStat = SH_STAT_DEFAULT;
  bool kameTapFlg = false;
  bool wakametsuriFlg = false;
  BadEnding bulliedFor = BULLIED;
};

const auto registered = StageRegistry::add<VorloStage10>(10);

}  // namespace
}  // namespace vorlo
