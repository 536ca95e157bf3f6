/*
 * Keeps a budget of sun steps against the items the player uses. An accepted drop changes the hero
 * or the stand and then calls toNext(), which locks input and moves the sun. The cue at the end of
 * that move starts the burn, and the cue at the end of the burn either unlocks input or begins the
 * bad ending. A syrup that completes the set goes to checkClear() instead and skips this chain.
 * The dye, the marks on the hero and the clear test all read itemUseFlgs.
 */
#include <functional>
#include <string>
#include <utility>

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The beach at noon. Every thing the hero uses moves the sun a step nearer overhead and burns him a shade
/// darker; the fourth step burns him to a crisp. The clear vinyl umbrella in the stand gives no shade until
/// the three syrups have dyed it, and the third costs no step.
class VorloStage19 final : public PuzzleStage {
 public:
  VorloStage19(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 19,
                    {.gameOver = {{CARD_SUNBURN}}, .clear = {{CARD_SHADE}}, .lockScrolling = true}) {
    for (const char* id : kItems) initItem(id);
    ANSWER_CUE(call_endSunMove);
    ANSWER_CUE(call_endShYake);
  }

 private:
  // The winning line leaves no step to spare: umbrella 1, first syrup 2, second syrup 3, and the
  // third clears with the count still at 3. Use the shell first and the umbrella is 2, the syrups
  // 3 and 4, and he burns before the last one.
  static constexpr int TAP_CNT_MAX = 4;
  static constexpr const char* kItems[] = {"MITSU_RED", "MITSU_YELLOW", "MITSU_BLUE", "UCHIWA",
                                           "HITODE",    "BINIRUKASA",   "MINIKASA",   "KAIGARA"};
  static constexpr const char* kSyrups[] = {"MITSU_RED", "MITSU_YELLOW", "MITSU_BLUE"};

  // The numbers are the card numbers passed to the base and to earnCard(), so a new entry in the
  // middle would shift those after it.
  enum Card {
    CARD_SUNBURN,
    CARD_KAIGARA,
    CARD_HITODE,
    CARD_MINIKASA,
    CARD_UCHIWA,
    CARD_BINIRUKASA,
    CARD_SHADE
  };
  enum StandStat { STAND_STAT_NONE = 0, STAND_STAT_MINIKASA = 1, STAND_STAT_BINIRUKASA = 3 };
  enum ShStat { SH_STAT_DEFAULT, SH_STAT_UCHIWA, SH_STAT_CLEAR, SH_STAT_BAD };

  void start() override {
    const auto idle = [this] { return canTap(); };
    onTapWhile(part("minikasa_mc"), idle, [this] { pickUpProp("MINIKASA", "minikasa_mc"); });
    onTapWhile(part("drink_mc"), idle, [this] {
      if (!pickUpProp("MITSU_BLUE", "drink_mc")) return;
      // The small umbrella's clip starts to play only once the drink has been taken.
      animate(part("minikasa_mc"));
    });
    onTapWhile(part("table_tap"), idle, [this] {
      // Hiding the tap area makes this a single use, so the umbrella's animation is not started
      // twice.
      part("table_tap").hide();
      animate(part("binirukasa_mc"));
    });
    for (const auto& [id, name] : kLying)
      onTapWhile(part(name), idle, [this, id, name] { pickUpProp(id, name); });
    onTapWhile(part("binirukasa_opened"), idle, [this] {
      // Once dyed, the umbrella has to stay in the stand. The test comes before pickUp() so that a
      // refused tap puts nothing in the bar.
      if (anySyrupUsed() || !pickUp("BINIRUKASA")) return;
      setStandStat(STAND_STAT_NONE);
    });
    onTapWhile(part("minikasa_stand"), idle, [this] {
      if (pickUp("MINIKASA")) setStandStat(STAND_STAT_NONE);
    });
    onTapWhile(part("sh_uchiwa_tap"), idle, [this] {
      // Taking the fan back costs no step, but laying it on him again does.
      if (pickUp("UCHIWA")) setShStat(SH_STAT_DEFAULT);
    });
    setStandStat(STAND_STAT_NONE);
    setShStat(SH_STAT_DEFAULT);
    hideParts(*this, {"kage_mc", "uchiwa_used"});
  }

