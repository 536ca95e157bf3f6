/*
 * Runs the stage as a chain of states advanced frame by frame from step(): the room waits, slides
 * down into place, and only then does the dream send its creatures on two timers. Taps chase
 * creatures away, while cues from the clips change the count, finish a flight or bring a bad end.
 * The good and the bad outcomes meet in endDream(), which stops both the sending and the counting.
 * What it is given to run next wakes the hero in the bedroom, where his new state earns its card
 * and the ending is called.
 */
#include <array>
#include <cmath>
#include <optional>

#include "game/vorlostage/PuzzleStage.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

/// Counting sheep. Ten over the fence put the hero to sleep; whatever else comes must be chased off first.
class VorloStage6 final : public PuzzleStage {
 public:
  // The cards go with the hero's end states, since two of them share an ending.
  VorloStage6(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 6, {.gameOver = {{}, {}}, .clear = {{}}}) {
    ANSWER_CUE(countup);
    ANSWER_CUE(countdown);
    ANSWER_CUE(hideCount);
    ANSWER_CUE(call_badYagi);
    ANSWER_CUE(call_badKenta);
    ANSWER_CUE(call_badDarkSheep);
    ANSWER_CUE(call_endNige);
    ANSWER_CUE(call_endNigeReturn);
    ANSWER_CUE(call_endShClear);
    ANSWER_CUE(call_ShFurimuki);
    // The constructor's body runs after the members below are initialised, so the resting heights
    // START_*_Y have been read before the room is lifted off them. Lifting it earlier would make
    // the raised place the resting one.
    raiseRoom(START_MOVE_Y);
  }

 private:
  static constexpr int SHEEP_CNT_MAX = 10;
  /// The sheep that runs back comes only while the count is between these.
  static constexpr int kReturnsFrom = 5, kReturnsUntil = 8;
  // The counters run from 0 up to and including these values, so a creature comes every 97 frames
  // and the returning sheep every 85, as long as nothing holds its lane up.
  static constexpr int DREAM_TOUJOU_FRAME_NUM = 96, DREAM_TOUJOU_FRAME_NUM_RETURN = 84;
  static constexpr int STAGEMOVE_CNT_MAX_STANDBY = 24, STAGEMOVE_CNT_MAX_MOVE = 24;
  // The slide has 24 steps of 100 / 24, about 4.17 each.
  static constexpr double START_MOVE_Y = 100, START_MOVE_DEF = START_MOVE_Y / STAGEMOVE_CNT_MAX_MOVE;

  enum BadEnding { WIDE_AWAKE, KICKED_OUT };
  enum StageMoveStat { STAGEMOVE_STAT_STANDBY, STAGEMOVE_STAT_MOVE, STAGEMOVE_STAT_STOP };
  enum DreamStat { DREAM_STAT_STANDBY, DREAM_STAT_PLAYING, DREAM_STAT_END };

  /// The hero in bed: his label, and the card that it earns.
  struct ShStat {
    std::string_view label;
    std::optional<int> card;
  };
  static constexpr ShStat SH_STAT_DEFAULT{"FRAME_DEFAULT", {}}, SH_STAT_CLEAR{"FRAME_CLEAR", 3},
      SH_STAT_BAD1{"FRAME_BAD1", 1}, SH_STAT_BAD2{"FRAME_BAD2", 0}, SH_STAT_BAD3{"FRAME_BAD3", 2};

  /// The hero in the dream.
  static constexpr std::string_view DREAM_SH_CLEAR = "FRAME_CLEAR", DREAM_SH_BAD_KENTA = "FRAME_BAD_KENTA",
                                    DREAM_SH_BAD_DARKSHEEP = "FRAME_BAD_DARKSHEEP",
                                    DREAM_SH_BAD_YAGI = "FRAME_BAD_YAGI";

  /// A creature of the dream: the clip in which it comes, and the one in which it runs away.
  struct Creature {
    std::string_view coming, fleeing;
  };
  static constexpr Creature SHEEP{"sheepDefault_mc", "sheepDefault_back_mc"},
      RETURNING_SHEEP{"sheepReturn_mc", "sheepReturn_back_mc"}, KENTA{"kenta_mc", "kenta_back_mc"},
      DARKSHEEP{"darkSheep_mc", "darkSheep_back_mc"}, YAGI{"yagi_mc", "yagi_back_mc"};
  // The order of the main lane, begun again after the twentieth entry. Thirteen entries are sheep,
  // and the tenth of them is the fourteenth entry, just before the two YAGI in a row.
  static constexpr std::array toujouArray{SHEEP, SHEEP, KENTA, SHEEP, SHEEP, DARKSHEEP, YAGI,
                                          SHEEP, SHEEP, KENTA, SHEEP, SHEEP, SHEEP,     SHEEP,
                                          YAGI,  YAGI,  SHEEP, SHEEP, SHEEP, DARKSHEEP};

