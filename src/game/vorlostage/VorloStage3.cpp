#include <algorithm>

#include "game/Main.h"
#include "game/vorlostage/PuzzleStage.h"
#include "game/vorlostage/ShuttleFlight.h"

namespace vorlo {
namespace {

// Heights on the court; y grows downwards.
constexpr int JIMEN_Y = 780;     // the ground
constexpr int SMASH_Y = 480;     // where a smash is struck
constexpr int kOverheadY = 300;  // the onlookers crane their necks
constexpr int CLEAR_Y = -8000;   // a shuttle that gets this high never comes back

constexpr int DISP_HEIGHT_MAX = 630;      // a shuttle higher above the ground makes the court shrink...
constexpr rt::Point ZOOM_STD{320, 900};   // ...towards this point
constexpr double kSmallestShuttle = 0.8;  // on the screen, however far the court has shrunk

constexpr int SMASH_CAN_RIRE = 3;  // the hero's hits before he is offered a smash
constexpr int kReceiveLead = 8;    // frames before the shuttle arrives from which the hero can return it
constexpr int kBrotherLead = 2;    // the same for the start of his brother's swing
constexpr int kSmashedBackCard = 3;

/// Badminton against the little brother, who never misses. The hero wins with a smash while his brother is
/// calm, or by keeping the rally up until the shuttle leaves the sky.
class VorloStage3 final : public PuzzleStage {
 public:
  VorloStage3(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 3, {.gameOver = {{0}}, .clear = {{1}, {2}}}) {
    ANSWER_CUE(call_EndShServe);
    ANSWER_CUE(call_endOtoutoRecieve);
    ANSWER_CUE(call_EndShSmash);
    ANSWER_CUE(call_EndFadeout_smash);
    ANSWER_CUE(call_EndRire);
    ANSWER_CUE(call_EndFadeout_clear);
    ANSWER_CUE(floorHero);
    ANSWER_CUE(floorBrother);
    smash_btn.setX(main.stdX);
    hideButtons();
    part("end_mc").hide();
    hideParts(_container, {"bad_mc", "clear_mc", "hane_mc"});
  }

 private:
  enum BadEnding { LOST_RALLY };
  enum ClearEnding { SMASHED, OUT_OF_SIGHT };
  enum ShStat { SH_STAT_STANDBY, SH_STAT_RECIEVE, SH_STAT_SERVE, SH_STAT_SMASH, SH_STAT_KIAI };
  enum OtoutoStat { OTOUTO_STAT_STANDBY, OTOUTO_STAT_RECIEVE, OTOUTO_STAT_SMASH_REVERSE, OTOUTO_STAT_KIAI };
  enum RireStat { RIRE_STAT_STANDBY, RIRE_STAT_START, RIRE_STAT_END };
  enum SmashStat {
    SMASH_STAT_NONE,
    SMASH_STAT_SET,    // waiting for the shuttle to come down
    SMASH_STAT_START,  // swinging
  };

  void start() override {
    myClickManager.addEventListenerDown(start_btn, [this] { event_start_btn(); });
    myClickManager.addEventListenerDown(recieve_btn, [this] { event_recieve_btn(); });
    myClickManager.addEventListenerDown(smash_btn, [this] { event_smash_btn(); });
    sh_mc.gotoAndStop("FRAME_SERVE");
  }

  void step() override {
    if (rireStat == RIRE_STAT_START) stepFlight();
    stepSmash();
  }

  // ---- What the player does ----

  void event_start_btn() {
    if (startBtnTapFlg || isEnding()) return;
    startBtnTapFlg = true;
    start_btn.hide();
    setShStat(SH_STAT_SERVE);
  }

  void event_recieve_btn() {
    if (isEnding() || !canReseaveFlg) return;
    heroHits();
    setShStat(SH_STAT_RECIEVE);
    setOtoutoStat(OTOUTO_STAT_STANDBY);
    closeSmashButton();
  }

  void event_smash_btn() {
    if (isEnding() || smashStat != SMASH_STAT_NONE) return;
    smashStat = SMASH_STAT_SET;
    setReceiveWindow(false);
    recieve_btn.hide();
    animate(smash_btn.part("eff"));
    myClickManager.setClickFlg(smash_btn, false);
    setShStat(SH_STAT_KIAI);
    animate(fire_mc);
  }

