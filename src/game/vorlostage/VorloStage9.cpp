/*
 * Runs a room to be searched and the showdown that begins when the right door is opened. During
 * the search taps pass through canTap(), beans reach the hero by way of the item bar, and
 * shMameCnt and shStat record what he holds. Opening that door shuts off those taps; from then on
 * cues and callbacks from the clips move the hero and the demon through their states. What the
 * hero holds when the door stands open picks one of four courses, three of them lost and one won.
 */
#include <utility>

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/BeanPlant.h"
#include "game/vorlostage/Door.h"
#include "game/vorlostage/PuzzleStage.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

/// Bean throwing. A demon is knocking, and only all ten of the beans hidden in the room will drive him off.
class VorloStage9 final : public PuzzleStage {
 public:
  VorloStage9(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 9, {.gameOver = {{0}, {1}, {2}}, .clear = {{3}}, .lockScrolling = true}) {
    for (const char* id : {"MAME", "WARANATTO", "MASU", "GOLDMASU"}) initItem(id);
    answerRoom();
    answerShowdown();
  }

 private:
  static constexpr int MAME_NUM = 10;
  // A losing throw has nine beans at most, so two handfuls are enough for it.
  static constexpr int HANDFUL = 5;

  enum BadEnding { NO_BEANS, TOO_FEW_BEANS, NATTO };
  // The startled states lie between sitting and acting: call_rightDoorOpened() leads into them,
  // and call_endShBikkuri() or oniEntered() leads out.
  enum ShStat {
    SH_STAT_SIT,       // with the empty box
    SH_STAT_SIT_MAME,  // with one to nine beans
    SH_STAT_SIT_BAD,   // cowering
    SH_STAT_ATTACK1,   // throwing too few
    SH_STAT_ATTACK2,   // throwing all ten
    SH_STAT_ATTACK_NATTO,
    SH_STAT_SIT_NATTO,
    SH_STAT_BIKKURI_MASU,  // startled, by what he holds
    SH_STAT_BIKKURI_NATTO,
    SH_STAT_BIKKURI_GOLD,
    SH_STAT_BIKKURI_SIT,
    SH_STAT_SIT_GOLD,
  };
  enum OniStat {
    ONI_STAT_STANDBY,
    ONI_STAT_ENTER,
    ONI_STAT_IKARI,     // raging at the beans
    ONI_STAT_KNOCKING,  // at a hero with none
    ONI_STAT_DAMAGE,
    ONI_STAT_BACK,
    ONI_STAT_BACK2
  };
  /// Of the sliding doors. Only the demon's door has a final closing.
  enum Opening { OPENING, OPENED, CLOSING, CLOSED, CLOSING_END };
  enum ChabudaiMoveStat { CHABUDAI_MOVE_STAT_STANDBY, CHABUDAI_MOVE_STAT_START, CHABUDAI_MOVE_STAT_END };

  void start() override {
    listenToFurniture();
    listenToBeans();
    setDoorRightStat(CLOSED);
    setShStat(SH_STAT_SIT);
    setOniStat(ONI_STAT_STANDBY);
    // Calls the setter and not event_reizouDoor(), so the door starts shut without a sound.
    setReizouDoorOpen(false);
    animate(part("amatsubu1"));
    hato_tap.hide();
  }

  void step() override { plant_.play_loop(); }

  // ---- What the player does ----

  bool canTap() const {
    // The right door leaves CLOSED when the demon is let in, which also keeps the room out of
    // reach during the showdown. The left door and the table refuse taps only while they move.
    // Their clips have to report the end of the move, or the taps would stay refused.
    return doorRightStat == CLOSED && (doorLeftStat == CLOSED || doorLeftStat == OPENED) &&
           chabudaiMoveStat != CHABUDAI_MOVE_STAT_START;
  }

