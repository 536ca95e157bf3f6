/*
 * Plays two bowling lanes on two screens, fed by one ball machine through the item bar. Akira's
 * three throws start the machine's hidden queue, and the kind of ball that the player gives the
 * hero decides the ending. A drop sets a state and starts a clip; cues and callbacks from the
 * clips then carry the throw on, raise the counts, redraw the boards and call the ending. The
 * hero's and the fans' last pictures must be set before that call, since setShStat() and setFans()
 * do nothing once an ending has begun.
 */
#include <array>

#include "game/common/MyUtil.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The bowling alley. Only the ball fairy can win the hero a strike, and she is last out of the return
/// machine, which brings nothing new until Akira has thrown the three balls that lie on it.
class VorloStage8 final : public PuzzleStage {
 public:
  VorloStage8(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 8, {.gameOver = {{0}, {1}}, .clear = {{2}}, .lockScrolling = true}) {
    for (const BallType type : {BALL_TYPE_DEFAULT, BALL_TYPE_RARE, BALL_TYPE_YOUSEI}) initItem(itemOf(type));
    ANSWER_CUE(call_akiraThrowBall);
    ANSWER_CUE(call_AkiraBallStrike);
    ANSWER_CUE(call_shThrowBall);
    ANSWER_CUE(call_shBallInGutter);
    ANSWER_CUE(call_endShBall);
    ANSWER_CUE(call_shThrow2Ball);
  }

 private:
  static constexpr int THROW_CNT_MAX = 3;
  static constexpr int BALLMACINE_NUM_MAX = 3;
  // Not tied to an ending: akiraBallDone() earns it, whatever the hero goes on to do. The endings
  // use cards 0 to 2.
  static constexpr int CARD_THREE_STRIKES = 3;

  enum Screen { HERO_SCREEN, AKIRA_SCREEN };
  enum BadEnding { GUTTER, CRUSHED };
  /// Also the frame of a machine ball's look.
  enum BallType { BALL_TYPE_DEFAULT = 1, BALL_TYPE_RARE, BALL_TYPE_YOUSEI };
  // The values index SH_CLIPS, so a state added or moved here needs the same change there.
  enum ShStat {
    SH_STAT_STANDBY,
    SH_STAT_IRAI,
    SH_STAT_MIOKURI,
    SH_STAT_THROW,
    SH_STAT_OMOI_BAD,  // under the heavy ball
    SH_STAT_KIZUKI,
    SH_STAT_BAD,  // after the gutter ball
    SH_STAT_CLEAR,
    SH_STAT_THROW2,  // bowling the fairy
  };
  enum AkiraStat { AKIRA_STAT_STANDBY, AKIRA_STAT_THROW, AKIRA_STAT_REST };
  enum AkiraPinStat {
    AKIRA_PIN_STAT_STANDBY,
    AKIRA_PIN_STAT_STRIKE,
    AKIRA_PIN_STAT_KATAZUKE,  // being swept away
    AKIRA_PIN_STAT_TOUJOU,    // being set
  };
  enum YouseiStat { YOUSEI_STAT_NONE = 0, YOUSEI_STAT_WALK2 = 4 };

  /// By ShStat.
  static constexpr std::array SH_CLIPS = {"sh_standby", "sh_irai", "sh_miokuri", "sh_throw", "sh_omoi_bad",
                                          "sh_kizuki",  "sh_bad",  "sh_clear",   "sh_throw2"};
  /// What the machine brings after Akira's last throw, one at a time.
  static constexpr std::array hideBalls = {BALL_TYPE_RARE, BALL_TYPE_DEFAULT, BALL_TYPE_DEFAULT,
                                           BALL_TYPE_DEFAULT, BALL_TYPE_YOUSEI};

  static const char* itemOf(BallType type) {
    // The types start at 1, hence the - 1. The array is a temporary, but the pointer returned is
    // to a string literal, which outlives it.
    return std::array{"BOWLING_BALL_DEFAULT", "BOWLING_BALL_RARE", "BOWLING_KODAMA"}[type - 1];
  }
  static std::string numbered(const char* name, int no) { return name + std::to_string(no); }