  // ---- The rally ----

  void launch(bool reversed) {
    flight_.recieveHane(reversed);
    placeShuttle();
    playSE(SoundMaster::SE_Hit);
  }

  void heroHits() {
    ++rireCnt;
    launch(false);
    setReceiveWindow(false);
  }

  void brotherHits() {
    launch(true);
    setShStat(SH_STAT_STANDBY);
    if (rireCnt >= SMASH_CAN_RIRE) openSmashButton();
  }

  void stepFlight() {
    flight_.advance();
    placeShuttle();
    flight_.towardsHero() ? approachHero() : approachBrother();
    if (hane_mc.y() <= CLEAR_Y) {
      // Started afresh in every frame up here, so the fade gets going only as the shuttle drops again.
      animate(part("fadeFilter_clear"));
      hideButtons();
    }
    zoom();
  }

  void approachHero() {
    if (flight_.framesLeft() < 0) {
      setReceiveWindow(false);
    } else if (flight_.framesLeft() <= kReceiveLead && smashStat == SMASH_STAT_NONE) {
      setReceiveWindow(true);
    }
    if (hane_mc.y() <= JIMEN_Y) return;
    hane_mc.setY(JIMEN_Y);
    endRally();
    hideButtons();
    sh_mc.part("_in").gotoAndPlay("FRAME_MISSED");
    crowd_mc.gotoAndStop("FRAME_GASP");
  }

  void approachBrother() {
    if (flight_.framesLeft() == kBrotherLead) setOtoutoStat(OTOUTO_STAT_RECIEVE);
    if (flight_.framesLeft() <= 0) brotherHits();
  }

  void stepSmash() {
    const bool belowSmashLine = hane_mc.y() > SMASH_Y;
    if (smashStat == SMASH_STAT_NONE) {
      if (flight_.towardsHero() && flight_.pastHalfway() && belowSmashLine) closeSmashButton();
      return;
    }
    if (smashStat == SMASH_STAT_SET && belowSmashLine) beginSwing();
    hane_mc.moveBy(0, 1);
  }

  void beginSwing() {
    hane_mc.setY(SMASH_Y);
    smashStat = SMASH_STAT_START;
    rireStat = RIRE_STAT_END;
    setShStat(SH_STAT_SMASH);
    smash_btn.hide();
    fire_mc.stop();
    fire_mc.hide();
    crowd_mc.gotoAndStop("FRAME_GASP");
  }

  void endRally() {
    rireStat = RIRE_STAT_END;
    animate(part("fadeFilter_smash"), [this] { rallyFaded(); });
  }

  // ---- What the clips report ----

  void call_EndShServe() {
    heroHits();
    rireStat = RIRE_STAT_START;
    hane_mc.show();
    playSE(SoundMaster::SE_Hit);
  }

  // Once smashes are on offer he is ready for two of them, and then off his guard for one.
  void call_endOtoutoRecieve() {
    const bool poweredUp = rireCnt >= SMASH_CAN_RIRE && (rireCnt - SMASH_CAN_RIRE) % 3 < 2;
    setOtoutoStat(poweredUp ? OTOUTO_STAT_KIAI : OTOUTO_STAT_STANDBY);
  }

  void call_EndShSmash() {
    if (otoutoStat == OTOUTO_STAT_KIAI) {
      animate(_container.part("smash_reverse_mc"), [this] { endRally(); });
      setOtoutoStat(OTOUTO_STAT_SMASH_REVERSE);
      earnCard(kSmashedBackCard);
    } else {
      smashWinFlg = true;
      animate(_container.part("smash_mc"), [this] { endRally(); });
    }
    hane_mc.hide();
    playSE(SoundMaster::SE_Hit);
  }

  void floorBrother() { otouto_mc.part("_in").gotoAndPlay("FRAME_FLOORED"); }

  void floorHero() {
    sh_mc.part("_in.player").hide();
    animate(sh_mc.part("_in.floored"));
  }

  void call_EndFadeout_smash() {
    hideParts(_container, {"sh_mc", "otouto_mc"});
    animate(_container.part(smashWinFlg ? "clear_mc" : "bad_mc"));
  }