  void listenToFurniture() {
    // Passed on as a function, so the test is made with the states at the time of the tap.
    const auto idle = [this] { return canTap(); };
    onTapWhile(door_right, idle, [this] { setDoorRightStat(OPENING); });
    // This clip stands in for the right door while that is closed and hidden, so it gets the same
    // answer.
    onTapWhile(door_dondon, idle, [this] { setDoorRightStat(OPENING); });
    // canTap() lets the tap through only when the door is at rest, so a state other than CLOSED
    // means OPENED here.
    onTapWhile(door_left, idle, [this] { setDoorLeftStat(doorLeftStat == CLOSED ? OPENING : CLOSING); });
    onTapWhile(part("clock_tap"), idle, [this] { event_clock_tap(); });
    onTapWhile(part("chabudai"), idle, [this] { event_chabudai(); });
    onTapWhile(tatami_mc, idle, [this] { event_tatami(); });
    onTapWhile(part("calender_page1"), idle, [this] { animate(part("calender_page1")); });
    onTapWhile(reitouDoor, idle, [this] { reitouDoor.gotoAndStop(reitouDoor.currentFrame() == 1 ? 2 : 1); });
    onTapWhile(reizouDoor, idle, [this] { event_reizouDoor(); });
    onTapWhile(waranatto, idle, [this] {
      if (pickUp("WARANATTO")) waranatto.hide();
    });
    for (int number = 2; number <= BeanPlant::TOP_DAN; ++number) {
      // Each listener keeps its own copy of the number; a reference would point at a loop variable
      // that is gone by the time of the tap.
      onTapWhile(plant_.dan(number), idle, [this, number] { plant_.slide(number); });
    }
  }

  void listenToBeans() {
    const auto idle = [this] { return canTap(); };
    for (const char* name : {"mame0", "mame2", "mame_fall_mc"}) {
      onTapWhile(part(name), idle, [this, name] { pickUpBean(name); });
    }
    onTapWhile(part("mame1"), idle, [this] {
      // Moving the table is not enough: the bean can be had only once the move is over.
      if (chabudaiMoveStat == CHABUDAI_MOVE_STAT_END) pickUpBean("mame1");
    });
    onTapWhile(part("mame3"), idle, [this] {
      // Remembered for tatamiClosed(), which hides the ninja only when this bean has been taken.
      if (pickUpBean("mame3")) tatamiMameGetFlg = true;
    });
    onTapWhile(part("mame4"), idle, [this] {
      // Needs the clip's report that the calendar has reached its second page. The bean changes
      // its frame here, where most others are hidden.
      if (calenderPage2 && pickUp("MAME")) part("mame4").gotoAndStop(2);
    });
    onTapWhile(part("tsubo"), idle, [this] {
      if (pickUp("MAME")) plant_.harvest();
    });
    onTapWhile(hato_tap, idle, [this] { event_hato_tap(); });
  }

  bool pickUpBean(std::string_view name) {
    // The bean is hidden only after the item bar has taken it, so a refusal leaves it where it
    // was.
    if (!pickUp("MAME")) return false;
    part(name).hide();
    return true;
  }

  // The face's last frame is never shown: the hour comes round in its place.
  void event_clock_tap() {
    rt::Clip& face = part("clock_mc.mojiban_mc");
    // Frames count from 1. On a face of 13 frames, a tap at 11 shows 12, and the next tap shows 1
    // and strikes.
    const int next = face.currentFrame() + 1;
    const bool strikes = next >= face.totalFrames();
    face.gotoAndStop(strikes ? 1 : next);
    playSE(SoundMaster::SE_Kachi);
    if (!strikes) return;
    animate(part("clock_mc.hato"));
    playSE(SoundMaster::SE_Hatodokei);
  }

  void event_hato_tap() {
    // The cue call_startHatoTap can bring the tap area back, so hiding that area would not be
    // enough: the flag keeps this bean from being taken twice. It is set after pickUp() agrees, so
    // a refused bean can be tried again.
    if (hatoTapFlg || !pickUp("MAME")) return;
    hatoTapFlg = true;
    part("clock_mc.hato._in").gotoAndStop(2);
  }

  void event_chabudai() {
    // The table goes one way. Nothing leads back to STANDBY, so later taps stop here.
    if (chabudaiMoveStat != CHABUDAI_MOVE_STAT_STANDBY) return;
    chabudaiMoveStat = CHABUDAI_MOVE_STAT_START;
    animate(part("chabudai"), [this] { chabudaiMoveStat = CHABUDAI_MOVE_STAT_END; });
  }

  // A tap while the mat moves does nothing.
  void event_tatami() {
    if (!tatami.isMoving()) tatami.toggle();
  }

  void event_reizouDoor() {
    // Read before the door changes: frame 1 is shut and frame 2 is open.
    const bool opens = reizouDoor.currentFrame() == 1;
    setReizouDoorOpen(opens);
    playSE(opens ? SoundMaster::SE_ReizoukoOpen : SoundMaster::SE_ReizoukoClose);
  }

