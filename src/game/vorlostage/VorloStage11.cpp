#include <functional>
#include <utility>

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The balloon tree. The brother's balloon is caught in a branch just out of reach; only the two of them
/// together, one on the other's shoulders, can get it down.
class VorloStage11 final : public PuzzleStage {
 public:
  VorloStage11(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 11,
                    {.gameOver = {{0}, {1}, {2}, {3}}, .clear = {{4}}, .lockScrolling = true}) {
    initItem("HASHIGO");
    initItem("OTOUTO");
    ANSWER_CUE(call_endShJump);
    ANSWER_CUE(call_shKinobori);
    answer("call_treeVibrate", [] {});  // the clip shakes the branch itself
    ANSWER_CUE(call_getBaloon);
    ANSWER_CUE(call_nekoGetBaloon);
    answer("call_flyBaloon", [this] { playSE(SoundMaster::SE_Boke); });
  }

 private:
  enum BadEnding { FLOWN_OFF, CAT, LADDER, BROTHER_ALONE };
  /// The failed climb is seen on the way; no ending brings it.
  static constexpr int CARD_KINOBORI = 5;

  enum ShStat {
    SH_STAT_JUMP,
    SH_STAT_STANDBY,
    SH_STAT_KINOBORI,     // trying to climb the trunk
    SH_STAT_HASHIGO,      // up the ladder
    SH_STAT_HASHIGO_BAD,  // never reached
    SH_STAT_BAD1,         // watching the balloon go
    SH_STAT_KATAGURUMA,   // the shoulder ride stands in for him
    SH_STAT_BAD2,         // wearing what is left of it
  };
  enum OtoutoStat { OTOUTO_STAT_DEFAULT, OTOUTO_STAT_KATAGURUMA, OTOUTO_STAT_KINOBORI };
  enum NekoStat { NEKO_STAT_HIDE, NEKO_STAT_TOUJOU, NEKO_STAT_RUN };
  enum BaloonStat { BALOON_STAT_DEFAULT, BALOON_STAT_FLY, BALOON_STAT_BURST, BALOON_STAT_NONE };

  void start() override {
    const auto allWait = [this] { return everyoneWaits(); };
    onTapWhile(part("hashigo_mc"), allWait, [this] { pickUpProp("HASHIGO", "hashigo_mc"); });
    onTapWhile(part("baloon_mc"), allWait, [this] { event_baloon_mc(); });
    onTapWhile(part("neko_hide_mc"), allWait, [this] { event_neko_hide_mc(); });
    onTapWhile(part("neko_toujou_mc"), allWait, [this] { setNekoStat(NEKO_STAT_RUN); });
    onTapWhile(part("tree_tap"), allWait, [this] { setShStat(SH_STAT_KINOBORI); });
    onTapWhile(sh_mc, allWait, [this] { setShStat(SH_STAT_JUMP); });
    onTapWhile(part("otouto_mc"), allWait, [this] { pickUpProp("OTOUTO", "otouto_mc"); });
    setShStat(SH_STAT_JUMP);
    setOtoutoStat(OTOUTO_STAT_DEFAULT);
    setNekoStat(NEKO_STAT_HIDE);
    setBaloonStat(BALOON_STAT_DEFAULT);
    kataguruma_mc.hide();
  }

  // ---- What the player does ----

  /// Taps count only while everyone waits: the hero standing, the balloon in the tree, the brother on the
  /// ground, and the cat at most peeping out.
  bool everyoneWaits() const {
    return shStat == SH_STAT_STANDBY && baloonStat == BALOON_STAT_DEFAULT &&
           otoutoStat == OTOUTO_STAT_DEFAULT && nekoStat != NEKO_STAT_RUN;
  }

  void pickUpProp(const std::string& id, std::string_view name) {
    if (pickUp(id)) part(name).hide();
  }

  void event_baloon_mc() {
    setBaloonStat(BALOON_STAT_FLY);
    setShStat(SH_STAT_BAD1);
    toGameOver(FLOWN_OFF, 1.5);
    playSE(SoundMaster::SE_Puyon);
  }

  void event_neko_hide_mc() {
    animate(part("tree_shigemi_mc"));
    setNekoStat(NEKO_STAT_TOUJOU);
    playSE(SoundMaster::SE_Cat);
    playSE(SoundMaster::SE_Bush);
  }

  // Drops look only at the hero, so they race a cat that is already on its way.
  bool takeDrop(const Drop& drop) override {
    const bool ready = shStat == SH_STAT_STANDBY;
    if (drop.of("HASHIGO")) {
      if (!ready || !drop.on(part("itemUse_area1"))) return false;
      setShStat(SH_STAT_HASHIGO);
      return true;
    }
    if (!drop.of("OTOUTO")) return false;
    if (drop.on(part("itemUse_area_sh"))) {
      if (!ready) return false;
      setShStat(SH_STAT_KATAGURUMA);
      animate(kataguruma_mc, [this] { toClear(0, 1); });
      return true;
    }
    if (!ready || !drop.on(part("itemUse_area2"))) return false;
    setOtoutoStat(OTOUTO_STAT_KINOBORI);
    sh_mc.setScaleX(-sh_mc.scaleX());
    return true;
  }

  // ---- What the clips report ----