  void rallyFaded() {
    if (smashWinFlg) return toClear(SMASHED, 1);
    toGameOver(LOST_RALLY, 1);
    playSE(SoundMaster::SE_Boke);
  }

  void call_EndRire() { rireStat = RIRE_STAT_END; }
  void call_EndFadeout_clear() {
    animate(part("end_mc"), [this] { toClear(OUT_OF_SIGHT); });
  }

  // ---- The buttons ----

  void setReceiveWindow(bool open) {
    canReseaveFlg = open;
    recieve_btn.show();
    recieve_btn.setAlpha(open ? 1 : 0.2);
    myClickManager.setClickFlg(recieve_btn, open);
  }

  void openSmashButton() {
    if (smash_btn.currentLabel() == "FRAME_CLOSED") smash_btn.gotoAndPlay("FRAME_OPENING");
  }

  void closeSmashButton() {
    if (smash_btn.currentLabel() == "FRAME_OPENED") smash_btn.gotoAndPlay("FRAME_CLOSING");
  }

  void hideButtons() { hideParts(*this, {"recieve_btn", "smash_btn"}); }

  // ---- The court and the actors ----

  void placeShuttle() {
    hane_mc.moveTo(flight_.position());
    hane_mc.setRotation(flight_.heading());
    const bool nearerHero = flight_.towardsHero() == flight_.pastHalfway();
    crowd_mc.gotoAndStop(hane_mc.y() < kOverheadY ? "FRAME_UP" : nearerHero ? "FRAME_LEFT" : "FRAME_RIGHT");
  }

  void zoom() {
    const int height = static_cast<int>(JIMEN_Y - hane_mc.y());
    const double scale = static_cast<double>(DISP_HEIGHT_MAX) / std::max(height, DISP_HEIGHT_MAX);
    _container.setScale(scale);
    _container.moveTo({ZOOM_STD.x * (1 - scale), ZOOM_STD.y * (1 - scale)});
    hane_mc.setScale(std::max(1.0, kSmallestShuttle / scale));
  }

  void setShStat(ShStat stat) {
    switch (stat) {
      case SH_STAT_STANDBY: return pose(sh_mc, "FRAME_STANDBY");
      case SH_STAT_RECIEVE: return pose(sh_mc, "FRAME_RECIEVE");
      case SH_STAT_SERVE: return animatePose(sh_mc, "FRAME_SERVE");
      case SH_STAT_SMASH: return animatePose(sh_mc, "FRAME_SMASH");
      case SH_STAT_KIAI: playSE(SoundMaster::SE_Aura); return animatePose(sh_mc, "FRAME_KIAI");
    }
  }

  void setOtoutoStat(OtoutoStat stat) {
    otoutoStat = stat;
    switch (stat) {
      case OTOUTO_STAT_STANDBY: return pose(otouto_mc, "FRAME_STANDBY");
      case OTOUTO_STAT_RECIEVE: return pose(otouto_mc, "FRAME_RECIEVE");
      case OTOUTO_STAT_SMASH_REVERSE: return animatePose(otouto_mc, "FRAME_SMASH_REVERSE");
      case OTOUTO_STAT_KIAI: playSE(SoundMaster::SE_Aura2); return animatePose(otouto_mc, "FRAME_KIAI");
    }
  }

  rt::Clip& _container = part("_container");
  rt::Clip& hane_mc = _container.part("hane_mc");
  rt::Clip& sh_mc = _container.part("sh_mc");
  rt::Clip& otouto_mc = _container.part("otouto_mc");
  rt::Clip& fire_mc = _container.part("fire_mc");
  rt::Clip& crowd_mc = _container.part("crowd_mc");
  rt::Clip& start_btn = part("start_btn");
  rt::Clip& recieve_btn = part("recieve_btn");
  rt::Clip& smash_btn = part("smash_btn");

  ShuttleFlight flight_;
  int rireCnt = 0;  // the hero's hits, the serve included
  RireStat rireStat = RIRE_STAT_STANDBY;
  SmashStat smashStat = SMASH_STAT_NONE;
  OtoutoStat otoutoStat = OTOUTO_STAT_STANDBY;
  bool startBtnTapFlg = false;
  bool canReseaveFlg = false;
  bool smashWinFlg = false;
};

const auto registered = StageRegistry::add<VorloStage3>(3);

}  // namespace
}  // namespace vorlo
