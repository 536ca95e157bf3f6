#include <algorithm>
#include <array>

#include "game/Main.h"
#include "game/clips/SushiLane.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The sushi bar. The hero's friends take every plate before it reaches him, until an order sends the chef
/// away from the lever that reverses the belt.
class VorloStage1 final : public PuzzleStage {
 public:
  VorloStage1(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 1, {.gameOver = {{0}, {1}, {2}, {3}}, .clear = {{4}}}) {
    ANSWER_CUE(call_orderToOyaji);
    ANSWER_CUE(call_endShOrder);
    ANSWER_CUE(call_slideoutOyaji);
    ANSWER_CUE(call_oyajiServe);
    ANSWER_CUE(call_shEat);
    ANSWER_CUE(startleOnlookers);
  }

 private:
  enum ShStat {
    SH_STAT_TAIKI1,    // waiting
    SH_STAT_BAD,       // starved
    SH_STAT_ORDER,     // ordering
    SH_STAT_WAKUWAKU,  // looking forward to it
    SH_STAT_SABI1,     // eating a dish with wasabi
    SH_STAT_SABI2,
    SH_STAT_SABI3,
    SH_STAT_TEA,
    SH_STAT_EAT,  // eating from the belt
    SH_STAT_CLEAR,
  };
  enum YutoStat { YUTO_STAT_EAT, YUTO_STAT_TEA };
  enum ItaStat { ITA_STAT_CLOSED, ITA_STAT_OPENING, ITA_STAT_OPENED };
  enum RebarStat { REBAR_STAT_UP, REBAR_STAT_DOWN };
  enum OyajiStat {
    OYAJI_STAT_STANDBY,
    OYAJI_STAT_ORDER,     // taking the order
    OYAJI_STAT_SLIDEOUT,  // away
    OYAJI_STAT_SLIDEIN,   // coming back
    OYAJI_STAT_SERVE,
  };

  /// The other bad endings have the number of their dish on the menu.
  static constexpr int kStarved = 0;
  static constexpr int kTeaMenuNo = 4, kTeaCard = 5;
  static constexpr int SH_COUNTER_MAX = 240;
  static constexpr double GAUGE_HEIGHT_MAX = 170;
  static constexpr int kGaugePerPlate = 50;
  /// A diner takes no plate until his eating clip is beyond this frame.
  static constexpr int kYutoBusyUntil = 40, kHeroBusyUntil = 80;

  void start() override {
    onTap(part("ita_tap"), [this] { event_ita_tap(); });
    onTap(part("rebar_tap"), [this] { event_rebar_tap(); });
    for (int menuNo = 1; menuNo <= kTeaMenuNo; ++menuNo) {
      onTap(fuda(menuNo, "_tap"), [this, menuNo] { event_fuda_tap(menuNo); });
    }
    setShStat(SH_STAT_TAIKI1);
    akira_eat_part.hide();
    setYutoStat(YUTO_STAT_EAT);
    setItaStat(ITA_STAT_CLOSED);
    setRebarStat(REBAR_STAT_UP);
    setOyajiStat(OYAJI_STAT_STANDBY);
    shFrameCounter._start(SH_COUNTER_MAX, [this] { call_sh_toBad(); });
    // Each diner has finished his last plate.
    for (rt::Clip* diner : {&akira_eat_mc, &yuto_eat_mc, &sh_eat_mc})
      diner->gotoAndStop(diner->totalFrames());
  }

  void stepAlways() override {
    sushiLane.play_loop();
    checkEatAkira();
    checkEatYuto();
    checkEatSh();
    checkEndYutoEat();
  }

  void step() override {
    subShFrameCounter.play_loop();
    gaugeUpFlg ? fillGauge() : drainGauge();
  }

  // ---- What the player does ----

  rt::Clip& fuda(int menuNo, const char* suffix) { return part("fuda" + std::to_string(menuNo) + suffix); }

  void event_fuda_tap(int menuNo) {
    if (isEnding() || shStat != SH_STAT_TAIKI1) return;
    selectMenuNo = menuNo;
    setShStat(SH_STAT_ORDER);
    yajirushi_eff.setX(fuda(menuNo, "_mc").x());
    animate(yajirushi_eff);
    stopGauge();
    deactiveGauge();
  }

  void event_ita_tap() {
    if (isEnding() || oyajiStat != OYAJI_STAT_SLIDEOUT) return;
    part("ita_tap").hide();
    setItaStat(ITA_STAT_OPENING);
    restartGaugeSoon();
  }

  void event_rebar_tap() {
    if (isEnding() || oyajiStat != OYAJI_STAT_SLIDEOUT || itaStat != ITA_STAT_OPENED) return;
    shFrameCounter._end();
    if (rebarStat == REBAR_STAT_DOWN) return;
    setRebarStat(REBAR_STAT_DOWN);
    playSE(SoundMaster::SE_Metal4);
  }

  // ---- Who gets the plates ----

