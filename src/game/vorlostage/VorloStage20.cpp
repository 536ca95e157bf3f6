/*
 * Runs one puzzle stage as a set of small state machines for the hero, the grandmother and the
 * hole in the tree, each pairing a state with a clip. Taps and item drops start a change, and from
 * there the ends of clips and the cues they send carry the chain on. The winning path runs from
 * raw potato to fire, roasted potato to tree, then five chestnuts picked one by one and handed
 * over for boiling. Several chains can overlap, so late callbacks test isEnding() or the current
 * state before they change anything.
 */
#include <string>

#include "game/my_utils/FrameCounter.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The autumn wood. The chestnut tree keeps its chestnuts in spiny burrs, and shaking it brings them down on
/// the hero's head. A sweet potato roasted in grandma's bonfire buys them from the tree: it eats, strains and
/// lets them fall open, and grandma boils them for him.
class VorloStage20 final : public PuzzleStage {
 public:
  VorloStage20(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 20,
                    {.gameOver = {{0}, {1}, {}, {}, {}}, .clear = {{3}}, .lockScrolling = true}) {
    initItem("NAMAIMO");
    initItem("YAKIIMO");
    initItem("KINOKO");
    // Each cue named here must have a method of the same name below, which runs when a clip sends
    // it.
    ANSWER_CUE(call_endShYurashi);
    ANSWER_CUE(call_fallkuri);
    ANSWER_CUE(call_endImoWari);
    ANSWER_CUE(call_endTreeEatImo);
    ANSWER_CUE(call_shBack);
    ANSWER_CUE(call_baThrowKinoko);
  }

 private:
  enum Screen { FIRESIDE = -1, TREE_SIDE = 0 };
  // The values follow the order of the gameOver list in the constructor: MUSHROOM is 0 and BURRS
  // is 1.
  enum BadEnding { MUSHROOM, BURRS };
  static constexpr int CARD_MOUTH = 2;
  static constexpr int CARD_MUSHROOM_BURNT = 4;
  // Also the highest number in the clip names tree_kuri1 to tree_kuri5 and _in1 to _in5, so it
  // can't change without them.
  static constexpr int CHESTNUTS = 5;
  // Time spent on one chestnut; five of them make 5 * 24 = 120 frames.
  static constexpr int PICK_FRAMES = 24;

  // SH_STAT_STANDBY is the one state that canTap() accepts, so putting the hero in another state
  // also shuts out the taps guarded by it.
  enum ShStat {
    SH_STAT_TOUJOU,
    SH_STAT_STANDBY,
    SH_STAT_KINOKO_BAD,
    SH_STAT_YURASHI,
    SH_STAT_KURI_GIVE,
    SH_STAT_CLEAR,
    SH_STAT_BACK,
    SH_STAT_HIROI,
    SH_STAT_TOGE_BAD,
    SH_STAT_YUDEKURI_TAIKI,
    SH_STAT_TREE_NOZOKI,
  };
  enum BaStat { BA_STAT_STANBY, BA_STAT_YUDEKURI, BA_STAT_KURI, BA_STAT_KURIMORAI, BA_STAT_THROW_KINOKO };
  // The order in play is NONE, TOUJOU, STANDBY, EAT, not the order written here, and it never runs
  // backwards.
  enum AnaStat { ANA_STAT_NONE, ANA_STAT_STANDBY, ANA_STAT_EAT, ANA_STAT_TOUJOU };
  enum FireStat { FIRE_STAT_ON, FIRE_STAT_OFF };

  void start() override {
    const auto idle = [this] { return canTap(); };
    onTapUntilEnded(part("tree_tap"), idle, [this] { setShStat(SH_STAT_YURASHI); });
    for (int i = 1; i <= 4; ++i) {
      onTapUntilEnded(part("kareha" + std::to_string(i)), idle, [this, i] { sweepLeaves(i); });
    }
    onTapUntilEnded(imo_hide_mc, idle, [this] { digUpPotato(); });
    for (int i = 1; i <= CHESTNUTS; ++i) {
      // The lambda keeps a reference to the clip itself, not to the loop's local name, so it stays
      // valid after the loop. These taps skip the idle test because they change no state.
      rt::Clip& chestnut = part("tree_mc.tree_kuri" + std::to_string(i));
      onTap(chestnut, [&chestnut] { animate(chestnut); });
    }
    onTapUntilEnded(part("ana_tap"), idle, [this] { peerAtTrunk(); });
    onTapUntilEnded(part("kinoko_mc"), idle, [this] { pickMushroom(); });
    onTapUntilEnded(imo_mc, idle, [this] { takeRoastedPotato(); });
    onTapUntilEnded(kuri_fall_mc2, idle, [this] { startPicking(); });
    onTapUntilEnded(kinoko_throw_ba, idle,
                    [this] { kinoko_throw_ba.gotoAndStop(kinoko_throw_ba.currentFrame() + 1); });
    onTapUntilEnded(part("kinoko_throw_tree"), idle, [this] { takeBack("KINOKO", "kinoko_throw_tree"); });
    onTapUntilEnded(part("imo_throw_tree"), idle, [this] { takeBack("NAMAIMO", "imo_throw_tree"); });

    hideParts(*this, {"imo_mc", "imo_hide_mc", "yudekuri_mc", "yunomi_mc"});
    setShStat(SH_STAT_TOUJOU);
    setBaStat(BA_STAT_STANBY);
    setAnaStat(ANA_STAT_NONE);
  }