  void start() override {
    setShStat(SH_STAT_STANDBY);
    setAkiraStat(AKIRA_STAT_STANDBY);
    setYouseiStat(YOUSEI_STAT_NONE);
    setAkiraPinStat(AKIRA_PIN_STAT_STANDBY);
    for (int no = 1; no <= BALLMACINE_NUM_MAX; ++no) rackBall(no);
    drawShScoreBoard();
    drawAkiraScoreBoard();
  }

  // ---- The return machine ----

  rt::Clip& machineBall(int no) { return ballMacine.part(numbered("ball", no)); }

  void rackBall(int no) {
    rt::Clip& ball = machineBall(no);
    // One handler serves all the balls: getKey() turns the press back into the number that
    // setKey() stores with the clip below.
    onTap(ball,
          [this](const rt::PointerEvent& press) { event_ballmacine_ball(myClickManager.getKey(press)); });
    myClickManager.setKey(ball, no);
    ball.gotoAndStop(numbered("FRAME_POS", no));
    rt::Clip& picture = ball.part("_in._in");
    // The picture is only a look. While these balls last, event_ballmacine_ball() hands out the
    // default item whichever one is shown.
    picture.gotoAndStop(MyUtil::xGetRandom(1, picture.totalFrames()));
  }

  void setBallMacineNextBall() {
    // hideBallsCounter points at the ball being brought in, and new balls come in through place 1
    // alone. The index stays in range because the counter stops at the fairy, the last of the
    // five.
    const BallType ball1Type = hideBalls[hideBallsCounter];
    machineBall(1).gotoAndPlay("FRAME_ENTER");
    machineBall(1).part("_in").gotoAndStop(ball1Type);
    // The eyes in the dark were hers.
    if (ball1Type == BALL_TYPE_YOUSEI) ballMacine.part("peeking_eyes").hide();
  }

  // ---- What the player does ----

  void event_ballmacine_ball(int no) {
    if (scene.stageMoveNo() != AKIRA_SCREEN) return;
    // akiraThrowCnt rises when a throw is over, so this turns true after the third ball has run
    // its course, not when it is handed to him.
    const bool refilling = akiraThrowCnt >= THROW_CNT_MAX;
    const BallType type = refilling ? hideBalls[hideBallsCounter] : BALL_TYPE_DEFAULT;
    if (!pickUp(itemOf(type))) return;
    // Hidden before the next ball is set: the newcomer uses place 1, and hiding afterwards would
    // take it away again.
    machineBall(no).hide();
    // The first refill is the rare ball at index 0, and taking it brings the default one at 1.
    // Taking the fairy at index 4 leaves the counter alone, and the machine brings nothing more.
    if (refilling && type != BALL_TYPE_YOUSEI) {
      ++hideBallsCounter;
      setBallMacineNextBall();
    }
  }

  bool takeDrop(const Drop& drop) override {
    if (drop.on(part("itemUse_area_akira"))) return scene.stageMoveNo() == AKIRA_SCREEN && giveToAkira(drop);
    if (drop.on(part("itemUse_area_sh"))) return scene.stageMoveNo() == HERO_SCREEN && giveToHero(drop);
    return false;
  }

  bool giveToAkira(const Drop& drop) {
    // He takes nothing while his pins are falling. Their sweeping and setting do not hold him up.
    if (akiraPinStat == AKIRA_PIN_STAT_STRIKE) return false;
    // Default balls are accepted between throws only. After the third he goes to AKIRA_STAT_REST,
    // from which nothing brings him back, so he refuses them from then on.
    if (drop.of(itemOf(BALL_TYPE_DEFAULT)) && akiraStat == AKIRA_STAT_STANDBY) {
      setAkiraStat(AKIRA_STAT_THROW);
      return true;
    }
    return drop.of(itemOf(BALL_TYPE_RARE));  // he just keeps it
  }