  /// Moves a plate from that place on the belt into a diner's hand, if one is there.
  bool takePlate(std::string_view area, rt::Clip& hand) {
    SushiSara* plate = sushiLane.getSushiAtArea(part(area));
    if (!plate) return false;
    animate(hand);
    hand.part<SushiSara>("sara_mc")._set(plate->netaNo());
    plate->_del();
    return true;
  }

  void checkEatAkira() {
    if (takePlate("akira_area", akira_eat_part)) animate(akira_eat_mc);
  }

  void checkEatYuto() {
    if (yutoStat == YUTO_STAT_TEA || yuto_eat_mc.currentFrame() <= kYutoBusyUntil) return;
    if (takePlate("yuto_area", yuto_eat_part)) animate(yuto_eat_mc);
  }

  void checkEatSh() {
    if (shStat == SH_STAT_CLEAR || sh_eat_mc.currentFrame() <= kHeroBusyUntil) return;
    if (!takePlate("sh_area", sh_eat_part)) return;
    setShStat(SH_STAT_EAT);
    gaugeUpFlg = true;
    activeGauge();
  }

  void checkEndYutoEat() {
    if (yutoStat == YUTO_STAT_EAT && shStat == SH_STAT_EAT) setYutoStat(YUTO_STAT_TEA);
  }

  // ---- The gauge ----

  void drainGauge() {
    shFrameCounter.play_loop();
    setGaugeHeight(GAUGE_HEIGHT_MAX * (SH_COUNTER_MAX - shFrameCounter.count()) / SH_COUNTER_MAX);
  }

  void fillGauge() {
    if (gaugeUpNum > 0) {
      --gaugeUpNum;
      setGaugeHeight(std::min(gaugeHeight_ + 1, GAUGE_HEIGHT_MAX));
    }
    if (gaugeHeight_ < GAUGE_HEIGHT_MAX) return;
    toClear(0);
    setShStat(SH_STAT_CLEAR);
  }

  void setGaugeHeight(double height) {
    gaugeHeight_ = height;
    gauge_mc.part("_in").setHeight(height);
  }

  void activeGauge() { gauge_mc.show(); }
  void deactiveGauge() { gauge_mc.hide(); }
  void restartGauge() { shFrameCounter._resume(); }

  void stopGauge() {
    shFrameCounter._pause();
    subShFrameCounter._reset();
  }

  /// Shows the gauge now, and lets the hunger go on in three seconds.
  void restartGaugeSoon() {
    activeGauge();
    subShFrameCounter._start(3 * Main::DEFALT_FPS, [this] { restartGauge(); });
  }

  void call_sh_toBad() {
    if (rebarStat == REBAR_STAT_DOWN) return;
    setShStat(SH_STAT_BAD);
    toGameOver(kStarved, 1.5);
  }

  // ---- What the clips report ----

  void call_orderToOyaji() { setOyajiStat(OYAJI_STAT_ORDER); }
  void call_endShOrder() { setShStat(SH_STAT_WAKUWAKU); }
  void call_slideoutOyaji() { setOyajiStat(OYAJI_STAT_SLIDEOUT); }
  void call_oyajiServe() { setOyajiStat(OYAJI_STAT_SERVE); }

  // Once the board has been touched, he stays away for good.
  void oyajiBack() {
    if (itaStat == ITA_STAT_CLOSED) setOyajiStat(OYAJI_STAT_SLIDEIN);
  }

  void oyajiServed() {
    setOyajiStat(OYAJI_STAT_STANDBY);
    if (selectMenuNo == kTeaMenuNo) {
      setShStat(SH_STAT_TEA);
      earnCard(kTeaCard);
    } else {
      deactiveGauge();
      setShStat(std::array{SH_STAT_SABI1, SH_STAT_SABI2, SH_STAT_SABI3}.at(selectMenuNo - 1));
    }
  }

  void wasabiBurnt() { toGameOver(selectMenuNo, 0.5); }

  void teaDrunk() {
    setShStat(SH_STAT_TAIKI1);
    restartGaugeSoon();
  }

  void call_shEat() {
    if (!gaugeUpFlg) return;
    if (rebarStat == REBAR_STAT_DOWN) gaugeUpNum += kGaugePerPlate;
    if (shStat == SH_STAT_EAT) animate(part("tossed_plate"));
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    sh_eat_part.setVisible(stat == SH_STAT_EAT);
    hero.show(stat);
    if (stat == SH_STAT_ORDER) showOrder(sh_mc.part("_in"));
    if (stat == SH_STAT_WAKUWAKU) showOrder(sh_mc);
  }

  void setYutoStat(YutoStat stat) {
    yutoStat = stat;
    yuto_eat_mc.setVisible(stat == YUTO_STAT_EAT);
    yuto_eat_part.setVisible(stat == YUTO_STAT_EAT);
    stat == YUTO_STAT_TEA ? animate(yuto_tea_mc) : yuto_tea_mc.hide();
  }

