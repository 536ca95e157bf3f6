/*
 * Runs a three-screen stage in which the hero walks to the stand of whichever screen is shown and
 * acts there on taps and dropped items. Most actions follow one path: canTap or canTapAt admits
 * them, lockWhile locks scrolling and sets a hero state, and the callback at the end of that
 * state's clip returns him to his stand and unlocks. The children, the peel, the bench, the
 * horses, the bell and the globe each have a state of their own, changed through a setter that
 * also shows the matching clips. The globe's speed ties these together: each child dropped on it
 * takes off one step, and the hero's jump wins only from the slowest turning speed. From there two
 * frame counters and the slow motion, all advanced by step, lead to the clear.
 */
#include <array>
#include <string>

#include "game/Main.h"
#include "game/clips/GlobeRiders.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"
#include "game/vorlostage/SlowMotion.h"
#include "game/vorlostage/StandWalk.h"

namespace vorlo {
namespace {

/// Hide-and-seek in the park, over three screens. The hero is it: Yuto hides behind the tree, the little
/// brother behind the man on the bench, and Akira will not get off the globe. Every child found is carried
/// to the globe and slows it down; once it turns slowly enough the hero jumps on and it comes to a stop, so
/// slowly that the whole game slows with it.
class VorloStage24 final : public PuzzleStage, public GlobeRiders {
 public:
  VorloStage24(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 24,
                    {.gameOver = {{0}, {1}, {2}, {7}, {}}, .clear = {{3}}, .lockScrolling = true}),
        walk({standX("sh_standby_left"), standX("sh_standby_center"), standX("sh_standby_right")},
             SH_MOVE_SPEED, StandWalk::CENTER, -1) {
    for (const char* id : {"BANANAKAWA", "BANANA", "BELL", "YUTO", "OTOUTO"}) initItem(id);
    part("clear_mc").hide();
    ANSWER_CUE(call_yutoBananaKorobi);
    ANSWER_CUE(call_attackHato);
    ANSWER_CUE(call_endUmaPlay);
  }

  void _remove() override {
    // Whatever takes the park away must not leave the game in slow motion.
    slowMotion.restore();
    PuzzleStage::_remove();
  }

 private:
  enum ShStat {
    SH_STAT_STANDBY_CENTER,
    SH_STAT_STANDBY_RIGHT,
    SH_STAT_STANDBY_LEFT,
    SH_STAT_MOVE_LEFT,
    SH_STAT_MOVE_RIGHT,
    // Centre, right, left: onHero adds a stand's actionOffset to the centre state, so this group
    // and the BANANA group must both keep this order without gaps.
    SH_STAT_EAT_CENTER,
    SH_STAT_EAT_RIGHT,
    SH_STAT_EAT_LEFT,
    SH_STAT_SHISO,
    SH_STAT_TREE_NOZOKI,
    SH_STAT_TREE_WALK1,
    SH_STAT_TREE_WALK2,
    SH_STAT_HAKKEN_YUTO,
    SH_STAT_UMA,
    SH_STAT_GOMIBAKO,
    SH_STAT_UEKOMI,
    SH_STAT_BANANA_CENTER,
    SH_STAT_BANANA_RIGHT,
    SH_STAT_BANANA_LEFT,
    SH_STAT_HAKKEN_OTOUTO,
    SH_STAT_SUNABA,
    SH_STAT_TOBINORI,
    SH_STAT_KAITENKYU,
    SH_STAT_KAITEN_BAD,
    SH_STAT_KAITEN_BAD2,
    SH_STAT_HATO_KIZUKI,
    SH_STAT_HATO_BAD,
  };
  using ShPosition = StandWalk::Stand;
  static constexpr ShPosition SH_POSITION_LEFT = StandWalk::LEFT;
  static constexpr ShPosition SH_POSITION_CENTER = StandWalk::CENTER;
  static constexpr ShPosition SH_POSITION_RIGHT = StandWalk::RIGHT;
  enum YutoStat {
    YUTO_STAT_TREE,
    YUTO_STAT_KAKURE,
    YUTO_STAT_TREE_WALK1,
    YUTO_STAT_TREE_WALK2,
    YUTO_STAT_STANDBY,
    YUTO_STAT_KOROBI,
    YUTO_STAT_NONE
  };
  enum OtoutoStat { OTOUTO_STAT_BENCHI, OTOUTO_STAT_STANDBY, OTOUTO_STAT_NONE };
  enum BananakawaStat { BANANAKAWA_STAT_NONE, BANANAKAWA_STAT_TREE, BANANAKAWA_STAT_FLY };
  enum OjisanStat { OJISAN_STAT_BENCHI, OJISAN_STAT_TAMEIKI, OJISAN_STAT_TAIJOU, OJISAN_STAT_STOP };
  enum UmaStat { UMA_STAT_STOP, UMA_STAT_PLAY };
  // The first four values are a count as well as states, since call_endUmaPlay adds one for each
  // ride: HIDE1, HIDE2, HIDE3, then FALL after the third. Nothing may be inserted among them
  // without changing the number of rides.
  enum BellStat {
    BELL_STAT_HIDE1,
    BELL_STAT_HIDE2,
    BELL_STAT_HIDE3,
    BELL_STAT_FALL,
    BELL_STAT_NONE,
    BELL_STAT_CLOCK_PLAY,
    BELL_STAT_CLOCK_STOP
  };
  // The values are used in arithmetic. FAST is 3, two children bring it to SLOW at 1, and the
  // hero's jump from there gives STOPPING at 0. STOP lies outside that countdown and is set only
  // at the clear.
  enum KaitenKyuSpeed {
    KAITENKYU_SPEED_STOP = -1,
    KAITENKYU_SPEED_STOPPING,
    KAITENKYU_SPEED_SLOW,
    KAITENKYU_SPEED_MIDDLE,
    KAITENKYU_SPEED_FAST
  };
  enum BadEnding { CROW, FLUNG_FAST, FLUNG_MIDDLE, PIGEONS };

