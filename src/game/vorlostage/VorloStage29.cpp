#include <array>
#include <string>

#include "game/Main.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The apple-shooting booth. The hero is tied to a stake with an apple on his head, two more lie on stands,
/// and three crossbows shoot at the three places in turn: the third shot always finds his head. Fed all three
/// apples, he grows too round for the rope, which bursts.
class VorloStage29 final : public PuzzleStage {
 public:
  VorloStage29(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 29,
                    {.gameOver = {{CARD_APPLE_BURST}, {CARD_FOREHEAD}}, .clear = {{CARD_ROPE_BURST}}}) {
    initItem("RINGO");
    ANSWER_CUE(call_standbyBow0);
    ANSWER_CUE(call_standbyBow1);
    ANSWER_CUE(call_standbyBow2);
    ANSWER_CUE(call_endYaRingo0);
    ANSWER_CUE(call_endYaRingo1);
    ANSWER_CUE(call_endYaRingo2);
    ANSWER_CUE(call_endYaStand0);
    ANSWER_CUE(call_endYaStand1);
    ANSWER_CUE(call_endYaStand2);
  }

 private:
  enum Card { CARD_APPLE_BURST, CARD_FOREHEAD, CARD_ROPE_BURST };
  enum ShStat {
    SH_STAT_STANDBY1,
    SH_STAT_STANDBY2,
    SH_STAT_STANDBY3,
    SH_STAT_CRASH_BAD,
    SH_STAT_DEKO_BAD,
    SH_STAT_EAT1,
    SH_STAT_EAT2,
    SH_STAT_EAT3,
    SH_STAT_ESCAPE
  };
  enum RingoStat { RINGO_STAT_NONE, RINGO_STAT_PUT, RINGO_STAT_CRASH };

  static constexpr int RINGO_NUM = 3;
  /// The place on the hero's head, which the last crossbow aims at.
  static constexpr int HEAD = 2;
  /// A second between one crossbow and the next.
  static constexpr int BOU_INTERVAL = Main::DEFALT_FPS;

  void start() override {
    myClickManager.addEventListener(part("start_btn"), [this] { event_start_btn(); });
    for (int place = 0; place < RINGO_NUM; ++place) {
      onTap(ringo(place), [this, place] { event_ringo(place); });
      setRingoStat(place, RINGO_STAT_PUT);
    }
    setShStat(SH_STAT_STANDBY1);
  }

  void onPlayBegun() override { animate(bow(0)); }

  void step() override { bouFrameCounter.play_loop(); }

  // ---- What the player does ----

  /// Only while he stands waiting, the first crossbow is up, and nothing has been fired.
  bool canTap() const {
    return !isEnding() && standbyBowFlg && !bouStartFlg &&
           (shStat == SH_STAT_STANDBY1 || shStat == SH_STAT_STANDBY2 || shStat == SH_STAT_STANDBY3);
  }

  void event_ringo(int place) {
    if (!canTap()) return;
    if (pickUp("RINGO")) setRingoStat(place, RINGO_STAT_NONE);
  }

  // The hero first; then the places from his head down, and an occupied one refuses whatever lies beneath it.
  bool takeDrop(const Drop& drop) override {
    if (!canTap() || !drop.of("RINGO")) return false;
    if (drop.on(part("itemUse_area_sh"))) {
      ++eatNum;
      setShStat(static_cast<ShStat>(SH_STAT_EAT1 + eatNum - 1));
      part("start_btn").hide();
      return true;
    }
    for (int place = HEAD; place >= 0; --place) {
      if (!drop.on(ringo(place))) continue;
      if (ringoStatArray[place] != RINGO_STAT_NONE) return false;
      setRingoStat(place, RINGO_STAT_PUT);
      return true;
    }
    return false;
  }

  void event_start_btn() {
    if (!canTap()) return;
    part("start_btn").hide();
    bouStartFlg = true;
    bouCount = 0;
    shoot(0);
    call_bou_next();
  }

  // ---- The volley ----

  /// Brings up crossbow `bouCount`, and times the next one.
  void call_bou_next() {
    if (bouCount < 0 || bouCount >= RINGO_NUM) return;
    for (int n = 0; n < RINGO_NUM; ++n) bow(n).hide();
    bow(bouCount).show();
    if (bouCount >= 1) {
      animate(bow(bouCount));
      part("stock" + std::to_string(bouCount)).hide();
    }
    if (bouCount < 2) bouFrameCounter._start(BOU_INTERVAL, [this] { call_bou_next(); });
    ++bouCount;
  }

