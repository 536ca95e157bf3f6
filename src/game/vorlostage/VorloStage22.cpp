#include <string>

#include "game/scenes/play/ItemCtrl.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The spring-rider horse. A centaur strides up to the hero, one step for every move he makes, and after
/// seven moves carries him off, unless he has been given a flower crown and a strawberry by then: then his
/// family turns up out of the bush and takes him home.
class VorloStage22 final : public PuzzleStage {
 public:
  VorloStage22(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 22, {.gameOver = {{0}}, .clear = {{1}}, .lockScrolling = true}) {
    initItem("HANA");
    initItem("HANAKAN");
    initItem("ICHIGO");
    ANSWER_CUE(call_endKentaMove);
    ANSWER_CUE(call_endUmaYure);
    ANSWER_CUE(call_endFade);
    ANSWER_CUE(call_endClearMC);
  }

 private:
  enum ShStat { SH_STAT_DEFAULT, SH_STAT_TSURESARI, SH_STAT_MIOKURI };
  enum UmaStat { UMA_STAT_STOP, UMA_STAT_YURE };
  // A step to each of COME1 to COME6, one for each of the first six moves.
  enum KentaStat {
    KENTA_STAT_START,
    KENTA_STAT_COME1,
    KENTA_STAT_COME2,
    KENTA_STAT_COME3,
    KENTA_STAT_COME4,
    KENTA_STAT_COME5,
    KENTA_STAT_COME6,
    KENTA_STAT_TSURESARI = 8,
    KENTA_STAT_KIZUKI,
    KENTA_STAT_TAIJOU
  };
  // Which of the horse's clips shows: with or without its rider, with or without the flower in its mouth.
  enum HorseLook { RIDDEN, RIDDEN_HANA, RIDERLESS, RIDERLESS_HANA, SEEING_OFF };

  static constexpr int TAP_CNT_MAX = 7;
  static constexpr int CROWN_FLOWERS = 3;

  void start() override {
    setShStat(SH_STAT_DEFAULT);
    setUmaStat(UMA_STAT_STOP);
    setKentaStat(KENTA_STAT_START);
    onTap(part("kuwae_hana_tap"), [this] { event_kuwae_hana_tap(); });
    onTap(part("kakure_hana_mc"), [this] { event_kakure_hana_tap(); });
    onTap(part("tsubomi_mc"), [this] { event_tsubomi_mc(); });
    onTap(part("ichigo_mc"), [this] { event_ichigo_tap(); });
    onTap(part("funsui_mc"), [this] { event_funsui_tap(); });
    onTap(part("bush_mc"), [this] { event_bush_mc(); });
    onTap(part("sh_tap"), [this] { event_sh_tap(); });
  }

  // ---- What the player does: every move is one of seven ----

  bool canTap() const {
    return !hasEnded() && shStat == SH_STAT_DEFAULT && umaStat == UMA_STAT_STOP && !kentaMoveFlg;
  }
  bool canMove() const { return canTap() && !setClearFlg; }

  void event_kuwae_hana_tap() {
    if (!canMove() || kuwaeHanaGetFlg || !pickUp("HANA")) return;
    kuwaeHanaGetFlg = true;
    setShStat(shStat);
    part("kuwae_hana_tap").hide();
    checkHanakanGet();
    toNext();
  }

  void event_kakure_hana_tap() {
    if (!canMove() || kakureHanaGetFlg || !pickUp("HANA")) return;
    kakureHanaGetFlg = true;
    part("kakure_hana_mc").hide();
    checkHanakanGet();
    toNext();
  }

  void event_tsubomi_mc() {
    if (!canMove() || !pickUp("HANA")) return;
    part("tsubomi_mc").hide();
    checkHanakanGet();
    toNext();
  }

  void event_ichigo_tap() {
    if (!canMove() || !pickUp("ICHIGO")) return;
    part("ichigo_mc").hide();
    toNext();
  }

  // The fountain only starts once the hero has looked about him a little.
  void event_funsui_tap() {
    if (!canMove() || tapCnt < 2) return;
    rt::Clip& fountain = part("funsui_mc");
    fountain.gotoAndStop(2);
    fountain.setTouches(false);
    part("tsubomi_mc").gotoAndPlay(2);
    toNext();
    playSE(SoundMaster::SE_Water6);
  }

  void event_bush_mc() {
    if (!canTap()) return;
    rt::Clip& bush = part("bush_mc");
    if (setClearFlg) {
      bush.gotoAndStop("FRAME_OPEN");
      bush.setTouches(false);
      animate(part("kokenta_toujou"), [this] { call_endKokentaToujou(); });
      playSE(SoundMaster::SE_Bush);
      return;
    }
    bush.gotoAndStop("FRAME_DEFAULT");
    bush.part("_in").gotoAndPlay(2);
    playSE(SoundMaster::SE_Bush2);
    toNext();
  }

  void event_sh_tap() {
    if (!canMove()) return;
    setUmaStat(UMA_STAT_YURE);
    earnCard(2);
    toNext();
  }

  bool takeDrop(const Drop& drop) override {
    if (!(drop.of("ICHIGO") || drop.of("HANAKAN")) || !drop.on(part("kenta_mc"))) return false;
    toNext();
    return true;
  }

  // Three flowers make a crown at once, so the third never stays in the bar.
  void checkHanakanGet() {
    const int flower = itemNos.at("HANA");
    if (scene.itemCtrl.getItemNum(flower) < CROWN_FLOWERS) return;
    for (int i = 0; i < CROWN_FLOWERS; ++i) scene.itemCtrl._del(flower);
    (void)pickUp("HANAKAN");
  }

