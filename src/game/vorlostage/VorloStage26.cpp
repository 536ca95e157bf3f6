/*
 * Plays stage 26 through the states of the hero, the dog, the dog's dish and three cows. A tap or
 * drop that canTap allows sets a state, and end callbacks and cues then lead on from there without
 * the player. The winning chain runs through the dog: water, then lunch, then the dash that brings
 * the cows in one by one, until a frame counter driven by step() lets them clear the field. Mowing
 * the field or giving the hero the lunch starts a chain that ends in a game over.
 */
#include <string>
#include <vector>

#include "game/Main.h"
#include "game/my_utils/DepthSort.h"
#include "game/my_utils/FrameCounter.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The overgrown field. Every weed the hero pulls grows straight back. Under the tree beside the field lie a
/// lunch and a water bottle, hidden in grass that the grass cutter clears; water and lunch put new life into
/// the farm dog, who fetches three cows, and the cows eat the field bare. Mowing the field himself draws a
/// crop circle, and something comes down to look at it.
class VorloStage26 final : public PuzzleStage {
 public:
  VorloStage26(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 26, {.gameOver = {{0}, {1}, {}, {}, {}}, .clear = {{3}}}) {
    initItem("BENTO");
    initItem("SUITO");
    initItem("KUSAKARIKI");
    ANSWER_CUE(call_gripKusa);
    ANSWER_CUE(call_kusakariTree);
    ANSWER_CUE(call_endMisterycircle);
    ANSWER_CUE(call_shUfoKizuki);
    ANSWER_CUE(call_shSaraware);
    ANSWER_CUE(call_endFade);
    ANSWER_CUE(call_endSuitoEnterEsacase);
    ANSWER_CUE(call_endInuDash);
  }

 private:
  // setShStat hands the value to hero, whose table has a line for each of them; a new state needs
  // a look there as well.
  enum ShStat {
    SH_STAT_STANDBY,
    SH_STAT_KUSANUKI,
    SH_STAT_MISTERYCIRCLE,
    SH_STAT_EAT,
    SH_STAT_DRINK,
    SH_STAT_KUSA_BAD,
    SH_STAT_MISTERYCIRCLE_PAUSE,
    SH_STAT_MISTERYCIRCLE_BAD,
    SH_STAT_KIZUKI,
    SH_STAT_TAIKI_USHI,
    SH_STAT_CLEAR,
  };
  // The good path is GUTTARI, DRINK, HUNGRY, EAT, DASH, TOUJOU, WORKING, CLEAR. CANNOTEAT is a
  // side step from GUTTARI and back to it. From EAT onwards canTap stays false.
  enum InuStat {
    INU_STAT_GUTTARI,
    INU_STAT_DRINK,
    INU_STAT_HUNGRY,
    INU_STAT_EAT,
    INU_STAT_DASH,
    INU_STAT_CANNOTEAT,
    INU_STAT_TOUJOU,
    INU_STAT_WORKING,
    INU_STAT_CLEAR,
  };
  // The values index the labels in setEsacaseStat, so both must keep one order.
  enum EsacaseStat { ESACASE_STAT_NONE, ESACASE_STAT_SUITO, ESACASE_STAT_BENTO };
  enum UshiStat { USHI_STAT_NONE, USHI_STAT_TOUJOU, USHI_STAT_TO_KUSA, USHI_STAT_EAT };
  enum BadEnding { UFO, KUSA };

  static constexpr int USHI_NUM = 3;
  static constexpr int KUSA_NUM = 15;
  static constexpr int CARD_DRINK = 2;
  // The field's last frame, on which the cows have left nothing.
  static constexpr int EATEN_FRAMES = 5;
  // The hero pulls a clump from its left.
  static constexpr double GRIP_OFFSET = 42;