  /// By position: the stand's standing clip and state, and how far the states of an action done there lie
  /// from those of the same action at the centre.
  struct Stand {
    const char* clip;
    ShStat standing;
    int actionOffset;
  };
  // Indexed by StandWalk's stand values, so the rows must stay in their order. The offsets follow
  // ShStat instead, where right comes one after the centre and left two after it.
  static constexpr std::array<Stand, 3> kStands{{{"sh_standby_left", SH_STAT_STANDBY_LEFT, 2},
                                                 {"sh_standby_center", SH_STAT_STANDBY_CENTER, 0},
                                                 {"sh_standby_right", SH_STAT_STANDBY_RIGHT, 1}}};

  static constexpr int SH_MOVE_SPEED = 25;

  void start() override {
    onTap(part("shiso_mc"), [this] { event_shiso_mc(); });
    onTap(part("tree_leaves_tap"), [] {});  // only the trunk starts a search
    onTap(part("tree_body_tap"), [this] { event_tree_body_tap(); });
    onTap(part("bananakawa_mc"), [this] { event_bananakawa_mc(); });
    onTap(part("ojisan_benchi"), [this] { event_ojisan_benchi(); });
    onTap(part("gomibako_red"), [this] { event_gomibako_red(); });
    for (const char* horse : {"uma1_mc", "uma2_mc", "uma3_mc", "uma4_mc"}) {
      onTap(part(horse), [this] { event_uma_mc(); });
    }
    onTap(part("bell_fall"), [this] { event_bell_fall(); });
    onTap(part("uekomi_mc"), [this] { event_uekomi_mc(); });
    onTap(part("otouto_benchi"), [this] { event_otouto_benchi(); });
    onTap(part("sunaba_tap"), [this] { event_sunaba_tap(); });
    onTap(part("kaitenKyu_tap"), [this] { event_kaitenKyu_tap(); });
    onTap(part("yuto_standby"), [this] { event_yuto_standby(); });
    onTap(part("otouto_standby"), [this] { event_otouto_standby(); });
    onTap(part("hato_default"), [this] { event_hato_default(); });

    animate(part("start_fukidashi"));
    setShStat(SH_STAT_STANDBY_CENTER);
    setYutoStat(YUTO_STAT_TREE);
    setOtoutoStat(OTOUTO_STAT_BENCHI);
    setKaitenKyuSpeed(KAITENKYU_SPEED_FAST);
    setBananakawaStat(BANANAKAWA_STAT_NONE);
    setOjisanStat(OJISAN_STAT_BENCHI);
    setUmaStat(UMA_STAT_STOP);
    part("sh_move").setX(walk.x(SH_POSITION_CENTER));
    walk.showScreen(scene.stageMoveNo());
    (void)pickUp("BANANA", true);
  }

