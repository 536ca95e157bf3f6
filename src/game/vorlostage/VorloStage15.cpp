#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// Popcorn. The hero cooks it on his own; the player has only to get the lid on the pan before it pops in
/// earnest.
class VorloStage15 final : public PuzzleStage {
 public:
  VorloStage15(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 15, {.gameOver = {{0}}, .clear = {{1}}, .lockScrolling = true}) {
    initItem("PAN_FUTA");
    ANSWER_CUE(call_showConroArm);
    ANSWER_CUE(call_conroOn);
    ANSWER_CUE(call_shFutaUp);
    ANSWER_CUE(call_lidPop);
  }

  /// Read by the lidded popping: it sounds only once the lid is really on.
  bool futaUseFlg = false;

 private:
  enum ShStat { SH_STAT_STANDBY, SH_STAT_START, SH_STAT_BAD, SH_STAT_FUTA, SH_STAT_CLEAR, SH_STAT_FUON };

  static constexpr int HEAT_FRAMES = 72;   // from lighting the stove to the first pop
  static constexpr int POP_FRAMES = 48;    // the open popping before it bursts out
  static constexpr int COOK_FRAMES = 108;  // popping under the lid

  void start() override {
    onTap(part("futa_mc"), [this] { event_futa_mc(); });
    setShStat(SH_STAT_START);
    hideParts(*this, {"futa_on_pan", "popcorn_put_mc"});
  }

  void step() override { cookFrameCounter.play_loop(); }

  // ---- What the player does ----

  void event_futa_mc() {
    if (isEnding() || !futaGettableFlg || itemGetFlgs["PAN_FUTA"]) return;
    if (pickUp("PAN_FUTA")) part("futa_mc").hide();
  }

  bool takeDrop(const Drop& drop) override {
    if (!futaUsableFlg || !drop.of("PAN_FUTA") || !drop.on(part("itemUse_area1"))) return false;
    futaUseFlg = true;
    putFuta();
    return true;
  }

  void putFuta() {
    if (!tenkaFlg) return part("futa_on_pan").show();
    part("hajike_mc").hide();
    part("hajike_futa_mc").show();
    if (shStat == SH_STAT_FUON) setShStat(SH_STAT_STANDBY);
  }

  // ---- The cooking ----

  void cornPoured() {
    hajike_standby.show();
    part("popcorn_put_mc").show();
    futaUsableFlg = true;
  }

  void call_showConroArm() { part("sh_conro_arm").show(); }

  void call_conroOn() {
    hajike_standby.gotoAndPlay(2);
    conro_mc.gotoAndStop("FRAME_ON");
    tenkaFlg = true;
    cookFrameCounter._start(HEAT_FRAMES, [this] { call_hajike1(); });
  }

  void startDone() {
    part("sh_conro_arm").hide();
    setShStat(SH_STAT_STANDBY);
  }

  // The lidded popping runs either way, so that a lid dropped later picks it up where it has got to.
  void call_hajike1() {
    hajike_futa_mc.gotoAndPlay(2);
    if (futaUseFlg) {
      hajike_futa_mc.show();
      part("futa_on_pan").hide();
    } else {
      setShStat(SH_STAT_FUON);
      hajike_mc.gotoAndPlay(2);
      hajike_mc.show();
      hajike_futa_mc.hide();
    }
    cookFrameCounter._start(POP_FRAMES, [this] { call_endCook(); });
  }

  void call_endCook() {
    futaUsableFlg = futaGettableFlg = false;
    if (!futaUseFlg) {
      setShStat(SH_STAT_BAD);
      hajike_mc.hide();
      animate(part("hajike_bad"));
      animate(part("corn_fall_mc"));
      toGameOver(0, 2.5);
      return;
    }
    hajike_futa_mc.show();
    part("futa_on_pan").hide();
    cookFrameCounter._start(COOK_FRAMES, [this] { call_endCook2(); });
  }

  void call_endCook2() {
    setShStat(SH_STAT_FUTA);
    part("futa_on_pan").hide();
    conro_mc.gotoAndStop("FRAME_OFF");
    hajike_mc.hide();
    hajike_standby.stop();
    hajike_standby.hide();
  }

  void call_lidPop() {
    if (futaUseFlg) playSE(SoundMaster::SE_Burst2);
  }

  void call_shFutaUp() {
    rt::Clip& lid = hajike_futa_mc.part("futa_mc");
    lid.stop();
    lid.hide();
    hideParts(*this, {"sh_futa_arm", "futa_on_pan"});
  }

  // Back beside the pan for good: it is only to look at now.
  void call_shFutaPut() {
    rt::Clip& lid = part("futa_mc");
    lid.show();
    lid.setTouches(false);
    setShStat(SH_STAT_CLEAR);
    toClear(0, 5);
  }

  // ---- The hero ----

  void setShStat(ShStat stat) {
    shStat = stat;
    hideParts(*this, {"sh_futa_arm", "popcorn_enter_mc"});
    hero.show(stat);
    if (stat == SH_STAT_START) animate(part("popcorn_enter_mc"), [this] { cornPoured(); });
    if (stat == SH_STAT_FUTA) part("sh_futa_arm").show();
  }

  const Actor<ShStat> hero{*this,
                           {{SH_STAT_STANDBY, Look::still("sh_standby")},
                            {SH_STAT_START, Look::animated("sh_start", [this] { startDone(); })},
                            {SH_STAT_BAD, Look::animated("sh_bad")},
                            {SH_STAT_FUTA, Look::animated("sh_futa", [this] { call_shFutaPut(); })},
                            {SH_STAT_CLEAR, Look::animated("sh_clear")},
                            {SH_STAT_FUON, Look::still("sh_fuon")}}};
  rt::Clip& conro_mc = part("conro_mc");
  rt::Clip& hajike_standby = part("hajike_standby");
  rt::Clip& hajike_mc = part("hajike_mc");
  rt::Clip& hajike_futa_mc = part("hajike_futa_mc");
  FrameCounter cookFrameCounter;

  ShStat shStat = SH_STAT_START;
  bool futaUsableFlg = false;
  bool futaGettableFlg = true;
  bool tenkaFlg = false;
};

const auto registered = StageRegistry::add<VorloStage15>(15);

}  // namespace
}  // namespace vorlo