  void call_endShJump() { setShStat(SH_STAT_STANDBY); }

  // Whoever reaches the balloon first has it: a ladder, a brother or a cat that comes after finds it gone.
  bool balloonInTree() const { return baloonStat == BALOON_STAT_DEFAULT; }

  void call_shKinobori() {
    if (!balloonInTree()) return;
    part("eda_mc").hide();
    setBaloonStat(BALOON_STAT_NONE);
  }

  void call_getBaloon() { setBaloonStat(BALOON_STAT_NONE); }

  void call_nekoGetBaloon() {
    if (!balloonInTree()) return;
    if (shStat == SH_STAT_KATAGURUMA) {
      // The brother is still reaching for it: the ride breaks off short of the clear, and he is set down.
      kataguruma_mc.stop();
      kataguruma_mc.hide();
      setOtoutoStat(OTOUTO_STAT_DEFAULT);
    }
    setBaloonStat(BALOON_STAT_BURST);
    setShStat(SH_STAT_BAD1);
  }

  // ---- What follows an animation ----

  void climbFailed() {
    setShStat(SH_STAT_STANDBY);
    earnCard(CARD_KINOBORI);
  }

  void ladderShookItLoose() {
    if (baloonStat == BALOON_STAT_BURST) return;
    setBaloonStat(BALOON_STAT_FLY);
    toGameOver(LADDER, 1.5);
  }

  void brotherLostIt() {
    setBaloonStat(BALOON_STAT_FLY);
    setShStat(SH_STAT_BAD1);
    toGameOver(BROTHER_ALONE, 1.5);
  }

  void catIsDone() {
    if (baloonStat == BALOON_STAT_BURST) toGameOver(CAT, 0.5);
  }

  void scrapLanded() {
    setShStat(SH_STAT_BAD2);
    playSE(SoundMaster::SE_Boke);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    const bool wasStanding = shStat == SH_STAT_STANDBY;
    shStat = stat;
    hero_.show(stat);
    // Back from anything else, he rests on the jump's last frame, which is the standing pose.
    if (stat == SH_STAT_STANDBY && !wasStanding) sh_mc.gotoAndStop(sh_mc.totalFrames());
  }

  void setOtoutoStat(OtoutoStat stat) {
    otoutoStat = stat;
    brother_.show(stat);
    if (stat != OTOUTO_STAT_KINOBORI) return;
    part("eda_mc").hide();
    setBaloonStat(BALOON_STAT_NONE);
  }

  void setNekoStat(NekoStat stat) {
    nekoStat = stat;
    cat_.show(stat);
  }

  void setBaloonStat(BaloonStat stat) {
    baloonStat = stat;
    balloon_.show(stat);
    if (stat == BALOON_STAT_FLY) scene.closeHeader();
    if (stat == BALOON_STAT_BURST) playSE(SoundMaster::SE_Burst);
  }

  // The shoulder ride is not one of the hero's clips, so no change of his state hides it.
  const Actor<ShStat> hero_{
      *this,
      {{SH_STAT_JUMP, Look::animated("sh_mc")},
       {SH_STAT_STANDBY, Look::still("sh_mc")},
       {SH_STAT_KINOBORI, Look::animated("sh_kinobori_mc", [this] { climbFailed(); })},
       {SH_STAT_HASHIGO, Look::animated("sh_hashigo_mc", [this] { ladderShookItLoose(); })},
       {SH_STAT_HASHIGO_BAD, Look::still("sh_hashigo_mc")},
       {SH_STAT_BAD1, Look::still("sh_bad1")},
       {SH_STAT_KATAGURUMA, Look::none()},
       {SH_STAT_BAD2, Look::still("sh_bad2")}}};
  const Actor<OtoutoStat> brother_{
      *this,
      {{OTOUTO_STAT_DEFAULT, Look::still("otouto_mc")},
       {OTOUTO_STAT_KATAGURUMA, Look::none()},
       {OTOUTO_STAT_KINOBORI, Look::animated("otouto_kinobori_mc", [this] { brotherLostIt(); })}}};
  const Actor<NekoStat> cat_{*this,
                             {{NEKO_STAT_HIDE, Look::still("neko_hide_mc")},
                              {NEKO_STAT_TOUJOU, Look::animated("neko_toujou_mc")},
                              {NEKO_STAT_RUN, Look::animated("neko_run_mc", [this] { catIsDone(); })}}};
  const Actor<BaloonStat> balloon_{
      *this,
      {{BALOON_STAT_DEFAULT, Look::still("baloon_mc")},
       {BALOON_STAT_FLY, Look::animated("baloon_fly_mc")},
       {BALOON_STAT_BURST, Look::animated("baloon_burst", [this] { scrapLanded(); })},
       {BALOON_STAT_NONE, Look::none()}}};

  rt::Clip& sh_mc = part("sh_mc");
  rt::Clip& kataguruma_mc = part("kataguruma_mc");

  ShStat shStat = SH_STAT_JUMP;
  OtoutoStat otoutoStat = OTOUTO_STAT_DEFAULT;
  NekoStat nekoStat = NEKO_STAT_HIDE;
  BaloonStat baloonStat = BALOON_STAT_DEFAULT;
};

const auto registered = StageRegistry::add<VorloStage11>(11);

}  // namespace
}  // namespace vorlo