  void step() override {
    // Walking comes before the page check, so a walk begun in this step first moves in the next
    // one. The counters likewise run before slowMotion, so the wait started by event_endSlowMotion
    // is first advanced one step later.
    walkStep();
    checkPage();
    kaitenKyuStopCounter.play_loop();
    kaitenBadCounter.play_loop();
    if (slowMotion.step()) event_endSlowMotion();
  }

  // ---- Walking from stand to stand with the screens ----

  void checkPage() {
    if (!walk.follow(scene.stageMoveNo())) return;
    if (walk.walking()) setShStat(walk.headingRight() ? SH_STAT_MOVE_RIGHT : SH_STAT_MOVE_LEFT);
    // Holds the page still while he walks, so that it cannot change under him; walkStep unlocks it
    // when he reaches the stand.
    scene.lockStageMove();
  }

  int standX(const char* clip) { return static_cast<int>(part(clip).x()); }

  void walkStep() {
    if (!walk.walking()) return;
    rt::Clip& walker = part("sh_move");
    // sh_move keeps its x between walks, and start places it at the centre stand, so each walk
    // sets out from where the last one ended.
    walker.setX(walk.step(static_cast<int>(walker.x())));
    if (walk.walking()) return;
    standAtStand();
    scene.unlockStageMove();
  }

  void standAtStand() { setShStat(kStands[walk.at()].standing); }

  /// The hero stands at the stand of the screen shown, and nobody holds the park still.
  bool canTap() const {
    // The page must match the stand as well as the state: after a scroll he is still in the old
    // standing state until checkPage sends him walking, and taps in between must not count. The
    // bench test covers the time after ringBell, when he is still standing but the pigeons and the
    // man are busy.
    const int page = scene.stageMoveNo();
    const bool atStand = (shStat == SH_STAT_STANDBY_CENTER && page == 0) ||
                         (shStat == SH_STAT_STANDBY_RIGHT && page == 1) ||
                         (shStat == SH_STAT_STANDBY_LEFT && page == -1);
    return atStand && umaStat == UMA_STAT_STOP &&
           (ojisanStat == OJISAN_STAT_BENCHI || ojisanStat == OJISAN_STAT_TAIJOU);
  }

  bool canTapAt(ShPosition position) const { return !hasEnded() && canTap() && walk.at() == position; }

  // Leaving the standing state makes canTap false, so no second action can start. Each action
  // begun this way must end in an unlock or in the end of the stage, or the player stays stuck on
  // this screen.
  void lockWhile(ShStat action) {
    scene.lockStageMove();
    setShStat(action);
  }

  void backToStand() {
    standAtStand();
    scene.unlockStageMove();
  }

  // ---- Drops ----

  bool takeDrop(const Drop& drop) override {
    if (!canTap()) return false;
    if (drop.of("BANANA")) return onHero(drop, SH_STAT_EAT_CENTER);
    if (drop.of("BANANAKAWA")) {
      if (drop.on(part("itemUse_tree"))) {
        // Once Yuto has been found the peel is refused here, because the tree can no longer be
        // searched and the peel would serve nothing.
        if (yutoClearFlg || walk.at() != SH_POSITION_CENTER) return false;
        setBananakawaStat(BANANAKAWA_STAT_TREE);
        return true;
      }
      return onHero(drop, SH_STAT_BANANA_CENTER);
    }
    if (drop.of("BELL")) return drop.on(part("itemUse_clock")) && walk.at() == SH_POSITION_LEFT && ringBell();
    const bool yuto = drop.of("YUTO");
    if (!yuto && !drop.of("OTOUTO")) return false;
    // The area tested is that of kaitenKyu_speed3 at whatever speed the globe turns, even after
    // setKaitenKyuSpeed has hidden that clip.
    if (!drop.on(part("kaitenKyu_speed3")) || walk.at() != SH_POSITION_RIGHT) return false;
    (yuto ? yutoTobinoriFlg : otoutoTobinoriFlg) = true;
    // One step slower for each child, in whichever order they come: 3 to 2, then 2 to 1.
    setKaitenKyuSpeed(static_cast<KaitenKyuSpeed>(kaitenKyuSpeed - 1));
    return true;
  }

