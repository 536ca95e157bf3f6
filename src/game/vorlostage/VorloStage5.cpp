/*
 * Plays a puzzle in which items dropped on a customer change his hair and his wish, and a haircut
 * settles the outcome. `takeDrop` sorts the drops by item and place, and each action starts an
 * animation whose end leads to the next state. The wish, set by reading a magazine, and the hair,
 * set by the dryer, are kept apart and meet only in `mirrorSeen`, which compares them. While the
 * dryer or a magazine is in use, `itemCanUseFlg` turns further drops away.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// Something that lies in the shop, as the parts NAME_mc and NAME_tap.
struct Pickup {
  // `id` is the key used for picking up and dropping, `name` the stem of the part names: "hasami"
  // leads to "hasami_tap" and "hasami_mc".
  const char* id;
  const char* name;
};

constexpr Pickup SCISSORS{"HASAMI", "hasami"}, TONIC{"IKUMOU", "ikumou"}, DRYER{"DRYER", "dryer"};
// The order carries meaning: a magazine's place plus one is the number of the wish it awakens.
constexpr std::array<Pickup, 3> MAGAZINES{
    {{"HAIRBOOK1", "hairbook1"}, {"HAIRBOOK2", "hairbook2"}, {"HAIRBOOK3", "hairbook3"}}};
constexpr std::array PICKUPS{SCISSORS, TONIC, DRYER, MAGAZINES[0], MAGAZINES[1], MAGAZINES[2]};

/// The barber shop. All that the botched cut can still become is a mohawk, so the customer has to want one.
class VorloStage5 final : public PuzzleStage {
 public:
  VorloStage5(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 5, {.gameOver = {{0}, {1}}, .clear = {{2}}}) {
    for (const Pickup& pickup : PICKUPS) initItem(pickup.id);
    ANSWER_CUE(call_endDryer);
    ANSWER_CUE(call_endIkumouUse);
    ANSWER_CUE(call_endFukidashi);
  }

 private:
  static constexpr int READING_CARD = 3;

  // The value is passed to `toGameOver` to choose the ending.
  enum BadEnding { OVERGROWN, WRONG_CUT };
  enum ShStat {
    SH_STAT_FAIL,  // standing by the botched cut
    SH_STAT_IKUMOU_BAD,
    SH_STAT_HASAMI,  // cutting
    SH_STAT_KAGAMI,  // holding up the mirror
    SH_STAT_CLEAR,
    SH_STAT_BAD,
  };
  enum GuestStat {
    GUEST_STAT_TAIKI,   // waiting
    GUEST_STAT_KAGAMI,  // looking in the mirror
    GUEST_STAT_CLEAR,
    GUEST_STAT_BAD,
    GUEST_STAT_BOOK,  // reading
    GUEST_STAT_IKUMOU_BAD,
  };
  enum HairStat { HAIR_STAT_FAIL, HAIR_STAT_FAIL2, HAIR_STAT_DRYED, HAIR_STAT_MOHIKAN };
  /// The number of the magazine whose style he wants.
  enum FukidashiStat {
    // Used as numbers, too: `magazineRead` casts a magazine's number to this type and
    // `setFukidashiStat` builds "fukidashi1_mc" from it, so the values must keep matching the
    // magazines and the part names.
    FUKIDASHI_STAT_NONE,
    FUKIDASHI_STAT_HAIR1,
    FUKIDASHI_STAT_HAIR2,
    FUKIDASHI_STAT_HAIR3
  };
  /// What is being done to the customer's head: the frames of "FRAME_TAIKI", since he is waiting all the
  /// while.
  enum Treatment { UNTOUCHED = 1, BLOWN, DOUSED, SNIPPED };

  void start() override {
    // The handlers keep a reference to the pickup, which is sound because `PICKUPS` lives as long
    // as the program.
    for (const Pickup& pickup : PICKUPS) onTap(tapOf(pickup), [this, &pickup] { take(pickup); });
    setFukidashiStat(FUKIDASHI_STAT_HAIR1);
    setGuestStat(GUEST_STAT_TAIKI);
    setHairStat(HAIR_STAT_FAIL);
    setShStat(SH_STAT_FAIL);
    // Hidden while the scissors are still falling, so they can't be picked up in mid-air.
    tapOf(SCISSORS).hide();
    animate(part("hasami_mc"), [this] { tapOf(SCISSORS).show(); });  // once they have landed
    animate(part("kami_mc"));
    playSE(SoundMaster::SE_Kusa);
  }

  // ---- What the player does ----

  void take(const Pickup& pickup) {
    // The picture and its tap area go only if the item was really taken; otherwise it stays lying
    // in the shop.
    if (isEnding() || !pickUp(pickup.id)) return;
    tapOf(pickup).hide();
    pictureOf(pickup).hide();
  }

  bool takeDrop(const Drop& drop) override {
    // The hero never comes back to this state once he starts cutting, so cut hair takes nothing either.
    if (!itemCanUseFlg || shStat != SH_STAT_FAIL) return false;
    // Three items share this target, but the scissors also work on a second one.
    const bool onHead = drop.on(part("itemUse_area"));
    if (drop.of(DRYER.id) && onHead) {
      blowDry();
    } else if (drop.of(TONIC.id) && onHead) {
      pourTonic();
    } else if (drop.of(SCISSORS.id) && (onHead || drop.on(part("itemUse_area3")))) {
      // No lock is needed here: leaving `SH_STAT_FAIL` already makes the check above refuse every
      // later drop.
      setShStat(SH_STAT_HASAMI);
      guest_mc.gotoAndStop(SNIPPED);
    } else {
      return takeMagazine(drop);
    }
    return true;
  }

  bool takeMagazine(const Drop& drop) {
    const auto magazine = std::ranges::find(MAGAZINES, drop.item, &Pickup::id);
    if (magazine == MAGAZINES.end()) return false;
    if (drop.on(part("itemUse_area2"))) {
      // "HAIRBOOK3" is at index 2 and so becomes number 3, the wish that goes with the mohawk.
      handOver(static_cast<int>(magazine - MAGAZINES.begin()) + 1);
    } else if (drop.on(part("itemUse_area4"))) {
      // Dropped here the magazine just returns to its place, and the wish stays as it was.
      putBack(*magazine);
    } else {
      return false;
    }
    return true;
  }

  void blowDry() {
    // Held until `call_endDryer`, so that he can't be cut or given a magazine under the dryer.
    itemCanUseFlg = false;
    animate(part("dryer_use_mc"));
    animate(part("wig_mc"));
    animate(kamigata_mc.part("_in"));
    pose(sh_mc.part("_in"), "drying");
    guest_mc.gotoAndStop(BLOWN);
    playSE(SoundMaster::SE_Dryer);
  }

  void pourTonic() {
    animate(part("ikumou_use_mc"));
    pose(sh_mc.part("_in"), "pouring");
    guest_mc.gotoAndStop(DOUSED);
    toGameOver(OVERGROWN, 4);
    hideBubbles();
    playSE(SoundMaster::SE_Water8);
  }

  void handOver(int magazineNo) {
    itemCanUseFlg = false;
    // Has to be set before the guest's state, which opens the magazine at the frame with this
    // number.
    nextFukidashiNo = magazineNo;
    setGuestStat(GUEST_STAT_BOOK);
    // The old wish goes as soon as he starts to read, and the new one comes when he has finished.
    setFukidashiStat(FUKIDASHI_STAT_NONE);
  }

  // ---- What the clips report ----

  void call_endDryer() {
    // Only the end of the animation makes the hair count as dried, and a cut needs that to become
    // a mohawk.
    setHairStat(HAIR_STAT_DRYED);
    guest_mc.gotoAndStop(UNTOUCHED);
    itemCanUseFlg = true;
  }

  // The game over has been counting down since the drop.
  void call_endIkumouUse() {
    animate(part("ikumou_bad_mc"));
    // Both men's clips are hidden by these two states, leaving the picture to the overgrowth
    // started above.
    setShStat(SH_STAT_IKUMOU_BAD);
    setGuestStat(GUEST_STAT_IKUMOU_BAD);
    setOnlookers("overgrown");
  }

  void magazineRead() {
    setGuestStat(GUEST_STAT_TAIKI);
    setFukidashiStat(static_cast<FukidashiStat>(nextFukidashiNo));
    // Back from the number to the index: wish 3 returns `MAGAZINES[2]`, which can then be picked
    // up again.
    putBack(MAGAZINES[nextFukidashiNo - 1]);
    // The items stay locked past the reading until the new bubble reports that it has opened.
    isNewWishOpening_ = true;
  }

  // The stage's first bubble reports too, and must not free the items while a quick player's drop is at work.
  void call_endFukidashi() {
    // Takes the mark and clears it in one go. The first bubble finds false and changes nothing;
    // the bubble after a reading finds true and frees the items.
    if (std::exchange(isNewWishOpening_, false)) itemCanUseFlg = true;
  }

  void haircutDone() {
    // Only dried hair turns into a mohawk. The hair is settled before the hero's pose, because
    // `holdMirror` chooses the reflection by it.
    setHairStat(hairStat == HAIR_STAT_DRYED ? HAIR_STAT_MOHIKAN : HAIR_STAT_FAIL2);
    setGuestStat(GUEST_STAT_KAGAMI);
    setShStat(SH_STAT_KAGAMI);
    setOnlookers("breathless");
  }

  void mirrorSeen() {
    // Both halves must fit: a mohawk while he still wishes for style 1 ends as badly as an undried
    // cut with wish 3.
    if (hairStat == HAIR_STAT_MOHIKAN && fukidashiStat == FUKIDASHI_STAT_HAIR3) {
      playSE(SoundMaster::SE_Shine);
      setGuestStat(GUEST_STAT_CLEAR);
      setShStat(SH_STAT_CLEAR);
      setFukidashiStat(FUKIDASHI_STAT_NONE);
      setOnlookers("rocking");
      animate(part("lights_mc"));
      toClear(0, 2);
    } else {
      toGameOver(WRONG_CUT, 1.5);
      setGuestStat(GUEST_STAT_BAD);
      setShStat(SH_STAT_BAD);
      setOnlookers("aghast");
      playSE(SoundMaster::SE_Shock);
    }
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    // The separate hand belongs to the cutting pose alone, so any change of state puts it away
    // first.
    sh_hand.hide();
    sh_hand.stop();
    switch (stat) {
      case SH_STAT_FAIL: return pose(sh_mc, "FRAME_FAIL");
      case SH_STAT_IKUMOU_BAD: return sh_mc.hide();
      case SH_STAT_HASAMI:
        animatePose(sh_mc, "FRAME_HASAMI", [this] { haircutDone(); });
        animate(sh_hand);
        return;
      case SH_STAT_KAGAMI: return holdMirror("FRAME_KAGAMI");
      case SH_STAT_CLEAR: return animatePose(sh_mc, "FRAME_CLEAR");
      case SH_STAT_BAD:
        holdMirror("FRAME_BAD");
        animate(sh_mc.part("_in._in._in"));
        return;
    }
  }

  void holdMirror(std::string_view label) {
    animatePose(sh_mc, label);
    // Frame 2 reflects the mohawk, frame 1 the botched cut. It follows the hair and not the
    // ending, so an unwanted mohawk is also seen in the mirror.
    sh_mc.part("_in._in").gotoAndStop(hairStat == HAIR_STAT_MOHIKAN ? 2 : 1);
  }

  void setGuestStat(GuestStat stat) {
    switch (stat) {
      case GUEST_STAT_TAIKI: return pose(guest_mc, "FRAME_TAIKI");
      case GUEST_STAT_KAGAMI: return animatePose(guest_mc, "FRAME_KAGAMI", [this] { mirrorSeen(); });
      case GUEST_STAT_CLEAR: kamigata_mc.hide(); return pose(guest_mc, "FRAME_CLEAR");
      case GUEST_STAT_BAD: return pose(guest_mc, "FRAME_BAD");
      case GUEST_STAT_IKUMOU_BAD: return guest_mc.hide();
      case GUEST_STAT_BOOK:
        earnCard(READING_CARD);
        animatePose(guest_mc, "FRAME_BOOK", [this] { magazineRead(); });
        return guest_mc.part("_in._in").gotoAndStop(nextFukidashiNo);
    }
  }

  void setHairStat(HairStat stat) {
    // Indexed by `HairStat`, so the labels must stay in the order of that enum.
    static constexpr std::array LABELS{"FRAME_FAIL", "FRAME_FAIL2", "FRAME_DRYED", "FRAME_MOHIKAN"};
    hairStat = stat;
    kamigata_mc.gotoAndStop(LABELS[stat]);
  }

  void setFukidashiStat(FukidashiStat stat) {
    fukidashiStat = stat;
    // Clears the old bubble first, so two wishes never stand side by side; with
    // `FUKIDASHI_STAT_NONE` it ends there.
    hideBubbles();
    if (stat != FUKIDASHI_STAT_NONE)
      part("fukidashi" + std::to_string(stat) + "_mc").gotoAndPlay("FRAME_START");
  }

  void hideBubbles() { hideParts(*this, {"fukidashi1_mc", "fukidashi2_mc", "fukidashi3_mc"}); }

  void setOnlookers(std::string_view mood) {
    pose(part("friends_mc"), mood);
    pose(part("cat_mc"), mood);
  }

  void putBack(const Pickup& pickup) {
    tapOf(pickup).show();
    animate(pictureOf(pickup));
  }

  rt::Clip& tapOf(const Pickup& pickup) { return part(std::string(pickup.name) + "_tap"); }
  rt::Clip& pictureOf(const Pickup& pickup) { return part(std::string(pickup.name) + "_mc"); }

  rt::Clip& sh_mc = part("sh_mc");
  rt::Clip& sh_hand = part("sh_hand");
  rt::Clip& guest_mc = part("guest_mc");
  // Lies inside the guest's clip, so `guest_mc` must stay declared before it: members are
  // initialised in the order of their declaration.
  rt::Clip& kamigata_mc = guest_mc.part("kamigata_mc");

  ShStat shStat = SH_STAT_FAIL;
  HairStat hairStat = HAIR_STAT_FAIL;
  FukidashiStat fukidashiStat = FUKIDASHI_STAT_HAIR1;
  bool itemCanUseFlg = true;
  // The magazine last handed over, from 1 to 3. It is kept because the wish changes only when the
  // reading is over.
  int nextFukidashiNo = 1;
  bool isNewWishOpening_ = false;
};

const auto registered = StageRegistry::add<VorloStage5>(5);

}  // namespace
}  // namespace vorlo
