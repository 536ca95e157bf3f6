/*
 * Runs the stage around one loop: taking a bucket from the hero's hands brings the vice-principal,
 * whose clips then move kyoutoStat from approach to inspection to a verdict. The verdict reads the
 * buckets as they are at that moment: a free hand loses, two empty buckets win, and anything else
 * closes the door and lets the loop begin again. From approach to verdict the view is locked and
 * the guarded taps are refused, yet a bucket can still be put back in a hand. In the science room
 * the sink turns full buckets into empty ones and empty into full.
 */
#include <utility>

#include "game/vorlostage/Actor.h"
#include "game/vorlostage/BucketBearer.h"
#include "game/vorlostage/Door.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The school corridor. The hero must have a bucket in each hand whenever the vice-principal looks out, but
/// nobody checks that there is water in them.
class VorloStage7 final : public PuzzleStage {
 public:
  VorloStage7(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 7, {.gameOver = {{0}, {1}, {2}}, .clear = {{3}}}) {
    for (const char* id : {"KARABAKETSU", "FULLBAKETSU", "KEY"}) initItem(id);
    answer("copyHeldBuckets", [this] { hero.copyHeldBuckets(); });
    // The sink's clips hand the bucket over and then play on round to their frame 1, where they hide.
    answer("call_endBaketsuIn", [this] { handBack("FULLBAKETSU"); });
    answer("call_endBaketsuOut", [this] { handBack("KARABAKETSU"); });
  }

 private:
  using enum BucketBearer::ShStat;
  enum Screen { SCIENCE_ROOM = -1, CORRIDOR };
  // Follows the order of the gameOver list in the constructor, so the two have to change together.
  enum BadEnding { TICKLED, OVERLOADED, CARRIED_OFF };
  // The order matters: takeFromHero() compares with >, so every state after KYOUTO_STAT_SILET is
  // one in which buckets can no longer be taken.
  enum KyoutoStat {
    KYOUTO_STAT_NONE,
    KYOUTO_STAT_SILET,      // approaching
    KYOUTO_STAT_MIKIWAME,   // inspecting
    KYOUTO_STAT_TSURESARI,  // carrying the hero off
    KYOUTO_STAT_UNAZUKI,    // nodding
  };

  void start() override {
    onTapUnwatched(CORRIDOR, part("door1_tap"), &VorloStage7::event_door1_tap);
    onTapUnwatched(CORRIDOR, part("locker_tap"), &VorloStage7::event_locker_tap);
    onTapUnwatched(CORRIDOR, part("baketsu_tap"), &VorloStage7::event_baketsu_tap);
    onTapUnwatched(SCIENCE_ROOM, part("door2_tap"), &VorloStage7::event_door2_tap);
    onTapUnwatched(SCIENCE_ROOM, part("door2_locked_tap"), &VorloStage7::event_door2_locked_tap);
    onTapUnwatched(SCIENCE_ROOM, part("nagasi_door_tap"), &VorloStage7::event_nagasi_door_tap);
    onTapUnwatched(SCIENCE_ROOM, pipe, &VorloStage7::event_pipe);
    onTapUnwatched(SCIENCE_ROOM, baketsu_in_mc2, &VorloStage7::event_baketsu_in_mc2);
    for (const auto& stance : BucketBearer::STANCES) {
      if (!stance.tappable) continue;
      rt::Clip& figure = part(stance.clip);
      // The hand goes by reference: it is read when the tap comes and emptied by takeFromHero().
      onTap(figure.part("baketsu1"), [this] { event_sh_baketsu(hero.baketsu1Stat); });
      // A stance with nothing in the second hand gets neither that bucket's tap nor the one on the
      // body, so he cannot be poked in it.
      if (stance.hand2 == BAKETSU_STAT_NONE) continue;
      onTap(figure.part("baketsu2"), [this] { event_sh_baketsu(hero.baketsu2Stat); });
      onTapUnwatched(CORRIDOR, figure.part("body"), &VorloStage7::event_sh_body);
    }
    // Goes straight to takeFromHero(), so taking the bucket off his head does not bring the
    // vice-principal.
    onTap(part("baketsu3_head"), [this] { takeFromHero(hero.baketsu3Stat); });
    // A plain onTap(), because the key hangs in the inspection clip, and onTapUnwatched() would
    // refuse the tap just when that clip is up.
    onTap(part("kyoto_mikiwame_mc.key_mc"), [this] { event_key_mc(); });
    part("door2_tap").hide();  // the locked door stands in for it until the key has opened it
    hero.setShStat(SH_STAT_BAKETSU_FULL_FULL);
  }