  /// The banana or its peel on the hero, at whichever stand the drop finds him; `centre` is the action's
  /// state at the centre stand, and those at the right and the left follow it.
  bool onHero(const Drop& drop, ShStat centre) {
    // The drop is tested against the standing clips of all three stands, also those where he is
    // not; a hit on one of these is refused. For the peel at the left stand, the state is
    // SH_STAT_BANANA_CENTER + 2, which is SH_STAT_BANANA_LEFT.
    for (const ShPosition position : {SH_POSITION_CENTER, SH_POSITION_RIGHT, SH_POSITION_LEFT}) {
      const Stand& stand = kStands[position];
      if (!drop.on(part(stand.clip))) continue;
      if (walk.at() != position) return false;
      lockWhile(static_cast<ShStat>(centre + stand.actionOffset));
      return true;
    }
    return false;
  }

  // Eating turns the banana into its peel, which goes to the player's items.
  void call_endShEat() {
    standAtStand();
    (void)pickUp("BANANAKAWA");
    scene.unlockStageMove();
  }

  // The slip hands the peel back, so trying it on the hero does not cost the player the item
  // needed at the tree.
  void call_endShBanana() {
    (void)pickUp("BANANAKAWA");
    scene.unlockStageMove();
    standAtStand();
  }

  // ---- The centre: the tree, the seesaw and the children found ----

  void event_shiso_mc() {
    if (canTapAt(SH_POSITION_CENTER)) lockWhile(SH_STAT_SHISO);
  }

  void call_endShiso() { backToStand(); }

  void event_tree_body_tap() {
    // After Yuto has been found there is nothing left to search for, and a new search would put
    // him back behind the tree.
    if (!canTapAt(SH_POSITION_CENTER) || yutoClearFlg) return;
    lockWhile(SH_STAT_TREE_NOZOKI);
    setYutoStat(YUTO_STAT_KAKURE);
  }

  void call_endShTreeNozoki() {
    setShStat(SH_STAT_TREE_WALK1);
    // The peel decides the outcome here: with it at the tree Yuto slips, without it he slinks
    // round to the other side as the hero walks.
    setYutoStat(bananakawaStat == BANANAKAWA_STAT_TREE ? YUTO_STAT_KOROBI : YUTO_STAT_TREE_WALK1);
  }

  void call_yutoBananaKorobi() { setBananakawaStat(BANANAKAWA_STAT_FLY); }

  void call_endShTreeWalk1() {
    // Tests for anything but NONE, because the cue of the slip may already have moved the peel
    // from TREE to FLY. Without a peel the search goes on into TREE_WALK2 and ends where it began,
    // so it can be repeated.
    if (bananakawaStat != BANANAKAWA_STAT_NONE) return setShStat(SH_STAT_HAKKEN_YUTO);
    setYutoStat(YUTO_STAT_TREE_WALK2);
    setShStat(SH_STAT_TREE_WALK2);
  }

  void call_endShTreeWalk2() {
    backToStand();
    setYutoStat(YUTO_STAT_TREE);
  }

  void call_endShHakkenYuto() {
    standAtStand();
    setYutoStat(YUTO_STAT_STANDBY);
    // The peel is used up here without being picked up again. yutoClearFlg then closes both the
    // search and the tree as a place for the peel.
    setBananakawaStat(BANANAKAWA_STAT_NONE);
    yutoClearFlg = true;
    scene.unlockStageMove();
  }

  void event_bananakawa_mc() {
    if (canTapAt(SH_POSITION_CENTER) && pickUp("BANANAKAWA")) setBananakawaStat(BANANAKAWA_STAT_NONE);
  }

  void event_yuto_standby() {
    if (canTapAt(SH_POSITION_CENTER) && pickUp("YUTO")) setYutoStat(YUTO_STAT_NONE);
  }

  void event_otouto_standby() {
    if (canTapAt(SH_POSITION_CENTER) && pickUp("OTOUTO")) setOtoutoStat(OTOUTO_STAT_NONE);
  }

  // ---- The left: the bench, the pigeons, the clock tower, the shrubbery and the sandpit ----

  void event_ojisan_benchi() {
    if (canTapAt(SH_POSITION_LEFT)) part("ojisan_benchi").gotoAndPlay(2);
  }