  bool takeDrop(const Drop& drop) override {
    if (scene.stageMoveNo() != 0 || !drop.on(sh_sit)) return false;
    if (drop.of("MAME")) return giveBean();
    if (drop.of("WARANATTO")) return giveNatto();
    return (drop.of("MASU") || drop.of("GOLDMASU")) && giveBoxBack();
  }

  // This also keeps the count from passing ten: the tenth bean moves him to SH_STAT_SIT_GOLD, in
  // which giveBean() refuses.
  bool boxHasRoom() const { return shStat == SH_STAT_SIT || shStat == SH_STAT_SIT_MAME; }

  void sitWithBox() {
    // Works the state out from the count alone: 0 is the empty box, 7 a box with beans, 10 the
    // golden one. giveBoxBack() depends on this, because shStat has said only SH_STAT_SIT_NATTO in
    // the meantime.
    setShStat(shMameCnt == 0 ? SH_STAT_SIT : shMameCnt < MAME_NUM ? SH_STAT_SIT_MAME : SH_STAT_SIT_GOLD);
  }

  bool giveBean() {
    if (!boxHasRoom()) return false;
    ++shMameCnt;
    sitWithBox();
    // Sounds on the tenth bean alone; a golden box that is handed back goes through giveBoxBack()
    // and stays silent.
    if (shStat == SH_STAT_SIT_GOLD) playSE(SoundMaster::SE_Shine3);
    return true;
  }

  // He has one free hand, so the box and the natto trade places through the item bar.
  bool giveNatto() {
    if (!boxHasRoom() && shStat != SH_STAT_SIT_GOLD) return false;
    // The item's name depends on the state, so the box goes to the bar before setShStat() changes
    // it. shMameCnt is left alone, and the beans are still in the box when it comes back.
    if (!pickUp(boxHasRoom() ? "MASU" : "GOLDMASU")) return false;
    setShStat(SH_STAT_SIT_NATTO);
    return true;
  }

  bool giveBoxBack() {
    // The natto has to get into the bar before the box is taken back. If it is refused, nothing
    // has changed.
    if (shStat == SH_STAT_SIT_NATTO && !pickUp("WARANATTO")) return false;
    sitWithBox();
    return true;
  }

  // ---- What the clips report ----

  void answerRoom() {
    answer("call_rightDoorClosed", [this] { setDoorRightStat(CLOSED); });
    answer("call_leftDoorOpened", [this] { setDoorLeftStat(OPENED); });
    answer("call_leftDoorClosed", [this] { setDoorLeftStat(CLOSED); });
    answer("call_calenderToPage2", [this] { calenderPage2 = true; });
    answer("call_mameFalled", [this] { mameFalled = true; });
    answer("call_startHatoTap", [this] { hato_tap.show(); });
    answer("call_endHatoTap", [this] { hato_tap.hide(); });
    answer("checkHitAmatsubuAndTsubo", [this] { plant_.checkHitAmatsubuAndTsubo(); });
  }

  void answerShowdown() {
    ANSWER_CUE(call_rightDoorOpened);
    ANSWER_CUE(call_endShBikkuri);
    ANSWER_CUE(fillHandfuls);
    ANSWER_CUE(skipSecondHandful);
    ANSWER_CUE(call_endShAttack1);
    answer("call_hitOniAttack1", [this] { setOniStat(ONI_STAT_DAMAGE); });
    answer("catchNatto", [this] { animate(part("oni_enter._in")); });
    answer("call_goldAttack1", [this] { setOniStat(ONI_STAT_DAMAGE); });
    answer("call_goldAttack3", [this] { setOniStat(ONI_STAT_BACK); });
  }

  void call_rightDoorOpened() {
    setDoorRightStat(OPENED);
    // Each of these tests leads to a startled state that no later test matches, so at most one of
    // them acts.
    if (shStat == SH_STAT_SIT) setShStat(SH_STAT_BIKKURI_SIT);
    if (shStat == SH_STAT_SIT_MAME) setShStat(SH_STAT_BIKKURI_MASU);
    if (shStat == SH_STAT_SIT_GOLD) setShStat(SH_STAT_BIKKURI_GOLD);
    if (shStat == SH_STAT_SIT_NATTO) {
      setShStat(SH_STAT_BIKKURI_NATTO);
      // Called ahead of the throw. setShStat() has no check for an ending in this class, so
      // call_endShBikkuri() can still move him on to SH_STAT_ATTACK_NATTO.
      toGameOver(NATTO, 4.5);
    }
    setOniStat(ONI_STAT_ENTER);
  }