  bool giveToHero(const Drop& drop) {
    if (drop.of(itemOf(BALL_TYPE_DEFAULT)) && shStat == SH_STAT_STANDBY) {
      setShStat(SH_STAT_THROW);
    } else if (drop.of(itemOf(BALL_TYPE_RARE))) {
      setShStat(SH_STAT_OMOI_BAD);
      setFans("FRAME_DAZZLED");
      toGameOver(CRUSHED, 1);
    } else if (drop.of(itemOf(BALL_TYPE_YOUSEI))) {
      setShStat(SH_STAT_THROW2);
    } else {
      return false;
    }
    // The view stays free until a ball ends the stage: only the endings lock it.
    return true;
  }

  // ---- What the clips report: Akira's lane ----

  void call_akiraThrowBall() {
    // The count goes up when this clip is over, so during the first throw it is still 0 and the
    // clip is ball_throw_akira1.
    animate(part(numbered("ball_throw_akira", akiraThrowCnt + 1)), [this] { akiraBallDone(); });
    playSE(SoundMaster::SE_BowlingThrow);
  }

  void call_AkiraBallStrike() {
    setAkiraPinStat(AKIRA_PIN_STAT_STRIKE);
    animate(part("attendant"));
    playSE(SoundMaster::SE_Ware);
  }

  void akiraBallDone() {
    // Raised first, because the board and the test below both read it. At 1 and 2 he asks for
    // another ball; at 3 he rests and the machine starts on its queue.
    ++akiraThrowCnt;
    drawAkiraScoreBoard();
    if (akiraThrowCnt < THROW_CNT_MAX) return setAkiraStat(AKIRA_STAT_STANDBY);
    earnCard(CARD_THREE_STRIKES);
    setAkiraStat(AKIRA_STAT_REST);
    setBallMacineNextBall();
  }

  // ---- What the clips report: the hero's lane ----

  void call_shThrowBall() {
    playSE(SoundMaster::SE_BowlingThrow);
    // The choice among three clips affects the picture alone; nothing stores which one was used.
    animate(part(numbered("ball_throw_sh", MyUtil::xGetRandom(1, 3))));
    setFans("FRAME_HOPING");
  }

  void call_shBallInGutter() {
    setFans("FRAME_GROANING");
    pin.gotoAndStop("FRAME_LAUGHING");
  }

  void call_endShBall() {
    // Goes from 2 to 3, so the board marks the last box as a miss.
    ++shThrowCnt;
    drawShScoreBoard();
    playSE(SoundMaster::SE_Incorrect);
    setShStat(SH_STAT_BAD);
    toGameOver(GUTTER, 1.5);
  }

  void call_shThrow2Ball() {
    playSE(SoundMaster::SE_BowlingThrow);
    setYouseiStat(YOUSEI_STAT_WALK2);
    setFans("FRAME_STARING");
  }

  void fairyDelivered() {
    shYouseiThrowFlg = true;
    // The board is not redrawn here but in strikeShown(), so the result does not appear before the
    // pins have fallen.
    ++shThrowCnt;
    // The standing pins give way to the clip in which they fall.
    pin.hide();
    animate(part("pin_strike_sh"), [this] { strikeShown(); });
    setYouseiStat(YOUSEI_STAT_NONE);
  }

  void strikeShown() {
    drawShScoreBoard();
    playSE(SoundMaster::SE_Correct);
    setShStat(SH_STAT_CLEAR);
    setFans("FRAME_CHEERING");
    toClear(0, 1.5);
  }

  // ---- The actors ----

  // An ending keeps its picture, whatever a ball that was still on the lane goes on to do.
  void setShStat(ShStat stat) {
    // Returns before storing anything, so shStat too keeps the value it had when the ending began.
    if (isEnding()) return;
    shStat = stat;
    // Hiding them all spares having to know which one was up.
    for (const char* name : SH_CLIPS) part(name).hide();
    rt::Clip& hero = part(SH_CLIPS[stat]);
    stat == SH_STAT_STANDBY ? hero.show() : animate(hero);
  }