  // ---- Each step ----

  void step() override {
    // The fire roasts only while nobody watches it: the potato is done once the view is back at the tree.
    if (!makeYakiimoFlg && setNamaimoFireFlg && scene.stageMoveNo() == TREE_SIDE) {
      // Set first and never cleared, so this block runs once; otherwise the mouth would start
      // opening again at every step.
      makeYakiimoFlg = true;
      imo_mc.gotoAndStop(2);
      setAnaStat(ANA_STAT_TOUJOU);
    }
    // Drives the picking: call_shHiroi() is reached only through this counter.
    hiroiCounter.play_loop();
  }

  // ---- What the player does ----

  bool canTap() const { return shStat == SH_STAT_STANDBY; }

  // Only pile 4 covers the potato. Once that has been taken, sweeping the pile again does not
  // bring its spot back.
  void sweepLeaves(int pile) {
    part("kareha" + std::to_string(pile)).gotoAndStop(2);
    playSE(SoundMaster::SE_Bush2);
    if (pile == 4 && !itemGetFlgs["NAMAIMO"]) imo_hide_mc.show();
  }

  // The spot is hidden only when pickUp() succeeds, so a refused pick can be tried again.
  void digUpPotato() {
    if (!itemGetFlgs["NAMAIMO"] && pickUp("NAMAIMO")) imo_hide_mc.hide();
  }

  void peerAtTrunk() {
    if (anaStat == ANA_STAT_NONE) setShStat(SH_STAT_TREE_NOZOKI);
  }

  void pickMushroom() {
    if (!itemGetFlgs["KINOKO"] && pickUp("KINOKO")) part("kinoko_mc").gotoAndStop(2);
  }

  void takeRoastedPotato() {
    if (itemGetFlgs["YAKIIMO"] || !pickUp("YAKIIMO")) return;
    imo_mc.hide();
    part("imokemuri_mc").stop();
    part("imokemuri_mc").hide();
  }

  // What the tree throws back can be taken again however often it comes back.
  void takeBack(const std::string& id, std::string_view thrown) {
    if (pickUp(id)) part(thrown).hide();
  }

  // The result says whether the item found a use where it was dropped. The roasted potato starts
  // the chain that goes on in call_endImoWari() and call_endTreeEatImo().
  bool takeDrop(const Drop& drop) override {
    if (drop.of("KINOKO")) return dropMushroom(drop);
    if (drop.of("NAMAIMO")) return dropRawPotato(drop);
    if (!drop.of("YAKIIMO") || !drop.on(part("itemUse_area_tree"))) return false;
    part("tree_mc.ana_mc._in").stop();
    animate(part("tree_mc.tree_arms"));
    // Holds the view at the tree until chestnutsLanded() releases it.
    scene.lockStageMove();
    return true;
  }

  // The target decides: the hero ends the stage, grandma earns a card, the tree throws it back,
  // and the fire chars it. Grandma and the fire take it only while the fire burns, the tree only
  // before its mouth starts to open.
  bool dropMushroom(const Drop& drop) {
    if (drop.on(part("itemUse_area_sh"))) {
      setShStat(SH_STAT_KINOKO_BAD);
      toGameOver(MUSHROOM, 6);
      return true;
    }
    if (drop.on(part("itemUse_area_ba"))) {
      if (fireStat == FIRE_STAT_OFF) return false;
      setBaStat(BA_STAT_THROW_KINOKO);
      earnCard(CARD_MUSHROOM_BURNT);
      return true;
    }
    if (drop.on(part("itemUse_area_tree"))) {
      if (anaStat != ANA_STAT_NONE) return false;
      animate(part("kinoko_throw_tree"));
      return true;
    }
    if (!drop.on(part("itemUse_area_fire")) || fireStat == FIRE_STAT_OFF) return false;
    kinoko_throw_ba.show();
    kinoko_throw_ba.gotoAndStop("FRAME_SUMI");
    return true;
  }