  // ---- What the player does ----

  static constexpr std::pair<const char*, const char*> kLying[] = {
      {"BINIRUKASA", "binirukasa_mc"},     {"HITODE", "hitode_mc"},
      {"KAIGARA", "kaigara_mc"},           {"UCHIWA", "uchiwa_mc"},
      {"MITSU_YELLOW", "mitsu_yellow_mc"}, {"MITSU_RED", "mitsu_red_mc"}};

  /// Nothing counts while the sun moves, or once he is in the shade or burnt.
  bool canTap() const {
    return (shStat == SH_STAT_DEFAULT || shStat == SH_STAT_UCHIWA) && tapCnt < TAP_CNT_MAX && !sunMoving;
  }

  bool pickUpProp(const std::string& id, const std::string& name) {
    if (!pickUp(id)) return false;
    part(name).hide();
    return true;
  }

  bool anySyrupUsed() const {
    for (const char* id : kSyrups)
      if (itemUseFlgs[id]) return true;
    return false;
  }

  bool takeDrop(const Drop& drop) override {
    if (!canTap()) return false;
    if (drop.of("HITODE") || drop.of("KAIGARA") || drop.of("UCHIWA")) {
      if (!drop.on(part("itemUse_area_sh"))) return false;
      // For the shell and the starfish the state stays the same, yet the call is needed:
      // setShStat() also refreshes the marks that show what lies on him.
      setShStat(drop.of("UCHIWA") ? SH_STAT_UCHIWA : shStat);
      toNext();
      earnCard(drop.of("UCHIWA") ? CARD_UCHIWA : drop.of("HITODE") ? CARD_HITODE : CARD_KAIGARA);
      return true;
    }
    if (drop.of("BINIRUKASA") || drop.of("MINIKASA")) {
      // The stand holds one umbrella at a time, so the other must be picked up before this one
      // fits.
      if (standStat != STAND_STAT_NONE || !drop.on(part("itemUse_area_stand"))) return false;
      const bool umbrella = drop.of("BINIRUKASA");
      setStandStat(umbrella ? STAND_STAT_BINIRUKASA : STAND_STAT_MINIKASA);
      if (umbrella) playSE(SoundMaster::SE_Umbrella);
      toNext();
      earnCard(umbrella ? CARD_BINIRUKASA : CARD_MINIKASA);
      return true;
    }
    for (const char* syrup : kSyrups) {
      if (!drop.of(syrup)) continue;
      // Only the vinyl umbrella takes dye. With the small one or nothing in the stand the syrup is
      // refused and costs no step.
      if (standStat != STAND_STAT_BINIRUKASA || !drop.on(part("itemUse_area_kasa"))) return false;
      animate(part(drop.of("MITSU_RED")      ? "some_red"
                   : drop.of("MITSU_YELLOW") ? "some_yellow"
                                             : "some_blue"));
      // This and checkClear() rely on itemUseFlgs already counting the syrup being dropped;
      // otherwise the third one would neither show nor clear the stage.
      updateBinirukasa();
      if (!checkClear()) toNext();
      return true;
    }
    return false;
  }

  /// One step of the sun; the burn follows when it arrives.
  void toNext() {
    ++tapCnt;
    setSunStat(tapCnt);
    // The lock covers both the sun's move and the burn, as it is released in call_endShYake() and
    // not when the sun arrives.
    sunMoving = true;
    scene.delCtrl();
    playSE(SoundMaster::SE_Shine3);
  }

  void updateBinirukasa() {
    part("binirukasa_opened.paint_red").setVisible(itemUseFlgs["MITSU_RED"]);
    part("binirukasa_opened.paint_yellow").setVisible(itemUseFlgs["MITSU_YELLOW"]);
    part("binirukasa_opened.paint_blue").setVisible(itemUseFlgs["MITSU_BLUE"]);
  }