  void start() override {
    const auto idle = [this] { return canTap(); };
    for (int i = 0; i < KUSA_NUM; ++i) {
      rt::Clip& clump = kusa(i);
      onTapUntilEnded(clump, idle, [this, i] { event_kusa(i); });
      clump.show();
      // The last frame is the grown clump; call_gripKusa plays it from frame 1 to let it grow
      // again.
      clump.gotoAndStop(clump.totalFrames());
      kusaFieldObjArary.push_back(&clump);
    }
    // The hero stands among the clumps, so he is sorted by y together with them.
    kusaFieldObjArary.push_back(&sh);
    for (int n = 1; n <= USHI_NUM; ++n) setUshiStat(n, USHI_STAT_NONE);
    onTapUntilEnded(sh, idle, [this] { event_kusaField_sh(); });
    onTapUntilEnded(part("kakushiKusa"), idle, [this] { part("kakushiKusa").gotoAndPlay(2); });
    onTapUntilEnded(part("bento_mc"), idle, [this] { takeFromUnderTree("BENTO", "bento_mc"); });
    onTapUntilEnded(part("suito_mc"), idle, [this] { takeFromUnderTree("SUITO", "suito_mc"); });
    onTapUntilEnded(part("kusakariki_mc"), idle, [this] { takeCutter("kusakariki_mc"); });
    onTapUntilEnded(part("kusakariki_tree"), idle, [this] { takeCutter("kusakariki_tree"); });
    onTapUntilEnded(part("esacase_mc"), idle, [this] { event_esacase_mc(); });
    setShStat(SH_STAT_STANDBY);
    setInuStat(INU_STAT_GUTTARI);
    setEsacaseStat(ESACASE_STAT_NONE);
    sortField();
  }

  // Nothing else runs the counter, so without this call the cows' meal would never advance.
  void step() override { ushiEatFrameCounter.play_loop(); }

  // ---- What the player does ----

  bool canTap() const {
    // The flag is needed because the dog is still GUTTARI and the hero unchanged while the water
    // pours, so the states alone would let taps through.
    return (shStat == SH_STAT_STANDBY || shStat == SH_STAT_DRINK) &&
           (inuStat == INU_STAT_GUTTARI || inuStat == INU_STAT_HUNGRY) && !suitoPouringFlg;
  }

  void event_kusa(int i) {
    if (shStat != SH_STAT_STANDBY) return;
    // The number is stored first because setShStat reads it to place him at the clump.
    shTargetKusaNo = i;
    setShStat(SH_STAT_KUSANUKI);
    scene.lockStageMove();
  }

  void takeFromUnderTree(const std::string& id, std::string_view name) {
    if (kakushiKusaDelFlg && pickUp(id)) part(name).hide();
  }

  // The cutter can lie in two places, where it was found or under the tree after use there, so the
  // caller names the clip to hide.
  void takeCutter(std::string_view name) {
    if (pickUp("KUSAKARIKI")) part(name).hide();
  }

  void event_kusaField_sh() {
    if (shStat != SH_STAT_DRINK || !pickUp("SUITO")) return;
    shHaveSuitoFlg = false;
    setShStat(SH_STAT_STANDBY);
  }

  void event_esacase_mc() {
    if (esacaseStat == ESACASE_STAT_BENTO && pickUp("BENTO")) setEsacaseStat(ESACASE_STAT_NONE);
  }

  bool takeDrop(const Drop& drop) override {
    if (!canTap()) return false;
    if (drop.of("KUSAKARIKI")) return dropCutter(drop);
    if (drop.of("SUITO")) return dropWater(drop);
    if (drop.of("BENTO")) return dropLunch(drop);
    return false;
  }

  bool dropCutter(const Drop& drop) {
    if (drop.on(part("kusa_field")) && shStat == SH_STAT_STANDBY) {
      setShStat(SH_STAT_MISTERYCIRCLE);
      scene.lockStageMove();
      return true;
    }
    // Cutting under the tree works once: call_kusakariTree sets the flag that turns down a second
    // go.
    if (!drop.on(part("itemUse_area_tree")) || kakushiKusaDelFlg) return false;
    animate(part("kusakariki_tree"));
    return true;
  }