  bool dropRawPotato(const Drop& drop) {
    if (drop.on(part("itemUse_area_fire"))) {
      imo_mc.show();
      // Frame 1 is the raw potato; step() turns it to frame 2 when it is done.
      imo_mc.gotoAndStop(1);
      part("imokemuri_mc").show();
      part("imokemuri_mc").gotoAndPlay(2);
      setNamaimoFireFlg = true;
      return true;
    }
    if (!drop.on(part("itemUse_area_tree")) || anaStat != ANA_STAT_NONE) return false;
    animate(part("imo_throw_tree"));
    return true;
  }

  // ---- Picking the chestnuts ----

  void startPicking() {
    // The lock keeps the view here while he picks, and SH_STAT_HIROI makes canTap() false, so a
    // second tap can't restart the count.
    scene.lockStageMove();
    shHiroiCnt = 1;
    setShStat(SH_STAT_HIROI);
    standAtChestnut();
    hiroiCounter._start(PICK_FRAMES, [this] { call_shHiroi(); });
  }

  // A chestnut's position is relative to kuri_fall_mc2, so the parent's own is added: a parent at
  // x 300 and a chestnut at x 40 put the hero at 340.
  void standAtChestnut() {
    const rt::Clip& chestnut = kuri_fall_mc2.part("_in" + std::to_string(shHiroiCnt));
    sh_hiroi.setX(kuri_fall_mc2.x() + chestnut.x());
    sh_hiroi.setY(kuri_fall_mc2.y() + chestnut.y());
  }

  // Takes the current chestnut, then starts the counter again for the next. The ones in his arms
  // lag two behind: the count going to 3 shows kuri1, to 4 kuri2, to 5 kuri3, and at 6 he heads
  // back. Returning early on an ending also breaks the chain, as the counter isn't restarted.
  void call_shHiroi() {
    if (isEnding()) return;
    kuri_fall_mc2.part("_in" + std::to_string(shHiroiCnt)).hide();
    ++shHiroiCnt;
    if (shHiroiCnt <= CHESTNUTS) {
      standAtChestnut();
      hiroiCounter._start(PICK_FRAMES, [this] { call_shHiroi(); });
      if (shHiroiCnt > 2) sh_hiroi.part("_in.kuri" + std::to_string(shHiroiCnt - 2)).show();
      return;
    }
    setShStat(SH_STAT_BACK);
    setBaStat(BA_STAT_KURIMORAI);
    part("fire_mc").gotoAndStop("FRAME_SUMI");
    // From here on dropMushroom() refuses both grandma and the fire.
    fireStat = FIRE_STAT_OFF;
    // A mushroom still burning goes out with the fire.
    if (kinoko_throw_ba.visible()) kinoko_throw_ba.gotoAndStop("FRAME_SUMI");
  }

  // ---- What the clips report ----
  // Once an ending is chosen its own clip stays on show: what is still on its way may move the scenery, but
  // leaves the hero, the view and the arrows alone.

  void call_endShYurashi() {
    // The chestnuts on the tree give way to the falling ones in kuri_fall_mc, so they are not seen
    // twice.
    for (int i = 1; i <= CHESTNUTS; ++i) part("tree_mc.tree_kuri" + std::to_string(i)).hide();
    animate(part("kuri_fall_mc"));
  }

  void call_fallkuri() {
    if (isEnding()) return;
    setShStat(SH_STAT_TOGE_BAD);
    toGameOver(BURRS);
  }

  void mouthOpened() {
    setAnaStat(ANA_STAT_STANDBY);
    earnCard(CARD_MOUTH);
  }

  void call_endImoWari() {
    setAnaStat(ANA_STAT_EAT);
    playSE(SoundMaster::SE_Open);
  }

  void call_endTreeEatImo() {
    for (int i = 1; i <= CHESTNUTS; ++i) part("tree_mc.tree_kuri" + std::to_string(i)).hide();
    animate(kuri_fall_mc2, [this] { chestnutsLanded(); });
    part("tree_mc").hide();
    animate(part("tree_funbari_mc"));
  }

  // Undoes the lock from takeDrop(), so he can move freely again before the picking starts.
  void chestnutsLanded() {
    if (!isEnding()) scene.unlockStageMove();
  }

  void call_shBack() {
    if (!isEnding()) scene.moveStage(FIRESIDE);
  }

  void reachedGrandma() {
    if (!isEnding()) setShStat(SH_STAT_KURI_GIVE);
  }

  // Both actors change together: he waits while grandma's two clips, ba_kuri_mc and then
  // ba_yudekuri_mc, lead to chestnutsBoiled().
  void handedOver() {
    if (isEnding()) return;
    setShStat(SH_STAT_YUDEKURI_TAIKI);
    setBaStat(BA_STAT_KURI);
  }

  void chestnutsBoiled() {
    if (isEnding()) return;
    setBaStat(BA_STAT_STANBY);
    part("yudekuri_mc").show();
    setShStat(SH_STAT_CLEAR);
    toClear(0, 4);
  }