  bool checkClear() {
    for (const char* id : kSyrups)
      if (!itemUseFlgs[id]) return false;
    animate(part("kage_mc"));
    animate(part("chair_mc"));
    // Leaving the two ordinary states makes canTap() false, so nothing more can be used while the
    // clear is on its way.
    setShStat(SH_STAT_CLEAR);
    toClear(0, 6);
    return true;
  }

  void beforeGameOver() override { playSE(SoundMaster::SE_Boke); }

  // ---- What the clips report ----

  void call_endSunMove() { shYake(); }

  void call_endShYake() {
    sunMoving = false;
    // After steps 1 to 3 control goes back to the player. After the fourth it is not returned, and
    // the bad ending follows.
    if (tapCnt < TAP_CNT_MAX) {
      scene.setCtrl();
      return;
    }
    // The fan must be checked first, because the next call overwrites shStat with SH_STAT_BAD.
    if (shStat == SH_STAT_UCHIWA) part("uchiwa_used").show();
    setShStat(SH_STAT_BAD);
    toGameOver(0, 3);
  }

  // ---- The actors ----

  void setSunStat(int n) {
    sunStat = n;
    sun_mc.gotoAndPlay("FRAME_TURN" + std::to_string(n));
  }

  /// The sizzle, and one shade darker: the segment hides the palest copy left.
  void shYake() {
    animate(part("yake_eff"));
    // Uses the same number as the sun, so the third step plays FRAME_TURN3 on both clips.
    sh.gotoAndPlay("FRAME_TURN" + std::to_string(sunStat));
  }

  void setStandStat(StandStat stat) {
    standStat = stat;
    stand_.show(stat);
  }

  void setShStat(ShStat stat) {
    shStat = stat;
    hero_.show(stat);
    part("sh_uchiwa_tap").setVisible(stat == SH_STAT_UCHIWA);
    if (stat == SH_STAT_DEFAULT || stat == SH_STAT_UCHIWA) {
      // All five copies of him, one for each shade, take the pose together, so the fan stays in
      // place when a burn hides the copy on top. Four steps hide four copies, which leaves one.
      for (int i = 1; i <= 5; ++i)
        part("sh._in" + std::to_string(i))
            .gotoAndStop(stat == SH_STAT_UCHIWA ? "FRAME_UCHIWA" : "FRAME_DEFAULT");
    }
    // What lay on him shows on him, and its mark when he is burnt.
    const bool shell = itemUseFlgs["KAIGARA"], star = itemUseFlgs["HITODE"];
    part("sh.kai_mc").setVisible(shell);
    part("sh.hitode_mc").setVisible(star);
    for (const char* name : {"sh_bad.kai1", "sh_bad.kai2", "sh_bad.kai_ato"}) part(name).setVisible(shell);
    for (const char* name : {"sh_bad.hitode", "sh_bad.hitode_ato"}) part(name).setVisible(star);
  }

  // The first two states share one clip; what tells them apart is the pose that setShStat() gives
  // its inner copies.
  const Actor<ShStat> hero_{*this,
                            {{SH_STAT_DEFAULT, Look::still("sh")},
                             {SH_STAT_UCHIWA, Look::still("sh")},
                             {SH_STAT_CLEAR, Look::animated("sh_clear")},
                             {SH_STAT_BAD, Look::animated("sh_bad")}}};
  const Actor<StandStat> stand_{*this,
                                {{STAND_STAT_NONE, Look::none()},
                                 {STAND_STAT_MINIKASA, Look::still("minikasa_stand")},
                                 {STAND_STAT_BINIRUKASA, Look::still("binirukasa_opened")}}};

  rt::Clip& sun_mc = part("sun_mc");
  rt::Clip& sh = part("sh");

  int tapCnt = 0;
  int sunStat = 0;
  bool sunMoving = false;
  StandStat standStat = STAND_STAT_NONE;
  ShStat shStat = SH_STAT_DEFAULT;
};

const auto registered = StageRegistry::add<VorloStage19>(19);

}  // namespace
}  // namespace vorlo