  // Approaching the pigeons without the bell loses the stage. The hero's state stays HATO_KIZUKI
  // and then HATO_BAD, which is how call_endHatoTaijou tells this flight from the one the bell
  // causes.
  void event_hato_default() {
    if (!canTapAt(SH_POSITION_LEFT)) return;
    setOjisanStat(OJISAN_STAT_STOP);
    lockWhile(SH_STAT_HATO_KIZUKI);
  }

  void call_attackHato() { flyPigeons(); }

  void flyPigeons() {
    part("hato_default").hide();
    animate(part("hato_taijou"), [this] { call_endHatoTaijou(); });
  }

  void call_endShToHato() {
    toGameOver(PIGEONS, 4);
    setShStat(SH_STAT_HATO_BAD);
  }

  void call_endHatoTaijou() {
    // Only after ringBell is the hero still standing at the left. Then the man sighs, and the end
    // of that clip sends him away and unlocks scrolling; after an attack the callback does
    // nothing.
    if (shStat == SH_STAT_STANDBY_LEFT) setOjisanStat(OJISAN_STAT_TAMEIKI);
  }

  void call_endOjisanTameiki() {
    setOjisanStat(OJISAN_STAT_TAIJOU);
    scene.unlockStageMove();
  }

  bool ringBell() {
    // The hero keeps his standing state, so it is OJISAN_STAT_STOP that blocks further taps and
    // drops. The lock set here is lifted in call_endOjisanTameiki, after the flight and the sigh.
    setBellStat(BELL_STAT_CLOCK_PLAY);
    flyPigeons();
    setOjisanStat(OJISAN_STAT_STOP);
    scene.lockStageMove();
    return true;
  }

  void call_endBellPlay() { setBellStat(BELL_STAT_CLOCK_STOP); }

  void event_otouto_benchi() {
    // The little brother can be found only when the man has left the bench, which takes the bell;
    // before that a tap on him does nothing.
    if (!canTapAt(SH_POSITION_LEFT) || ojisanStat != OJISAN_STAT_TAIJOU) return;
    lockWhile(SH_STAT_HAKKEN_OTOUTO);
    animate(part("otouto_benchi"));
  }

  void call_endShHakkenOtouto() {
    backToStand();
    setOtoutoStat(OTOUTO_STAT_STANDBY);
  }

  void event_uekomi_mc() {
    if (canTapAt(SH_POSITION_LEFT)) lockWhile(SH_STAT_UEKOMI);
  }

  void event_sunaba_tap() {
    if (canTapAt(SH_POSITION_LEFT)) lockWhile(SH_STAT_SUNABA);
  }

  // ---- The right: the horse and its bell, the red bin, the globe ----

  void event_uma_mc() {
    if (!canTapAt(SH_POSITION_RIGHT)) return;
    lockWhile(SH_STAT_UMA);
    setUmaStat(UMA_STAT_PLAY);
  }

  void call_endUmaPlay() {
    // The count must go up before setUmaStat, which picks the horse from bellStat. After the first
    // ride HIDE1 becomes HIDE2, so uma2_mc is the horse then shown at rest. From FALL on the value
    // stays as it is, and rides no longer affect the bell.
    if (bellStat < BELL_STAT_FALL) setBellStat(static_cast<BellStat>(bellStat + 1));
    setUmaStat(UMA_STAT_STOP);
    backToStand();
  }

  void event_bell_fall() {
    if (canTapAt(SH_POSITION_RIGHT) && pickUp("BELL")) setBellStat(BELL_STAT_NONE);
  }

  void event_gomibako_red() {
    if (!canTapAt(SH_POSITION_RIGHT)) return;
    setShStat(SH_STAT_GOMIBAKO);
    animate(part("karasu_bad_mc"));
    part("gomibako_red").hide();
    toGameOver(CROW, 4);
  }

  void event_kaitenKyu_tap() {
    if (canTapAt(SH_POSITION_RIGHT)) lockWhile(SH_STAT_TOBINORI);
  }