  void setFans(std::string_view label) {
    if (!isEnding()) part("fans").gotoAndStop(label);
  }

  void setAkiraStat(AkiraStat stat) {
    akiraStat = stat;
    hideParts(*this, {"akira_standby", "akira_throw", "akira_rest"});
    switch (stat) {
      // The request is a clip inside akira_standby, started anew each time he is ready for a ball.
      case AKIRA_STAT_STANDBY: animate(part("akira_standby.request")); return part("akira_standby").show();
      case AKIRA_STAT_THROW: return animate(part("akira_throw"));
      case AKIRA_STAT_REST: return part("akira_rest").show();
    }
  }

  void setAkiraPinStat(AkiraPinStat stat) {
    akiraPinStat = stat;
    akiraPins.show(stat);
  }

  void setYouseiStat(YouseiStat stat) {
    rt::Clip& fairy = part("yousei_walk2");
    // fairyDelivered() is passed as the sequel to her walk, so the strike waits until she has
    // reached the end of it.
    stat == YOUSEI_STAT_WALK2 ? animate(fairy, [this] { fairyDelivered(); }) : fairy.hide();
  }

  // ---- The score boards ----

  void drawShScoreBoard() {
    rt::Clip& board = part("score_board_sh");
    // Order matters: with 3 throws all three boxes are first marked as misses, then the flag turns
    // the third into a hit. Reversed, the hit would be overwritten.
    markThrows(board, shThrowCnt, "FRAME_NG");
    if (shYouseiThrowFlg) board.part("mc3").gotoAndStop("FRAME_OK");
  }

  void drawAkiraScoreBoard() { markThrows(part("score_board_akira"), akiraThrowCnt, "FRAME_OK"); }

  static void markThrows(rt::Clip& board, int count, std::string_view mark) {
    for (int no = 1; no <= THROW_CNT_MAX; ++no) {
      // Boxes beyond the count are cleared: a count of 2 marks boxes 1 and 2 and sets box 3 to
      // FRAME_NONE.
      board.part(numbered("mc", no)).gotoAndStop(no <= count ? mark : "FRAME_NONE");
    }
  }

  rt::Clip& ballMacine = part("ballMacine");
  rt::Clip& pin = part("pin");
  // Akira's pins fall, are swept away and come back.
  const Actor<AkiraPinStat> akiraPins{
      *this,
      {{AKIRA_PIN_STAT_STANDBY, Look::atRest("pin_strike_akira")},
       {AKIRA_PIN_STAT_STRIKE,
        Look::animated("pin_strike_akira", [this] { setAkiraPinStat(AKIRA_PIN_STAT_KATAZUKE); })},
       {AKIRA_PIN_STAT_KATAZUKE,
        Look::animated("pin_katazuke", [this] { setAkiraPinStat(AKIRA_PIN_STAT_TOUJOU); })},
       {AKIRA_PIN_STAT_TOUJOU,
        Look::animated("pin_toujou_akira", [this] { setAkiraPinStat(AKIRA_PIN_STAT_STANDBY); })}}};

  ShStat shStat = SH_STAT_STANDBY;
  AkiraStat akiraStat = AKIRA_STAT_STANDBY;
  AkiraPinStat akiraPinStat = AKIRA_PIN_STAT_STANDBY;
  // Two throws are already behind him, so the board opens with two misses and his next throw is
  // his last.
  int shThrowCnt = 2;
  int akiraThrowCnt = 0;
  bool shYouseiThrowFlg = false;
  // Has no meaning until akiraThrowCnt reaches THROW_CNT_MAX.
  int hideBallsCounter = 0;
};

const auto registered = StageRegistry::add<VorloStage8>(8);

}  // namespace
}  // namespace vorlo