  void setItaStat(ItaStat stat) {
    itaStat = stat;
    ita_mc.setVisible(stat != ITA_STAT_OPENED);
    if (stat == ITA_STAT_CLOSED) ita_mc.gotoAndStop(1);
    if (stat == ITA_STAT_OPENING) animate(ita_mc, [this] { setItaStat(ITA_STAT_OPENED); });
  }

  // Every call reverses the belt, so the first one, at the start, sets it running right.
  void setRebarStat(RebarStat stat) {
    rebarStat = stat;
    part("rebar_mc").gotoAndPlay(stat == REBAR_STAT_UP ? "FRAME_UP" : "FRAME_DOWN");
    sushiLane.switchLaneMuki();
  }

  void setOyajiStat(OyajiStat stat) {
    oyajiStat = stat;
    const bool serving = stat == OYAJI_STAT_SLIDEIN || stat == OYAJI_STAT_SERVE;
    oyaji1_mc.setVisible(!serving);
    oyaji2_mc.setVisible(serving);
    if (stat == OYAJI_STAT_STANDBY) oyaji1_mc.gotoAndStop(1);
    if (stat == OYAJI_STAT_ORDER) animate(oyaji1_mc, [this] { oyajiBack(); });
    if (stat == OYAJI_STAT_SLIDEIN) {
      animate(oyaji2_mc, [this] { oyajiServed(); });
      showOrder(oyaji2_mc);
    }
  }

  /// Makes the dish that the actor speaks of, dreams of or carries the one that was ordered.
  void showOrder(rt::Clip& actor) const { actor.part("dish").gotoAndStop(selectMenuNo); }

  // The friends go on eating whatever happens, so only their faces change.
  void startleOnlookers() {
    for (rt::Clip* diner : {&akira_eat_mc, &yuto_eat_mc}) {
      diner->part("calm").hide();
      diner->part("aghast").show();
    }
    part("cat").gotoAndStop("startled");
    if (oyajiStat == OYAJI_STAT_STANDBY) oyaji1_mc.part("at_work").gotoAndStop("startled");
  }

  SushiLane& sushiLane = part<SushiLane>("sushiLane");
  rt::Clip& sh_mc = part("sh_mc");
  const Actor<ShStat> hero{
      *this,
      {{SH_STAT_TAIKI1, Look::posed("sh_mc", "FRAME_TAIKI1")},
       {SH_STAT_BAD, Look::poseAnimated("sh_mc", "FRAME_BAD")},
       {SH_STAT_ORDER, Look::poseAnimated("sh_mc", "FRAME_ORDER")},
       {SH_STAT_WAKUWAKU, Look::posed("sh_mc", "FRAME_WAKUWAKU")},
       {SH_STAT_SABI1, Look::poseAnimated("sh_mc", "FRAME_SABI1", [this] { wasabiBurnt(); })},
       {SH_STAT_SABI2, Look::poseAnimated("sh_mc", "FRAME_SABI2", [this] { wasabiBurnt(); })},
       {SH_STAT_SABI3, Look::poseAnimated("sh_mc", "FRAME_SABI3", [this] { wasabiBurnt(); })},
       {SH_STAT_TEA, Look::poseAnimated("sh_mc", "FRAME_TEA", [this] { teaDrunk(); })},
       {SH_STAT_EAT, Look::animated("sh_eat_mc")},
       {SH_STAT_CLEAR, Look::poseAnimated("sh_mc", "FRAME_CLEAR")}}};
  rt::Clip& sh_eat_mc = part("sh_eat_mc");
  rt::Clip& sh_eat_part = part("sh_eat_part");
  rt::Clip& akira_eat_mc = part("akira_eat_mc");
  rt::Clip& akira_eat_part = part("akira_eat_part");
  rt::Clip& yuto_eat_mc = part("yuto_eat_mc");
  rt::Clip& yuto_eat_part = part("yuto_eat_part");
  rt::Clip& yuto_tea_mc = part("yuto_tea_mc");
  rt::Clip& oyaji1_mc = part("oyaji1_mc");
  rt::Clip& oyaji2_mc = part("oyaji2_mc");
  rt::Clip& ita_mc = part("ita_mc");
  rt::Clip& gauge_mc = part("gauge_mc");
  rt::Clip& yajirushi_eff = part("yajirushi_eff");

  ShStat shStat = SH_STAT_TAIKI1;
  YutoStat yutoStat = YUTO_STAT_EAT;
  ItaStat itaStat = ITA_STAT_CLOSED;
  RebarStat rebarStat = REBAR_STAT_UP;
  OyajiStat oyajiStat = OYAJI_STAT_STANDBY;
  int selectMenuNo = 0;

  FrameCounter shFrameCounter;     // the hunger
  FrameCounter subShFrameCounter;  // the respite before the hunger goes on
  bool gaugeUpFlg = false;         // he has had a plate: the gauge no longer falls
  int gaugeUpNum = 0;              // pixels it has yet to rise
  double gaugeHeight_ = GAUGE_HEIGHT_MAX;
};

const auto registered = StageRegistry::add<VorloStage1>(1);

}  // namespace
}  // namespace vorlo