  void call_endShBikkuri() {
    // SH_STAT_BIKKURI_SIT has no line here: with nothing to throw he stays startled, and
    // oniEntered() recognises him by that.
    if (shStat == SH_STAT_BIKKURI_MASU) setShStat(SH_STAT_ATTACK1);
    if (shStat == SH_STAT_BIKKURI_GOLD) setShStat(SH_STAT_ATTACK2);
    if (shStat == SH_STAT_BIKKURI_NATTO) setShStat(SH_STAT_ATTACK_NATTO);
  }

  // A hero with anything to throw is throwing it by now.
  void oniEntered() {
    if (shStat != SH_STAT_BIKKURI_SIT) return;
    toGameOver(NO_BEANS, 1);
    setShStat(SH_STAT_SIT_BAD);
    setOniStat(ONI_STAT_KNOCKING);
  }

  void fillHandfuls() {
    for (int bean = 0; bean < shMameCnt; ++bean) {
      // The numbers run on across the two hands: with 7 beans, mame0 to mame4 show in attack1, and
      // mame5 and mame6 in attack2.
      sh_attack1.part(bean < HANDFUL ? "attack1" : "attack2").part("mame" + std::to_string(bean)).show();
    }
  }

  void skipSecondHandful() {
    if (shMameCnt < HANDFUL) sh_attack1.gotoAndPlay("FRAME_BAD");
  }

  void call_endShAttack1() {
    // The losing throw is settled here, after the beans have flown, and not when the door opens as
    // with the natto.
    toGameOver(TOO_FEW_BEANS, 1);
    setOniStat(ONI_STAT_IKARI);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    // The bubble goes too, so a count of missing beans does not linger in a state that has none to
    // show.
    hideParts(*this, {"sh_sit", "sh_attack1", "sh_attack2", "sh_attack_natto", "fukidashi"});
    switch (stat) {
      case SH_STAT_SIT: return pose(sh_sit, "FRAME_SIT");
      case SH_STAT_SIT_BAD: return pose(sh_sit, "FRAME_SIT_BAD");
      case SH_STAT_SIT_NATTO: return pose(sh_sit, "FRAME_SIT_NATTO");
      case SH_STAT_BIKKURI_SIT: return animatePose(sh_sit, "FRAME_SIT_BIKKURI");
      case SH_STAT_BIKKURI_MASU: return animatePose(sh_sit, "FRAME_SIT_BIKKURI_MASU");
      case SH_STAT_BIKKURI_NATTO: return animatePose(sh_sit, "FRAME_SIT_BIKKURI_NATTO");
      case SH_STAT_BIKKURI_GOLD: return animatePose(sh_sit, "FRAME_SIT_BIKKURI_GOLD");
      case SH_STAT_ATTACK1: return animate(sh_attack1);
      // The stage's one way to win. The clear is called when this clip is over, while the
      // call_goldAttack cues send the demon through damage and retreat.
      case SH_STAT_ATTACK2: return animate(part("sh_attack2"), [this] { toClear(0, 1); });
      case SH_STAT_ATTACK_NATTO: return animate(part("sh_attack_natto"));
      case SH_STAT_SIT_MAME:
        pose(sh_sit, "FRAME_SIT_MAME");
        // The frame runs one ahead of the count: 3 beans show frame 4, while the bubble reads 7,
        // the number still missing.
        sh_sit.part("masu_mc").gotoAndStop(shMameCnt + 1);
        textField("fukidashi._in.count_text").setText(std::to_string(MAME_NUM - shMameCnt));
        return animate(part("fukidashi"));
      case SH_STAT_SIT_GOLD: pose(sh_sit, "FRAME_SIT_GOLD"); return animate(sh_sit.part("goldmasu_mc"));
    }
  }

  void setOniStat(OniStat stat) {
    // The cat reacts to these two states and keeps its look in between.
    if (stat == ONI_STAT_ENTER) pose(part("cat"), "frightened");
    if (stat == ONI_STAT_BACK2) pose(part("cat"), "pleased");
    oni.show(stat);
  }

  // ---- The room ----