  bool dropWater(const Drop& drop) {
    if (drop.on(sh) && shStat == SH_STAT_STANDBY) {
      shHaveSuitoFlg = true;
      setShStat(SH_STAT_DRINK);
      earnCard(CARD_DRINK);
      return true;
    }
    // Water goes in only while the dish is empty, so a lunch left there by the weak dog has to be
    // taken out first.
    if (!drop.on(part("itemUse_area_esacase")) || inuStat != INU_STAT_GUTTARI ||
        esacaseStat != ESACASE_STAT_NONE) {
      return false;
    }
    animate(part("suito_enter_esacase"));
    suitoPouringFlg = true;
    scene.lockStageMove();
    return true;
  }

  bool dropLunch(const Drop& drop) {
    if (drop.on(sh) && (shStat == SH_STAT_STANDBY || shStat == SH_STAT_DRINK)) {
      setShStat(SH_STAT_EAT);
      scene.lockStageMove();
      return true;
    }
    if (!drop.on(part("itemUse_area_esacase")) || esacaseStat != ESACASE_STAT_NONE) return false;
    if (inuStat != INU_STAT_HUNGRY && inuStat != INU_STAT_GUTTARI) return false;
    // The same drop goes two ways: a hungry dog eats and dashes off, while one still GUTTARI
    // cannot, and the dish then stays at BENTO.
    setInuStat(inuStat == INU_STAT_HUNGRY ? INU_STAT_EAT : INU_STAT_CANNOTEAT);
    setEsacaseStat(ESACASE_STAT_BENTO);
    scene.lockStageMove();
    return true;
  }

  // ---- Weeding: the clump comes straight back ----

  void call_gripKusa() {
    if (shTargetKusaNo >= 0 && shTargetKusaNo < KUSA_NUM) kusa(shTargetKusaNo).gotoAndPlay(1);
  }

  void endShKusanuki() {
    setShStat(SH_STAT_STANDBY);
    scene.unlockStageMove();
  }

  void call_kusakariTree() {
    part("kakushiKusa").hide();
    kakushiKusaDelFlg = true;
  }

  // ---- The crop circle ----

  void call_endMisterycircle() { setShStat(SH_STAT_MISTERYCIRCLE_PAUSE); }
  // The end of the ufo clip brings the game over; call_shUfoKizuki and call_shSaraware only change
  // how the hero looks.
  void restEnded() {
    animate(part("ufo_mc"), [this] { toGameOver(UFO); });
  }
  void call_shUfoKizuki() { setShStat(SH_STAT_KIZUKI); }
  void call_shSaraware() { setShStat(SH_STAT_MISTERYCIRCLE_BAD); }

  // ---- The lunch eaten in the field ----

  void endShEat() { animate(part("whiteFade_mc")); }

  void call_endFade() {
    setShStat(SH_STAT_KUSA_BAD);
    toGameOver(KUSA, 2);
  }

  // ---- The dog ----

  void call_endSuitoEnterEsacase() {
    // The dog's DRINK state now keeps canTap false, so the pouring flag can be dropped below.
    setInuStat(INU_STAT_DRINK);
    setEsacaseStat(ESACASE_STAT_SUITO);
    suitoPouringFlg = false;
  }

  void endInuDrink() {
    setInuStat(INU_STAT_HUNGRY);
    setEsacaseStat(ESACASE_STAT_NONE);
    scene.unlockStageMove();
  }

  void endInuEat() {
    // The lock set by dropLunch stays on, since from here to the clear the player has nothing more
    // to do.
    setInuStat(INU_STAT_DASH);
    setEsacaseStat(ESACASE_STAT_NONE);
  }

  void call_endInuDash() {
    setUshiStat(1, USHI_STAT_TOUJOU);
    setShStat(SH_STAT_TAIKI_USHI);
  }

  // Too weak to eat, he leaves the lunch in the dish for the hero to take back.
  void endInuCannotEat() {
    scene.unlockStageMove();
    setInuStat(INU_STAT_GUTTARI);
  }

  // ---- The cows ----