  void call_endShTobinori() {
    shTobinoriFlg = true;
    setShStat(SH_STAT_KAITENKYU);
    // The speed before the jump decides the outcome. From SLOW the new speed is STOPPING, and
    // setKaitenKyuSpeed starts the winning sequence itself; from FAST or MIDDLE he is thrown off
    // after two seconds' worth of frames.
    const KaitenKyuSpeed before = kaitenKyuSpeed;
    setKaitenKyuSpeed(static_cast<KaitenKyuSpeed>(before - 1));
    if (before != KAITENKYU_SPEED_SLOW) {
      kaitenBadCounter._start(2 * Main::DEFALT_FPS, [this] { event_kaitenBad(); });
    }
  }

  void event_kaitenBad() {
    shTobinoriFlg = false;
    // The speed was already lowered by the jump, so MIDDLE here means he jumped on at FAST: 3
    // became 2, FLUNG_FAST is chosen, and the last line restores 3. That restoring must stay after
    // the test. From MIDDLE, 2 became 1 and the other ending follows.
    if (kaitenKyuSpeed == KAITENKYU_SPEED_MIDDLE) {
      setShStat(SH_STAT_KAITEN_BAD);
      toGameOver(FLUNG_FAST, 2);
    } else {
      setShStat(SH_STAT_KAITEN_BAD2);
      toGameOver(FLUNG_MIDDLE, 2);
    }
    setKaitenKyuSpeed(static_cast<KaitenKyuSpeed>(kaitenKyuSpeed + 1));
  }

  // ---- The stop in slow motion ----

  void event_stop_kaitenKyu() {
    slowMotion.start();
    part("gomibako_red._in").gotoAndStop(1);
  }

  // At the slowest the rate is whole again, and the globe stands frozen in mid-turn.
  void event_endSlowMotion() {
    // This reuses the counter whose earlier wait led to event_stop_kaitenKyu. Multiplying before
    // dividing matters with an integer rate, since 3 / 2 by itself would be cut to 1.
    kaitenKyuStopCounter._start(Main::DEFALT_FPS * 3 / 2, [this] { event_kaitenKyu_clear(); });
    part("kaitenKyu_speed1").stopTree();
  }

  void event_kaitenKyu_clear() {
    setKaitenKyuSpeed(KAITENKYU_SPEED_STOP);
    part("clear_mc").show();
    toClear(0, 1);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    // Every state change first resets the seesaw to FRAME_DEFAULT, which also takes the hero off
    // it when he returns to his stand. For SHISO the switch below must therefore come later, as it
    // puts the seesaw into FRAME_SH again.
    shStat = stat;
    rt::Clip& shiso = part("shiso_mc");
    shiso.gotoAndStop("FRAME_DEFAULT");
    hero.show(stat);
    if (stat != SH_STAT_STANDBY_CENTER) part("start_fukidashi").hide();
    switch (stat) {
      case SH_STAT_MOVE_LEFT: return pose(part("sh_move"), "FRAME_LEFT");
      case SH_STAT_MOVE_RIGHT: return pose(part("sh_move"), "FRAME_RIGHT");
      case SH_STAT_SHISO: earnCard(5); return animatePose(shiso, "FRAME_SH", [this] { call_endShiso(); });
      case SH_STAT_BANANA_CENTER:
      case SH_STAT_BANANA_RIGHT:
      case SH_STAT_BANANA_LEFT: return earnCard(4);
      case SH_STAT_SUNABA: return earnCard(6);
      default: return;
    }
  }