  bool playingOn(Screen screen) const { return !isEnding() && scene.stageMoveNo() == screen; }

  /// For the taps that count only on their own screen, and while the vice-principal is away.
  void onTapUnwatched(Screen screen, rt::Clip& target, void (VorloStage7::*handler)()) {
    // Both conditions are tested when the tap comes, not when the listener is set up.
    onTap(target, [this, screen, handler] {
      if (playingOn(screen) && kyoutoStat == KYOUTO_STAT_NONE) (this->*handler)();
    });
  }

  bool takeDrop(const Drop& drop) override {
    if (drop.of("KEY")) return drop.on(part("door2_tap")) && unlockDoor2();
    if (!drop.of("FULLBAKETSU") && !drop.of("KARABAKETSU")) return false;
    const BaketsuStat bucket = drop.of("FULLBAKETSU") ? BAKETSU_STAT_FULL : BAKETSU_STAT_KARA;
    // The sink's area is tried first. Where it matches, its answer stands and the hero's area is
    // not tried, even if the sink refuses.
    if (drop.on(part("itemUse_area2"))) return putInSink(bucket);
    return drop.on(part("itemUse_area")) && putOnHero(bucket);
  }

  // ---- The hero's buckets ----

  /// Moves a bucket from the hero to the item bar, unless the vice-principal is at the door already.
  bool takeFromHero(BaketsuStat& bucket) {
    // The approach still passes this test, so a second bucket can be taken before the door opens.
    if (!playingOn(CORRIDOR) || kyoutoStat > KYOUTO_STAT_SILET) return false;
    // pickUp() can refuse, so the hero's side changes only after it has agreed; otherwise the
    // bucket would be lost.
    if (!pickUp(bucket == BAKETSU_STAT_FULL ? "FULLBAKETSU" : "KARABAKETSU")) return false;
    bucket = BAKETSU_STAT_NONE;
    hero.toNextShStat();
    return true;
  }

  void event_sh_baketsu(BaketsuStat& hand) {
    if (!takeFromHero(hand)) return;
    // A second bucket taken during the approach comes through here again. setKyoutoStat() ignores
    // the repeated state, so the approach does not start over.
    setKyoutoStat(KYOUTO_STAT_SILET);
    scene.lockStageMove();
  }

  bool putOnHero(BaketsuStat bucket) {
    if (!playingOn(CORRIDOR)) return false;
    // kyoutoStat is not tested for a free hand, which can therefore be filled during the approach
    // and the inspection. That is how the hero gets past inspected().
    if (hero.hasFreeHand()) {
      hero.putInHand(bucket);
      return true;
    }
    // With both hands taken the bucket goes on his head, and only while nobody is watching. Two
    // full ones and an empty one can be borne, a third full one ends the stage, and a hero with
    // two empty ones takes no third.
    if (kyoutoStat != KYOUTO_STAT_NONE) return false;
    if (hero.shStat() == SH_STAT_BAKETSU_KARA_FULL) {
      hero.putOnHead(bucket);
    } else if (hero.shStat() != SH_STAT_BAKETSU_FULL_FULL) {
      return false;
    } else if (bucket == BAKETSU_STAT_KARA) {
      hero.setShStat(SH_STAT_BAKETSU_FULL_FULL_KARA);
      hero.putOnHead(bucket);
    } else {
      collapse(SH_STAT_GENKAI_BAD2, OVERLOADED);
    }
    return true;
  }