  // Each cow sets off for the grass as the next one comes in; the dog follows the last.
  void endUshiToujou(int cowNo) {
    // The first arrival makes the count 1 and calls cow 2, the second calls cow 3, and the third
    // calls the dog instead.
    ++ushiToujouCnt;
    setUshiStat(cowNo, USHI_STAT_TO_KUSA);
    if (ushiToujouCnt < USHI_NUM) {
      setUshiStat(ushiToujouCnt + 1, USHI_STAT_TOUJOU);
    } else if (ushiToujouCnt == USHI_NUM) {
      setInuStat(INU_STAT_TOUJOU);
    }
  }

  // The first cow to reach the grass starts the meal for all three.
  void endUshiToKusa() {
    // Each cow's walk ends in this method, and the flag keeps a second call from starting the meal
    // and its counter again.
    if (startUshiEatFlg) return;
    startUshiEatFlg = true;
    scene.moveStage(0);
    for (int n = 1; n <= USHI_NUM; ++n) setUshiStat(n, USHI_STAT_EAT);
    ushiEatFrameCounter._start(2 * Main::DEFALT_FPS, [this] { call_ushiEatNext(); });
  }

  void call_ushiEatNext() {
    // ushiEatCnt starts at 1, so four calls show frames 2, 3, 4 and 5, each arming the counter
    // anew. The fifth makes it 6, past EATEN_FRAMES, and so hides the field and clears the stage.
    ++ushiEatCnt;
    if (ushiEatCnt <= EATEN_FRAMES) {
      kusa_field.gotoAndStop(ushiEatCnt);
      ushiEatFrameCounter._start(2 * Main::DEFALT_FPS, [this] { call_ushiEatNext(); });
      return;
    }
    kusa_field.hide();
    setShStat(SH_STAT_CLEAR);
    setInuStat(INU_STAT_CLEAR);
    toClear(0, 2);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    // The look is shown first; the cases below then adjust the clips that belong to it.
    hero.show(stat);
    switch (stat) {
      case SH_STAT_KUSANUKI:
        if (shTargetKusaNo >= 0 && shTargetKusaNo < KUSA_NUM) {
          const rt::Clip& target = kusa(shTargetKusaNo);
          // A clump at x 300 puts him at 258, on the same y, which is why the field is sorted
          // again.
          sh.setX(target.x() - GRIP_OFFSET);
          sh.setY(target.y());
          sortField();
        }
        break;
      case SH_STAT_MISTERYCIRCLE: animate(part("misterycircle_mc"), {}); break;
      // He sits down to eat where he stands.
      case SH_STAT_EAT:
        // sh_eat is a clip apart from the hero's clip in the field, so it has to be given his
        // position.
        part("sh_eat").setX(sh.x());
        part("sh_eat").setY(sh.y());
        part("sh_eat.suito_mc").setVisible(shHaveSuitoFlg);
        break;
      case SH_STAT_DRINK: sh.part("_in").gotoAndPlay(2); break;
      case SH_STAT_KUSA_BAD:
        part("sh_kusa_bad.suito_mc").setVisible(shHaveSuitoFlg);
        kusa_field.hide();
        break;
      default: break;
    }
  }

  void setInuStat(InuStat stat) {
    inuStat = stat;
    dog.show(stat);
  }

  void setEsacaseStat(EsacaseStat stat) {
    static const char* const labels[] = {"FRAME_NONE", "FRAME_SUITO", "FRAME_BENTO"};
    esacaseStat = stat;
    part("esacase_mc").gotoAndStop(labels[stat]);
  }