  void setDoorRightStat(Opening stat) {
    doorRightStat = stat;
    // The knocking is stopped for every state and started again below for CLOSED, the one state in
    // which door_right itself is hidden.
    door_dondon.hide();
    door_dondon.stop();
    door_right.setVisible(stat != CLOSED);
    if (stat == CLOSED) return animate(door_dondon);
    if (stat == OPENED) return door_right.gotoAndStop("FRAME_OPENED");
    door_right.gotoAndPlay(stat == OPENING ? "FRAME_OPENING" : "FRAME_CLOSING_END");
    // The two doors share one doorway.
    if (stat == OPENING && doorLeftStat != CLOSED) door_left.gotoAndPlay("FRAME_CLOSING_STRICT");
    playSE(stat == OPENING ? SoundMaster::SE_FusumaOpen : SoundMaster::SE_FusumaClose);
  }

  void setDoorLeftStat(Opening stat) {
    doorLeftStat = stat;
    // The door's clip reports this when it has come to its end by itself, so there is nothing left
    // to play.
    if (stat == CLOSED) return;
    if (stat == OPENED) return door_left.gotoAndStop("FRAME_OPENED");
    door_left.gotoAndPlay(stat == OPENING ? "FRAME_OPENING" : "FRAME_CLOSING");
    // exchange() gives back the old value, so the first slide of this door drops the bean and
    // later ones do not. The cue call_mameFalled sets the same flag.
    if (!std::exchange(mameFalled, true)) animate(part("mame_fall_mc"));
    playSE(stat == OPENING ? SoundMaster::SE_FusumaOpen : SoundMaster::SE_FusumaClose);
  }

  void tatamiClosed() {
    if (tatamiMameGetFlg) part("ninja_mc").hide();
  }

  void setReizouDoorOpen(bool open) {
    reizouDoor.gotoAndStop(open ? 2 : 1);
    // The second condition keeps the natto from showing again when the door is reopened after it
    // has been taken.
    waranatto.setVisible(open && !itemGetFlgs["WARANATTO"]);
  }

  rt::Clip& sh_sit = part("sh_sit");
  rt::Clip& sh_attack1 = part("sh_attack1");
  rt::Clip& door_right = part("door_right");
  rt::Clip& door_dondon = part("door_dondon");
  rt::Clip& door_left = part("door_left");
  rt::Clip& tatami_mc = part("tatami_mc");
  rt::Clip& reitouDoor = part("reitouDoor");
  rt::Clip& reizouDoor = part("reizouDoor");
  rt::Clip& waranatto = part("waranatto");
  rt::Clip& hato_tap = part("hato_tap");
  BeanPlant plant_{*this, soundMaster};
  // The retreat runs by itself: BACK leads to BACK2, and that to the final closing of the right
  // door. Raging and knocking are two poses of one clip and have no sequel.
  const Actor<OniStat> oni{
      *this,
      {{ONI_STAT_STANDBY, Look::still("oni_standby")},
       {ONI_STAT_ENTER, Look::animated("oni_enter", [this] { oniEntered(); })},
       {ONI_STAT_IKARI, Look::poseAnimated("oni_ikari", "raging")},
       {ONI_STAT_KNOCKING, Look::poseAnimated("oni_ikari", "knocking")},
       {ONI_STAT_DAMAGE, Look::animated("oni_damage")},
       {ONI_STAT_BACK, Look::animated("oni_back", [this] { setOniStat(ONI_STAT_BACK2); })},
       {ONI_STAT_BACK2, Look::animated("oni_back2", [this] { setDoorRightStat(CLOSING_END); })}}};
  Door tatami{tatami_mc, [this](Door::Stat stat) {
                if (stat == Door::CLOSED) tatamiClosed();
              }};

  // Beans in the box, from 0 to 10, wherever the box is at the time. Only giveBean() raises it.
  int shMameCnt = 0;
  ShStat shStat = SH_STAT_SIT;
  Opening doorRightStat = CLOSED, doorLeftStat = CLOSED;
  ChabudaiMoveStat chabudaiMoveStat = CHABUDAI_MOVE_STAT_STANDBY;
  bool mameFalled = false;
  bool hatoTapFlg = false;
  bool calenderPage2 = false;
  bool tatamiMameGetFlg = false;
};

const auto registered = StageRegistry::add<VorloStage9>(9);

}  // namespace
}  // namespace vorlo