  /// Counts a frame. On the one after `limit` it starts over and answers true.
  static bool comesRound(int& counter, int limit) {
    // From 0 with a limit of 24, calls 1 to 24 leave the values 1 to 24 and answer false; call 25
    // sets 0 and answers true.
    counter = counter < limit ? counter + 1 : 0;
    return counter == 0;
  }

  void start() override {
    for (const Creature& creature : {SHEEP, KENTA, DARKSHEEP, YAGI}) {
      // The creature is captured by value, since the list it comes from is gone when a tap
      // arrives. These four share one flag, so the flight of one holds up the whole main lane; the
      // returning sheep has its own and can flee at the same time.
      onTap(dreamStage.part(creature.coming), [this, creature] { chase(creature, nigeFlg); });
    }
    onTap(dreamStage.part(RETURNING_SHEEP.coming), [this] { chase(RETURNING_SHEEP, nigeReturnFlg); });
    fukidashi_mc.hide();
  }

  void step() override {
    if (stageMoveStat == STAGEMOVE_STAT_STANDBY) return waitToSlide();
    if (stageMoveStat == STAGEMOVE_STAT_MOVE) return slide();
    if (dreamStat != DREAM_STAT_PLAYING) return;
    sendNextCreature();
    sendReturningSheep();
  }

  // ---- The opening ----

  void waitToSlide() {
    // The counter is back at 0 once this passes, which lets slide() count its own frames with the
    // same field.
    if (!comesRound(startMoveCnt, STAGEMOVE_CNT_MAX_STANDBY)) return;
    stageMoveStat = STAGEMOVE_STAT_MOVE;
    setShStat(SH_STAT_DEFAULT);
  }

  void slide() {
    // The frame after the last step. The height is set to exactly 0 here, so no rounding from the
    // steps is left over.
    if (comesRound(startMoveCnt, STAGEMOVE_CNT_MAX_MOVE)) {
      stageMoveStat = STAGEMOVE_STAT_STOP;
      raiseRoom(0);
      dreamStat = DREAM_STAT_PLAYING;
      return;
    }
    raiseRoom(START_MOVE_Y - startMoveCnt * START_MOVE_DEF);
    // True once, at step 12 of 24 with the room still 50 up, so the dream opens during the second
    // half of the slide.
    if (startMoveCnt == STAGEMOVE_CNT_MAX_MOVE / 2) {
      fukidashi_mc.gotoAndPlay("FRAME_OPENING");
      sheepCnt_text.setText("");
    }
  }

  // Takes a distance above the resting place, not a position. Measuring from the stored starts
  // keeps repeated calls from adding up.
  void raiseRoom(double height) {
    fukidashi_mc.setY(START_FUKIDASHI_Y - height);
    bed_mc.setY(START_BED_Y - height);
    haikei_mc.setY(START_HAIKEI_Y - height);
  }

  // ---- The creatures ----

  void sendNextCreature() {
    // The flag is tested first, so the counter stands still during a flight and the wait then goes
    // on from where it was.
    if (nigeFlg || !comesRound(dream_toujouFrameCnt, DREAM_TOUJOU_FRAME_NUM)) return;
    animate(dreamStage.part(toujouArray[toujouCharaSelecter].coming));
    toujouCharaSelecter = (toujouCharaSelecter + 1) % toujouArray.size();
    playSE(SoundMaster::SE_Bush);
  }

  void sendReturningSheep() {
    // Both limits are included: the sheep comes at counts 5, 6, 7 and 8. Outside them the counter
    // keeps its value instead of starting over.
    if (sheepCnt < kReturnsFrom || sheepCnt > kReturnsUntil || nigeReturnFlg) return;
    if (comesRound(dream_toujouFrameCnt_return, DREAM_TOUJOU_FRAME_NUM_RETURN)) {
      animate(dreamStage.part(RETURNING_SHEEP.coming));
    }
  }

  /// `isFleeing` holds up the creature's lane until its flight is over.
  void chase(const Creature& creature, bool& isFleeing) {
    // Stops a second tap from starting the flight and its sound afresh. The flag falls again
    // through call_endNige() or call_endNigeReturn().
    if (isFleeing) return;
    isFleeing = true;
    if (creature.coming == DARKSHEEP.coming) soundMaster.stopSE(SoundMaster::SE_Tosshin);
    rt::Clip& coming = dreamStage.part(creature.coming);
    coming.hide();
    coming.stop();
    const rt::Clip& figure = coming.part("_in");
    rt::Clip& fleeing = dreamStage.part(creature.fleeing);
    // The figure has a position of its own inside the clip, so its place in the dream is the sum
    // of both. With the clip at 120.5 and the figure at 30.75 the flight starts at 151.
    fleeing.moveTo({std::trunc(coming.x() + figure.x()), std::trunc(coming.y() + figure.y())});
    animate(fleeing);
    playSE(SoundMaster::SE_Puyon);
  }

