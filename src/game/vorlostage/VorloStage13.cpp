#include <string>

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/Door.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The loose tooth. The hero's baby tooth wobbles but will not come out. Sweets from the fridge end in
/// toothache; the magnifier from the clock shows his mouth, where three pushes on the grown tooth and a tap
/// on the baby one see it off.
class VorloStage13 final : public PuzzleStage {
 public:
  VorloStage13(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 13, {.gameOver = {{0}, {1}}, .clear = {{2}}, .lockScrolling = true}) {
    ANSWER_CUE(call_eatCake);
    ANSWER_CUE(call_eatCake2);
    ANSWER_CUE(call_eatIce2);
    ANSWER_CUE(call_dispNukeba);
    ANSWER_CUE(call_endFukidashi);
  }

 private:
  enum BadEnding { ICE_EATEN, CAKE_EATEN };
  enum ShStat { SH_STAT_STANDBY, SH_STAT_CHIRYOU, SH_STAT_CAKE, SH_STAT_ICE, SH_STAT_CLEAR };
  enum Card { CARD_ICE_SEEN = 3, CARD_CAKE_SEEN = 4, CARD_WOBBLE = 5 };
  static constexpr int PULLED = 4;  // the steps of the teeth: three pushes, then the pull

  void start() override {
    initItem("CAKE");
    initItem("ICEBAR");
    initItem("MUSHIMEGANE");
    onTap(part("sh_tap"), [this] { event_sh_tap(); });
    onTap(part("furiko_tap"), [this] { event_furiko_tap(); });
    onTap(part("reizouDoor"), [this] {
      if (canTap()) reizou.toggle();
    });
    onTap(part("reitouDoor"), [this] {
      if (canTap()) reitou.toggle();
    });
    onTap(store_cake, [this] { takeFromStore(reizou, store_cake, "CAKE"); });
    onTap(store_ice, [this] { takeFromStore(reitou, store_ice, "ICEBAR"); });
    for (int n = 1; n <= PULLED; ++n) {
      const std::string step = std::to_string(n);
      onTap(zoom.part("eikyushi_tap" + step), [this] { event_eikyushi(); });
      onTap(zoom.part("nyushi_tap" + step), [this] { event_nyushi(); });
      onTap(zoom.part("mushibakin1_tap" + step), [this] { pokeGerm("mushibakin1"); });
      onTap(zoom.part("mushibakin2_tap" + step), [this] { pokeGerm("mushibakin2"); });
    }
    setShStat(SH_STAT_STANDBY);
    hideParts(*this, {"fukidashi", "cake_mc", "cake_bad_mc", "ice_bad_mc", "fork_mc", "nukeba_mc"});
  }

  // ---- What the player does ----

  // Nothing answers while he eats, nor once the tooth is out.
  bool canTap() const { return !isEnding() && (shStat == SH_STAT_STANDBY || shStat == SH_STAT_CHIRYOU); }

  void event_sh_tap() {
    if (!canTap()) return;
    part("sh_standby").gotoAndPlay(2);
    earnCard(CARD_WOBBLE);
  }

  void event_furiko_tap() {
    if (canTap() && pickUp("MUSHIMEGANE")) hideParts(*this, {"furiko_mc", "furiko_tap"});
  }

  // The contents show from the moment the door starts to open, unless they have been taken. Only the fridge
  // makes a sound, each time it starts to swing.
  void swings(Door::Stat stat, rt::Clip& contents, const char* item, bool sounds) {
    if (stat != Door::OPENING && stat != Door::CLOSING) return;
    const bool opening = stat == Door::OPENING;
    contents.setVisible(opening && !itemGetFlgs[item]);
    if (sounds) playSE(opening ? SoundMaster::SE_ReizoukoOpen : SoundMaster::SE_ReizoukoClose);
  }

  void takeFromStore(const Door& door, rt::Clip& contents, const char* item) {
    if (canTap() && door.stat() != Door::CLOSED && pickUp(item)) contents.hide();
  }