  // Two full buckets, wherever he has them, leave him no strength to bear a poke.
  void event_sh_body() {
    if (hero.baketsu2Stat == BAKETSU_STAT_FULL || hero.baketsu3Stat == BAKETSU_STAT_FULL) {
      collapse(SH_STAT_GENKAI_BAD, TICKLED);
    }
    playSE(SoundMaster::SE_Puyon);
  }

  void collapse(BucketBearer::ShStat stat, BadEnding ending) {
    hero.setShStat(stat);
    pose(mobu_mc, "FRAME_LAUGHING");
    toGameOver(ending, 1.5);
  }

  // ---- The inspection ----

  void silenced() {
    door1.open();
    setKyoutoStat(KYOUTO_STAT_MIKIWAME);
  }

  void event_key_mc() {
    if (playingOn(CORRIDOR) && pickUp("KEY")) {
      // The key hangs in both the inspection clip and the carrying-off clip, so it has to go from
      // both, or he would have it again on the way out.
      hideParts(*this, {"kyoto_mikiwame_mc.key_mc", "tsuresari_mc._in.key_mc"});
    }
  }

  void inspected() {
    if (hero.hasFreeHand()) {
      toGameOver(CARRIED_OFF, 2);
      hero.setShStat(SH_STAT_OKORARE_BAD);
      setKyoutoStat(KYOUTO_STAT_TSURESARI);
    } else if (hero.shStat() == SH_STAT_BAKETSU_KARA_KARA) {
      setKyoutoStat(KYOUTO_STAT_UNAZUKI);
      toClear(0, 3);
      playSE(SoundMaster::SE_SchoolChime);
    } else {
      // kyoutoStat stays at KYOUTO_STAT_MIKIWAME until the door has shut and door1Closed() clears
      // it, so the guarded taps are still refused meanwhile, although the view is free again.
      door1.close();
      scene.unlockStageMove();
    }
  }

  void nodded() {
    hero.setShStat(SH_STAT_CLEAR);
    pose(mobu_mc, "FRAME_CHEERING");
  }

  // ---- The classroom ----

  // A tap while it slides changes nothing, and rattles all the same.
  void event_door1_tap() {
    if (!door1.isMoving()) door1.toggle();
    playSE(SoundMaster::SE_SlideDoor);
  }

  void door1Closed() {
    // The player can close this door as well; the test lets only a closing after an inspection
    // send the vice-principal away.
    if (kyoutoStat == KYOUTO_STAT_MIKIWAME) setKyoutoStat(KYOUTO_STAT_NONE);
  }

  void event_locker_tap() {
    // A door that is still sliding does not count as open.
    if (door1.stat() != Door::OPENED) return;
    pose(part("locker_mc"), "FRAME_OPENED");
    playSE(SoundMaster::SE_DoorOpen);
    part("locker_tap").hide();
  }

  void event_baketsu_tap() {
    // The locker's hidden tap area doubles as the record that the locker has been opened.
    if (door1.stat() != Door::OPENED || part("locker_tap").visible()) return;
    if (pickUp("KARABAKETSU")) hideParts(*this, {"locker_mc.baketsu_mc", "baketsu_tap"});
  }

  // ---- The science room ----

  void event_door2_locked_tap() {
    animate(part("door2_locked_tap"));
    playSE(SoundMaster::SE_GachaGacha);
  }

  bool unlockDoor2() {
    if (!playingOn(SCIENCE_ROOM)) return false;
    part("door2_locked_tap").hide();
    part("door2_tap").show();
    door2.open();
    playSE(SoundMaster::SE_Metal6);
    return true;
  }

  void event_door2_tap() { playSE(SoundMaster::SE_SlideDoor); }

  void event_nagasi_door_tap() {
    pipe.show();
    pose(part("nagasi_mc"), "FRAME_OPENED");
    part("nagasi_door_tap").hide();
    playSE(SoundMaster::SE_TodanaOpen);
  }