  void shoot(int place) {
    animatePose(bow(place), "FRAME_START");
    playSE(SoundMaster::SE_Suburi);
    const std::string target = ringoStatArray[place] == RINGO_STAT_NONE ? "yaStand" : "yaRingo";
    animate(part(target + std::to_string(place)));
  }

  void call_standbyBow0() {
    standbyBowFlg = true;
    part("start_btn").show();
  }
  void call_standbyBow1() { shoot(1); }
  void call_standbyBow2() { shoot(2); }

  // ---- Where the bolts land ----

  void burstOnStand(int place) {
    setRingoStat(place, RINGO_STAT_CRASH);
    playSE(SoundMaster::SE_Crash2);
    animate(part("ya_after" + std::to_string(place)));
  }
  void call_endYaRingo0() { burstOnStand(0); }
  void call_endYaRingo1() { burstOnStand(1); }
  void call_endYaRingo2() {
    part("ya_after").show();
    setRingoStat(HEAD, RINGO_STAT_CRASH);
    playSE(SoundMaster::SE_Crash2);
    setShStat(SH_STAT_CRASH_BAD);
    toGameOver(0, 1);
  }

  void call_endYaStand0() { stickInStand(0); }
  void call_endYaStand1() { stickInStand(1); }
  void stickInStand(int place) {
    part("ya_stand" + std::to_string(place)).show();
    playSE(SoundMaster::SE_Hit);
  }
  void call_endYaStand2() {
    playSE(SoundMaster::SE_Hit);
    setShStat(SH_STAT_DEKO_BAD);
    toGameOver(1, 1);
  }

  // ---- The hero ----

  void call_endShEat() {
    if (eatNum >= RINGO_NUM) {
      setShStat(SH_STAT_ESCAPE);
      toClear(0, 6);
      return;
    }
    setShStat(static_cast<ShStat>(SH_STAT_STANDBY1 + eatNum));
    part("start_btn").show();
  }

  void setShStat(ShStat stat) {
    shStat = stat;
    hideParts(*this, {"sh", "sh_escape", "nawa_mc"});
    part("sh.ya").hide();
    rt::Clip& sh = part("sh");
    switch (stat) {
      case SH_STAT_STANDBY1:
      case SH_STAT_STANDBY2:
      case SH_STAT_STANDBY3: {
        const int look = stat - SH_STAT_STANDBY1 + 1;
        pose(sh, standbyLabel(look));
        nawa_mc.gotoAndStop(look);
        break;
      }
      case SH_STAT_EAT1:
      case SH_STAT_EAT2:
      case SH_STAT_EAT3:
        animatePose(sh, "FRAME_EAT" + std::to_string(stat - SH_STAT_EAT1 + 1), [this] { call_endShEat(); });
        break;
      case SH_STAT_CRASH_BAD: pose(sh, "FRAME_CRASH_BAD"); break;
      case SH_STAT_DEKO_BAD:
        // He keeps the look of the apples eaten so far.
        pose(sh, standbyLabel(eatNum + 1));
        part("sh.ya").show();
        break;
      case SH_STAT_ESCAPE: animate(part("sh_escape")); return;
    }
    nawa_mc.show();
  }

  static std::string standbyLabel(int look) { return "FRAME_STANDBY" + std::to_string(look); }

  // ---- The apples ----

  void setRingoStat(int place, RingoStat stat) {
    if (place < 0 || place >= RINGO_NUM) return;
    ringoStatArray[place] = stat;
    rt::Clip& apple = ringo(place);
    apple.hide();
    if (stat == RINGO_STAT_PUT) pose(apple, "FRAME_PUT");
    if (stat == RINGO_STAT_CRASH) animatePose(apple, "FRAME_CRASH");
  }

  rt::Clip& ringo(int place) { return part("ringo" + std::to_string(place)); }
  rt::Clip& bow(int n) { return part("bow" + std::to_string(n)); }

  rt::Clip& nawa_mc = part("nawa_mc");
  FrameCounter bouFrameCounter;

  std::array<RingoStat, RINGO_NUM> ringoStatArray{};
  ShStat shStat = SH_STAT_STANDBY1;
  int eatNum = 0;
  bool standbyBowFlg = false;
  bool bouStartFlg = false;
  int bouCount = 0;
};

const auto registered = StageRegistry::add<VorloStage29>(29);

}  // namespace
}  // namespace vorlo