  bool bothGiven() const { return itemUseFlgs["HANAKAN"] && itemUseFlgs["ICHIGO"]; }

  void toNext() {
    ++tapCnt;
    scene.delCtrl();
    if (tapCnt >= TAP_CNT_MAX) {
      if (bothGiven()) {
        setKentaStat(kentaStat);
        setClearFlg = true;
        part("bush_mc").gotoAndStop("FRAME_GASAGOSO");
        return;
      }
      setKentaStat(KENTA_STAT_TSURESARI);
      setShStat(SH_STAT_TSURESARI);
      setUmaStat(UMA_STAT_YURE);
      toGameOver(0, 3);
      return;
    }
    if (tapCnt == 5) animate(part("ichigo_mc"));
    setKentaStat(static_cast<KentaStat>(KENTA_STAT_START + tapCnt));
  }

  // ---- The centaur ----

  void call_endKentaMove() {
    kentaMoveFlg = false;
    scene.setCtrl();
  }

  void call_endKokentaToujou() {
    setKentaStat(KENTA_STAT_KIZUKI);
    animate(part("mesu_toujou"), [this] { call_endMesuToujou(); });
  }

  void call_endMesuToujou() { animate(part("whitefade_mc")); }

  // Under the white: the family is whole, and sets off home.
  void call_endFade() {
    hideParts(*this, {"kokenta_toujou", "mesu_toujou"});
    setKentaStat(KENTA_STAT_TAIJOU);
  }

  void call_endClearMC() { setShStat(SH_STAT_MIOKURI); }

  void setKentaStat(KentaStat stat) {
    const KentaStat before = kentaStat;
    kentaStat = stat;
    kenta.show(stat);
    if (stat == KENTA_STAT_START) {
      kentaMoveFlg = true;
      part("kenta_mc").gotoAndPlay("FRAME_START");
    } else if (stat <= KENTA_STAT_COME6 && stat != before) {
      kentaMoveFlg = true;
      part("kenta_mc").gotoAndPlay("FRAME_COME" + std::to_string(stat));
    }
    showGifts();
  }

  void showGifts() {
    const bool ichigo = itemUseFlgs["ICHIGO"];
    const bool hanakan = itemUseFlgs["HANAKAN"];
    part("kenta_mc._in")
        .gotoAndStop(ichigo && hanakan ? "FRAME_HANA_ICHIGO"
                     : ichigo          ? "FRAME_ICHIGO"
                     : hanakan         ? "FRAME_HANAKAN"
                                       : "FRAME_DEFAULT");
    part("kenta_tsuresari._in.ichigo_mc").setVisible(ichigo);
    part("kenta_tsuresari._in.hana_mc").setVisible(hanakan);
  }

  const Actor<KentaStat> kenta{
      *this,
      {{KENTA_STAT_START, Look::still("kenta_mc")},
       {KENTA_STAT_COME1, Look::still("kenta_mc")},
       {KENTA_STAT_COME2, Look::still("kenta_mc")},
       {KENTA_STAT_COME3, Look::still("kenta_mc")},
       {KENTA_STAT_COME4, Look::still("kenta_mc")},
       {KENTA_STAT_COME5, Look::still("kenta_mc")},
       {KENTA_STAT_COME6, Look::still("kenta_mc")},
       {KENTA_STAT_TSURESARI, Look::animated("kenta_tsuresari", [this] { gameover(); })},
       {KENTA_STAT_KIZUKI, Look::still("kenta_kizuki")},
       {KENTA_STAT_TAIJOU, Look::animated("clear_mc", [this] { toClear(0, 1); })}}};

  // ---- The hero and his horse ----

  void setShStat(ShStat stat) {
    shStat = stat;
    const bool hana = !kuwaeHanaGetFlg;
    switch (stat) {
      case SH_STAT_DEFAULT: return horse.show(hana ? RIDDEN_HANA : RIDDEN);
      case SH_STAT_TSURESARI: return horse.show(hana ? RIDERLESS_HANA : RIDERLESS);
      case SH_STAT_MIOKURI: return horse.show(SEEING_OFF);
    }
  }

  // The four riding clips rock together, shown or not, so that a change of rider never jumps.
  void setUmaStat(UmaStat stat) {
    umaStat = stat;
    for (const char* name : {"uma_sh", "uma_sh_hana", "uma_mujin", "uma_mujin_hana"}) {
      if (stat == UMA_STAT_YURE) {
        part(name).gotoAndPlay(2);
      } else {
        part(name).gotoAndStop(1);
      }
    }
  }

  void call_endUmaYure() { setUmaStat(UMA_STAT_STOP); }

  const Actor<HorseLook> horse{*this,
                               {{RIDDEN, Look::still("uma_sh")},
                                {RIDDEN_HANA, Look::still("uma_sh_hana")},
                                {RIDERLESS, Look::still("uma_mujin")},
                                {RIDERLESS_HANA, Look::still("uma_mujin_hana")},
                                {SEEING_OFF, Look::animated("uma_sh_miokuri")}}};

  ShStat shStat = SH_STAT_DEFAULT;
  UmaStat umaStat = UMA_STAT_STOP;
  KentaStat kentaStat = KENTA_STAT_START;
  int tapCnt = 0;
  bool kuwaeHanaGetFlg = false;
  bool kakureHanaGetFlg = false;
  bool kentaMoveFlg = false;
  bool setClearFlg = false;
};

const auto registered = StageRegistry::add<VorloStage22>(22);

}  // namespace
}  // namespace vorlo