  void setUshiStat(int cowNo, UshiStat stat) {
    if (cowNo < 1 || cowNo > USHI_NUM) return;
    const std::string cow = "ushi" + std::to_string(cowNo);
    for (const char* clip : {"_toujou", "_toKusa", "_eat"}) {
      // The clips are stopped as well as hidden, or they would play on unseen.
      part(cow + clip).hide();
      part(cow + clip).stop();
    }
    switch (stat) {
      case USHI_STAT_NONE: return;
      case USHI_STAT_TOUJOU:
        animate(part(cow + "_toujou"), [this, cowNo] { endUshiToujou(cowNo); });
        playSE(SoundMaster::SE_Cow);
        return;
      case USHI_STAT_TO_KUSA: return animate(part(cow + "_toKusa"), [this] { endUshiToKusa(); });
      case USHI_STAT_EAT: return animate(part(cow + "_eat"));
    }
  }

  void sortField() { DepthSort::sortY(kusaFieldObjArary, kusa_field); }

  rt::Clip& kusa(int i) const { return kusa_field.part("kusa" + std::to_string(i)); }

  rt::Clip& kusa_field = part("kusa_field");
  rt::Clip& sh = part("kusa_field.sh");

  // Ties each state to a picture and, where one is given, to the method that runs when its clip
  // ends. Look::none() is for the states in which he has no picture of his own.
  const Actor<ShStat> hero{
      *this,
      {{SH_STAT_STANDBY, Look::posed("kusa_field.sh", "FRAME_STANDBY")},
       {SH_STAT_KUSANUKI, Look::poseAnimated("kusa_field.sh", "FRAME_KUSANUKI", [this] { endShKusanuki(); })},
       {SH_STAT_MISTERYCIRCLE, Look::none()},
       {SH_STAT_EAT, Look::animated("sh_eat", [this] { endShEat(); })},
       {SH_STAT_DRINK, Look::posed("kusa_field.sh", "FRAME_DRINK")},
       {SH_STAT_KUSA_BAD, Look::still("sh_kusa_bad")},
       {SH_STAT_MISTERYCIRCLE_PAUSE, Look::animated("sh_misterycircle_pause", [this] { restEnded(); })},
       {SH_STAT_MISTERYCIRCLE_BAD, Look::none()},
       {SH_STAT_KIZUKI, Look::still("sh_kizuki")},
       {SH_STAT_TAIKI_USHI, Look::still("sh_taiki_ushi")},
       {SH_STAT_CLEAR, Look::still("sh_clear")}}};
  // DASH has no end method, since call_endInuDash carries on by cue; TOUJOU runs on into WORKING
  // by itself.
  const Actor<InuStat> dog{
      *this,
      {{INU_STAT_GUTTARI, Look::still("inu_guttari")},
       {INU_STAT_DRINK, Look::animated("inu_drink", [this] { endInuDrink(); })},
       {INU_STAT_HUNGRY, Look::still("inu_hungry")},
       {INU_STAT_EAT, Look::animated("inu_eat", [this] { endInuEat(); })},
       {INU_STAT_DASH, Look::animated("inu_dash")},
       {INU_STAT_CANNOTEAT, Look::animated("inu_cannotEat", [this] { endInuCannotEat(); })},
       {INU_STAT_TOUJOU, Look::animated("inu_toujou", [this] { setInuStat(INU_STAT_WORKING); })},
       {INU_STAT_WORKING, Look::animated("inu_working")},
       {INU_STAT_CLEAR, Look::animated("inu_clear")}}};

  std::vector<rt::DisplayObject*> kusaFieldObjArary;
  FrameCounter ushiEatFrameCounter;
  ShStat shStat = SH_STAT_STANDBY;
  InuStat inuStat = INU_STAT_GUTTARI;
  EsacaseStat esacaseStat = ESACASE_STAT_NONE;
  int shTargetKusaNo = 0;
  int ushiToujouCnt = 0;
  int ushiEatCnt = 1;
  bool kakushiKusaDelFlg = false;
  // Kept apart from shStat because he may start on the lunch with the bottle beside him, and the
  // pictures of SH_STAT_EAT and SH_STAT_KUSA_BAD still have to show it.
  bool shHaveSuitoFlg = false;
  bool suitoPouringFlg = false;
  bool startUshiEatFlg = false;
};

const auto registered = StageRegistry::add<VorloStage26>(26);

}  // namespace
}  // namespace vorlo