  void event_pipe() {
    pipeOnFlg = true;
    pose(pipe, "FRAME_ON");
    pipe.setTouches(false);
    // Water and bucket may come in either order. A waiting bucket is cleared away and filled now;
    // if there is none, putInSink() later finds pipeOnFlg set and fills the bucket at once.
    if (!putKaraBaketsuFlg) return;
    clearSink();
    fillBucket();
  }

  bool putInSink(BaketsuStat bucket) {
    if (door2.stat() != Door::OPENED || !playingOn(SCIENCE_ROOM)) return false;
    if (bucket == BAKETSU_STAT_FULL) {
      // Emptying does not depend on the pipe. The lock taken here lasts until handBack() releases
      // it.
      animate(part("baketsu_out_mc"));
      playSE(SoundMaster::SE_Water5);
      scene.lockStageMove();
    } else if (pipeOnFlg) {
      fillBucket();
    } else {
      // With the water off the bucket just waits, and the view stays free. It leaves the sink when
      // the pipe is turned on or when a tap picks it up again.
      animate(baketsu_in_mc2);
      putKaraBaketsuFlg = true;
    }
    return true;
  }

  void fillBucket() {
    animate(part("baketsu_in_mc"));
    playSE(SoundMaster::SE_Valve);
    playSE(SoundMaster::SE_Water7);
    scene.lockStageMove();
  }

  void event_baketsu_in_mc2() {
    if (pickUp("KARABAKETSU")) clearSink();
  }

  void clearSink() {
    putKaraBaketsuFlg = false;
    baketsu_in_mc2.hide();
    baketsu_in_mc2.stop();
  }

  // Ends the lock that putInSink() or fillBucket() took. The bucket returns under the other id:
  // one that went in as KARABAKETSU comes back as FULLBAKETSU, and the reverse.
  void handBack(const std::string& id) {
    scene.unlockStageMove();
    scene.registGetItem(itemNos.at(id));
  }

  // ---- The actors ----

  void setKyoutoStat(KyoutoStat stat) {
    // Stores the new state first and stops if it equals the old one, so a repeat does not replay
    // the clip. Inspection and nod have no line below and leave mobu_mc as it was.
    if (std::exchange(kyoutoStat, stat) == stat) return;
    kyouto.show(stat);
    if (stat == KYOUTO_STAT_NONE) pose(mobu_mc, "FRAME_TEASING");
    if (stat == KYOUTO_STAT_SILET) pose(mobu_mc, "FRAME_STUDYING");
    if (stat == KYOUTO_STAT_TSURESARI) pose(mobu_mc, "FRAME_MOURNING");
  }

  BucketBearer hero{*this};
  rt::Clip& baketsu_in_mc2 = part("baketsu_in_mc2");
  rt::Clip& mobu_mc = part("mobu_mc");
  rt::Clip& pipe = part("pipe");
  // The callbacks carry the sequence on. Carrying off has none, because inspected() has already
  // called the ending by then.
  const Actor<KyoutoStat> kyouto{
      *this,
      {{KYOUTO_STAT_NONE, Look::none()},
       {KYOUTO_STAT_SILET, Look::animated("kyouto_silet_mc", [this] { silenced(); })},
       {KYOUTO_STAT_MIKIWAME, Look::animated("kyoto_mikiwame_mc", [this] { inspected(); })},
       {KYOUTO_STAT_TSURESARI, Look::animated("tsuresari_mc")},
       {KYOUTO_STAT_UNAZUKI, Look::animated("kyouto_unazuki", [this] { nodded(); })}}};
  Door door1{part("door1_tap"), [this](Door::Stat stat) {
               if (stat == Door::CLOSED) door1Closed();
             }};
  // The key opens it, and it never closes again.
  Door door2{part("door2_tap")};

  KyoutoStat kyoutoStat = KYOUTO_STAT_NONE;
  bool pipeOnFlg = false;
  // True while an empty bucket waits in the sink for water.
  bool putKaraBaketsuFlg = false;
};

const auto registered = StageRegistry::add<VorloStage7>(7);

}  // namespace
}  // namespace vorlo