  // States with Look::none() leave the hero without a clip of his own, as on the seesaw or the
  // horse, where another clip is played for the action. Those states have no end callback here, so
  // the way out must come from elsewhere: SHISO ends through animatePose in setShStat, UMA through
  // the call_endUmaPlay cue.
  const Actor<ShStat> hero{
      *this,
      {{SH_STAT_STANDBY_CENTER, Look::still("sh_standby_center")},
       {SH_STAT_STANDBY_RIGHT, Look::still("sh_standby_right")},
       {SH_STAT_STANDBY_LEFT, Look::still("sh_standby_left")},
       {SH_STAT_MOVE_LEFT, Look::still("sh_move")},
       {SH_STAT_MOVE_RIGHT, Look::still("sh_move")},
       {SH_STAT_EAT_CENTER, Look::animated("sh_eat_center", [this] { call_endShEat(); })},
       {SH_STAT_EAT_RIGHT, Look::animated("sh_eat_right", [this] { call_endShEat(); })},
       {SH_STAT_EAT_LEFT, Look::animated("sh_eat_left", [this] { call_endShEat(); })},
       {SH_STAT_SHISO, Look::none()},
       {SH_STAT_TREE_NOZOKI, Look::animated("sh_tree_nozoki", [this] { call_endShTreeNozoki(); })},
       {SH_STAT_TREE_WALK1, Look::animated("sh_tree_walk1", [this] { call_endShTreeWalk1(); })},
       {SH_STAT_TREE_WALK2, Look::animated("sh_tree_walk2", [this] { call_endShTreeWalk2(); })},
       {SH_STAT_HAKKEN_YUTO, Look::animated("sh_hakken_yuto", [this] { call_endShHakkenYuto(); })},
       {SH_STAT_UMA, Look::none()},
       {SH_STAT_GOMIBAKO, Look::none()},
       {SH_STAT_UEKOMI, Look::animated("sh_uekomi", [this] { backToStand(); })},
       {SH_STAT_BANANA_CENTER, Look::animated("sh_banana_center", [this] { call_endShBanana(); })},
       {SH_STAT_BANANA_RIGHT, Look::animated("sh_banana_right", [this] { call_endShBanana(); })},
       {SH_STAT_BANANA_LEFT, Look::animated("sh_banana_left", [this] { call_endShBanana(); })},
       {SH_STAT_HAKKEN_OTOUTO, Look::animated("sh_hakken_otouto", [this] { call_endShHakkenOtouto(); })},
       {SH_STAT_SUNABA, Look::animated("sh_sunaba", [this] { backToStand(); })},
       {SH_STAT_TOBINORI, Look::animated("sh_tobinori", [this] { call_endShTobinori(); })},
       {SH_STAT_KAITENKYU, Look::none()},
       {SH_STAT_KAITEN_BAD, Look::animated("sh_kaiten_bad")},
       {SH_STAT_KAITEN_BAD2, Look::animated("sh_kaiten_bad2")},
       {SH_STAT_HATO_KIZUKI, Look::animated("sh_hato_kizuki", [this] { call_endShToHato(); })},
       {SH_STAT_HATO_BAD, Look::animated("sh_hato_bad")}}};

  void setYutoStat(YutoStat stat) { yuto.show(stat); }

  const Actor<YutoStat> yuto{*this,
                             {{YUTO_STAT_TREE, Look::none()},
                              {YUTO_STAT_KAKURE, Look::animated("yuto_kakure")},
                              {YUTO_STAT_TREE_WALK1, Look::animated("yuto_tree_walk1")},
                              {YUTO_STAT_TREE_WALK2, Look::animated("yuto_tree_walk2")},
                              {YUTO_STAT_STANDBY, Look::still("yuto_standby")},
                              {YUTO_STAT_KOROBI, Look::animated("yuto_korobi")},
                              {YUTO_STAT_NONE, Look::none()}}};

  void setOtoutoStat(OtoutoStat stat) { otouto.show(stat); }

  const Actor<OtoutoStat> otouto{*this,
                                 {{OTOUTO_STAT_BENCHI, Look::atRest("otouto_benchi")},
                                  {OTOUTO_STAT_STANDBY, Look::still("otouto_standby")},
                                  {OTOUTO_STAT_NONE, Look::none()}}};

  void setBananakawaStat(BananakawaStat stat) {
    // Stored as well as shown, because the tree search reads it in call_endShTreeNozoki and
    // call_endShTreeWalk1.
    bananakawaStat = stat;
    peel.show(stat);
  }

  const Actor<BananakawaStat> peel{*this,
                                   {{BANANAKAWA_STAT_NONE, Look::none()},
                                    {BANANAKAWA_STAT_TREE, Look::still("bananakawa_mc")},
                                    {BANANAKAWA_STAT_FLY, Look::animated("bananakawa_mc2")}}};

  void setOjisanStat(OjisanStat stat) {
    ojisanStat = stat;
    ojisan.show(stat);
    // BENCHI and STOP use the same clip; for STOP its inner clip is also sent back to frame 1 and
    // held there.
    if (stat == OJISAN_STAT_STOP) part("ojisan_benchi._in").gotoAndStop(1);
  }

  const Actor<OjisanStat> ojisan{
      *this,
      {{OJISAN_STAT_BENCHI, Look::still("ojisan_benchi")},
       {OJISAN_STAT_TAMEIKI, Look::animated("ojisan_tameiki", [this] { call_endOjisanTameiki(); })},
       {OJISAN_STAT_TAIJOU, Look::animated("ojisan_taijou")},
       {OJISAN_STAT_STOP, Look::atRest("ojisan_benchi")}}};