  void call_endNige() { nigeFlg = false; }
  void call_endNigeReturn() { nigeReturnFlg = false; }

  // ---- The count ----

  void countup() { count(+1); }
  void countdown() { count(-1); }
  void hideCount() { sheepCnt_text.hide(); }

  void count(int sheep) {
    // A cue that still arrives after the dream has ended must neither change the count nor
    // overwrite the text.
    if (dreamStat != DREAM_STAT_PLAYING) return;
    sheepCnt += sheep;
    sheepCnt_text.setText(std::to_string(sheepCnt));
    if (sheepCnt >= SHEEP_CNT_MAX) endDream(DREAM_SH_CLEAR, [this] { wokeHappy(); });
  }

  // ---- How the dream ends ----

  void call_badYagi() {
    endDream(DREAM_SH_BAD_YAGI, [this] { wokeByGoat(); });
    // Only the text counts the goat: with 4 sheep it reads "5?", while sheepCnt stays 4.
    sheepCnt_text.setText(std::to_string(sheepCnt + 1) + "?");
  }

  void call_badKenta() {
    endDream(DREAM_SH_BAD_KENTA, [this] { wokeByCentaur(); });
    // This one belongs to the bedroom, unlike the dream's creature of the same name. It is the
    // clip that call_ShFurimuki() sets moving.
    haikei_mc.part("kenta_mc").show();
  }

  void call_badDarkSheep() {
    endDream(DREAM_SH_BAD_DARKSHEEP, [this] { wokeByDarkSheep(); });
  }

  void endDream(std::string_view dreamShStat, Then woken) {
    animatePose(dreamStage.part("dream_sh_mc"), dreamShStat, std::move(woken));
    dreamStat = DREAM_STAT_END;
  }

  // ---- Back in the bedroom ----

  void wokeHappy() {
    leaveDream(SH_STAT_CLEAR);
    haikei_mc.part("clock_mc").gotoAndStop(2);
    toClear(0, 3);
  }

  void wokeByCentaur() {
    leaveDream(SH_STAT_BAD2);
    toGameOver(WIDE_AWAKE, 3.5);
  }

  void wokeByGoat() {
    leaveDream(SH_STAT_BAD1);
    toGameOver(WIDE_AWAKE, 1.5);
  }

  void wokeByDarkSheep() {
    leaveDream(SH_STAT_BAD3);
    toGameOver(KICKED_OUT, 1.5);
  }

  void call_ShFurimuki() { animate(haikei_mc.part("kenta_mc")); }
  void call_endShClear() { animate(haikei_mc.part("kenta2_mc")); }

  void leaveDream(const ShStat& stat) {
    fukidashi_mc.gotoAndPlay("FRAME_CLOSING");
    setShStat(stat);
  }

  void setShStat(const ShStat& stat) {
    animatePose(bed_mc, stat.label);
    if (stat.card) earnCard(*stat.card);
  }

  // The order of these members counts: dreamStage is found through fukidashi_mc, the text through
  // dreamStage, and the START values are read from clips bound above them.
  rt::Clip& fukidashi_mc = part("fukidashi_mc");
  rt::Clip& bed_mc = part("bed_mc");
  rt::Clip& haikei_mc = part("haikei_mc");
  rt::Clip& dreamStage = fukidashi_mc.part("_in");
  rt::TextField& sheepCnt_text = dreamStage.textField("sheepCnt_text");
  const double START_FUKIDASHI_Y = fukidashi_mc.y(), START_BED_Y = bed_mc.y(), START_HAIKEI_Y = haikei_mc.y();

  StageMoveStat stageMoveStat = STAGEMOVE_STAT_STANDBY;
  int startMoveCnt = 0;
  DreamStat dreamStat = DREAM_STAT_STANDBY;
  int sheepCnt = 0;
  // Starting part of the way brings the first arrivals sooner: the main lane sends on its 49th
  // counted frame, the returning sheep on its 29th.
  int dream_toujouFrameCnt = 48, dream_toujouFrameCnt_return = 56;
  std::size_t toujouCharaSelecter = 0;
  bool nigeFlg = false, nigeReturnFlg = false;
};

// The class cannot be named outside its unnamed namespace, so this entry, made while statics are
// initialised, is how it is reached. The number is the one that the constructor passes to
// PuzzleStage.
const auto registered = StageRegistry::add<VorloStage6>(6);

}  // namespace
}  // namespace vorlo