  void call_baThrowKinoko() {
    if (baStat == BA_STAT_THROW_KINOKO) animate(kinoko_throw_ba);
  }

  // Grandma may have moved on by now, for example to BA_STAT_KURIMORAI after the picking; without
  // this test she would be put back to standby.
  void doneThrowing() {
    if (baStat == BA_STAT_THROW_KINOKO) setBaStat(BA_STAT_STANBY);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    // State and picture change together here. Writing shStat directly would leave canTap() at odds
    // with the clip on show.
    shStat = stat;
    hero.show(stat);
  }

  void setBaStat(BaStat stat) {
    baStat = stat;
    grandma.show(stat);
    const bool cupOut = stat == BA_STAT_KURI || stat == BA_STAT_KURIMORAI || stat == BA_STAT_YUDEKURI;
    part("yunomi_mc").setVisible(cupOut);
  }

  void setAnaStat(AnaStat stat) {
    anaStat = stat;
    hole.show(stat);
  }

  // A callback here is the step to the next state. SH_STAT_YURASHI has none because
  // call_fallkuri() takes him out of it.
  const Actor<ShStat> hero{
      *this,
      {{SH_STAT_TOUJOU, Look::animated("sh_toujou", [this] { setShStat(SH_STAT_STANDBY); })},
       {SH_STAT_STANDBY, Look::still("sh_standby")},
       {SH_STAT_KINOKO_BAD, Look::animated("sh_kinoko_bad")},
       {SH_STAT_YURASHI, Look::animated("sh_yurashi")},
       {SH_STAT_KURI_GIVE, Look::animated("sh_kuri_give", [this] { handedOver(); })},
       {SH_STAT_CLEAR, Look::animated("sh_clear")},
       {SH_STAT_BACK, Look::animated("sh_back", [this] { reachedGrandma(); })},
       {SH_STAT_HIROI, Look::still("sh_hiroi")},
       {SH_STAT_TOGE_BAD, Look::still("sh_toge_bad")},
       {SH_STAT_YUDEKURI_TAIKI, Look::still("sh_yudekuri_taiki")},
       {SH_STAT_TREE_NOZOKI, Look::animated("sh_tree_nozoki", [this] { setShStat(SH_STAT_STANDBY); })}}};
  const Actor<BaStat> grandma{
      *this,
      {{BA_STAT_STANBY, Look::still("ba_standby")},
       {BA_STAT_YUDEKURI, Look::animated("ba_yudekuri_mc", [this] { chestnutsBoiled(); })},
       {BA_STAT_KURI, Look::animated("ba_kuri_mc", [this] { setBaStat(BA_STAT_YUDEKURI); })},
       {BA_STAT_KURIMORAI, Look::still("ba_kurimorai")},
       {BA_STAT_THROW_KINOKO, Look::animated("ba_kinoko_throw", [this] { doneThrowing(); })}}};
  // All four states use the same clip and differ only in its frame, so hiding tree_mc hides the
  // hole too.
  const Actor<AnaStat> hole{
      *this,
      {{ANA_STAT_NONE, Look::posed("tree_mc.ana_mc", "FRAME_NONE")},
       {ANA_STAT_STANDBY, Look::posed("tree_mc.ana_mc", "FRAME_STANDBY")},
       {ANA_STAT_EAT, Look::posed("tree_mc.ana_mc", "FRAME_EAT")},
       {ANA_STAT_TOUJOU, Look::poseAnimated("tree_mc.ana_mc", "FRAME_NONE", [this] { mouthOpened(); })}}};

  rt::Clip& imo_mc = part("imo_mc");
  rt::Clip& imo_hide_mc = part("imo_hide_mc");
  rt::Clip& kuri_fall_mc2 = part("kuri_fall_mc2");
  rt::Clip& kinoko_throw_ba = part("kinoko_throw_ba");
  rt::Clip& sh_hiroi = part("sh_hiroi");
  FrameCounter hiroiCounter;

  ShStat shStat = SH_STAT_TOUJOU;
  BaStat baStat = BA_STAT_STANBY;
  AnaStat anaStat = ANA_STAT_NONE;
  FireStat fireStat = FIRE_STAT_ON;
  // This flag and makeYakiimoFlg mark the roasting: true and false means in the fire, both true
  // means done.
  bool setNamaimoFireFlg = false;
  bool makeYakiimoFlg = false;
  // Counts from 1 to match the clip names, and ends at CHESTNUTS + 1.
  int shHiroiCnt = 1;
};

// Initialising this constant registers the stage as the program starts. The number matches the one
// the constructor passes to PuzzleStage.
const auto registered = StageRegistry::add<VorloStage20>(20);

}  // namespace
}  // namespace vorlo