  // One horse is shown for each stage of the bell. From FALL on it is the fourth, whatever becomes
  // of the bell.
  rt::Clip& horseOfBell() {
    switch (bellStat) {
      case BELL_STAT_HIDE1: return part("uma1_mc");
      case BELL_STAT_HIDE2: return part("uma2_mc");
      case BELL_STAT_HIDE3: return part("uma3_mc");
      default: return part("uma4_mc");
    }
  }

  void setUmaStat(UmaStat stat) {
    umaStat = stat;
    // All four are hidden first because bellStat may have moved on since the last call, and the
    // horse shown until then would otherwise stay visible beside the new one.
    hideParts(*this, {"uma1_mc", "uma2_mc", "uma3_mc", "uma4_mc"});
    rt::Clip& horse = horseOfBell();
    horse.show();
    if (stat == UMA_STAT_STOP) {
      horse.gotoAndStop(1);
    } else {
      horse.gotoAndPlay(2);
    }
  }

  void setBellStat(BellStat stat) {
    bellStat = stat;
    // Hidden on every change, so the fallen bell is visible only in FALL and disappears when it is
    // picked up.
    part("bell_fall").hide();
    switch (stat) {
      case BELL_STAT_FALL: return animate(part("bell_fall"));
      case BELL_STAT_CLOCK_PLAY:
        playSE(SoundMaster::SE_Bell);
        return animatePose(part("clock_mc"), "FRAME_BELL_PLAY", [this] { call_endBellPlay(); });
      case BELL_STAT_CLOCK_STOP: return pose(part("clock_mc"), "FRAME_BELL_STOP");
      default: return;
    }
  }

  void setKaitenKyuSpeed(KaitenKyuSpeed speed) {
    // Hides every globe clip before showing one, so exactly one is visible at any speed. SLOW and
    // STOPPING share kaitenKyu_speed1, which is why event_endSlowMotion freezes that clip.
    hideParts(*this, {"kaitenKyu_speed3", "kaitenKyu_speed2", "kaitenKyu_speed1", "kaitenKyu_speed0"});
    kaitenKyuSpeed = speed;
    const auto turn = [this](const char* name) {
      rt::Clip& globe = part(name);
      globe.show();
      globe.gotoAndPlay(2);
    };
    switch (speed) {
      case KAITENKYU_SPEED_FAST: return turn("kaitenKyu_speed3");
      case KAITENKYU_SPEED_MIDDLE: return turn("kaitenKyu_speed2");
      case KAITENKYU_SPEED_SLOW: return turn("kaitenKyu_speed1");
      case KAITENKYU_SPEED_STOPPING:
        turn("kaitenKyu_speed1");
        scene.closeHeader();
        scene.delCtrl();
        // The globe turns on for one second's worth of frames before the slow motion begins. The
        // controls are already gone by then, so the player can no longer interrupt the ending.
        kaitenKyuStopCounter._start(Main::DEFALT_FPS, [this] { event_stop_kaitenKyu(); });
        return;
      case KAITENKYU_SPEED_STOP: return part("kaitenKyu_speed0").show();
    }
  }

  StandWalk walk;

  ShStat shStat = SH_STAT_STANDBY_CENTER;

  BananakawaStat bananakawaStat = BANANAKAWA_STAT_NONE;
  OjisanStat ojisanStat = OJISAN_STAT_BENCHI;
  UmaStat umaStat = UMA_STAT_STOP;
  // start never sets the bell, so this value is what makes its setUmaStat call show the first
  // horse.
  BellStat bellStat = BELL_STAT_HIDE1;
  KaitenKyuSpeed kaitenKyuSpeed = KAITENKYU_SPEED_STOP;
  bool yutoClearFlg = false;

  SlowMotion slowMotion{main};
  // Serves two waits in turn, the one before the slow motion and the one before the clear. The
  // second starts only after the first has fired, so they never overlap.
  FrameCounter kaitenKyuStopCounter;
  FrameCounter kaitenBadCounter;
};

const auto registered = StageRegistry::add<VorloStage24>(24);

}  // namespace
}  // namespace vorlo