  void event_eikyushi() {
    if (!canTap()) return;
    if (toothTapCnt < 3) {
      ++toothTapCnt;
      zoom.gotoAndPlay("FRAME_UP" + std::to_string(toothTapCnt));
      playSE(SoundMaster::SE_Up);
    }
    zoom.part("nyushi").gotoAndPlay(2);
    setShStat(SH_STAT_CHIRYOU);
  }

  void event_nyushi() {
    if (!canTap()) return;
    if (toothTapCnt < 3) {
      zoom.part("nyushi").gotoAndPlay(2);
    } else if (toothTapCnt == 3) {
      toothTapCnt = PULLED;
      zoom.gotoAndPlay("FRAME_UP4");
    }
    setShStat(SH_STAT_CHIRYOU);
  }

  void pokeGerm(const char* germ) {
    if (!canTap()) return;
    zoom.part(germ).gotoAndPlay("FRAME_TAP");
    playSE(SoundMaster::SE_Kick);
  }

  bool takeDrop(const Drop& drop) override {
    if (!drop.on(part("itemUse_area1")) || !canTap() || toothTapCnt >= PULLED) return false;
    if (drop.of("CAKE"))
      setShStat(SH_STAT_CAKE);
    else if (drop.of("ICEBAR"))
      setShStat(SH_STAT_ICE);
    else if (drop.of("MUSHIMEGANE"))
      animate(part("fukidashi"));
    else
      return false;
    return true;
  }

  // ---- What the clips report ----

  void call_eatCake() {
    part("cake_mc").hide();
    part("cake_bad_mc").show();
  }

  void call_eatCake2() {
    showOnTeeth("cake_mc");
    if (itemUseFlgs["MUSHIMEGANE"]) earnCard(CARD_CAKE_SEEN);
  }

  void call_eatIce2() {
    showOnTeeth("ice_mc");
    if (itemUseFlgs["MUSHIMEGANE"]) earnCard(CARD_ICE_SEEN);
  }

  // What he ate sticks to his teeth in the zoom, whether it is open or not, and the germs have gone to feast.
  void showOnTeeth(const char* sweet) {
    zoom.part(sweet).show();
    hideParts(zoom, {"mushibakin1", "mushibakin2"});
  }

  void cakeEaten() {
    part("fork_mc").show();
    toGameOver(CAKE_EATEN, 1);
  }

  void iceEaten() {
    part("ice_bad_mc").show();
    toGameOver(ICE_EATEN, 1);
  }

  void call_dispNukeba() { animate(part("nukeba_mc")); }

  void call_endFukidashi() {
    toClear(0, 2);
    part("fukidashi").gotoAndPlay("FRAME_CLOSE");
    setShStat(SH_STAT_CLEAR);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    hero.show(stat);
    if (stat == SH_STAT_CAKE) part("cake_mc").show();
  }

  const Actor<ShStat> hero{*this,
                           {{SH_STAT_STANDBY, Look::still("sh_standby")},
                            {SH_STAT_CHIRYOU, Look::still("sh_chiryou")},
                            {SH_STAT_CAKE, Look::animated("sh_cake", [this] { cakeEaten(); })},
                            {SH_STAT_ICE, Look::animated("sh_ice", [this] { iceEaten(); })},
                            {SH_STAT_CLEAR, Look::animated("sh_clear")}}};
  rt::Clip& zoom = part("fukidashi._in");
  rt::Clip& store_cake = part("store_cake");
  rt::Clip& store_ice = part("store_ice");
  Door reizou{part("reizouDoor"), [this](Door::Stat stat) { swings(stat, store_cake, "CAKE", true); }};
  Door reitou{part("reitouDoor"), [this](Door::Stat stat) { swings(stat, store_ice, "ICEBAR", false); }};

  ShStat shStat = SH_STAT_STANDBY;
  int toothTapCnt = 0;
};

const auto registered = StageRegistry::add<VorloStage13>(13);

}  // namespace
}  // namespace vorlo
