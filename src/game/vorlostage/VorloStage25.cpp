/*
 * Runs stage 25 as separate states for the hero, his brother, the sale flag and the till; each
 * state's setter stores the new value and redraws its pictures. Taps and drops must pass canTap,
 * and those that start an animation lock the screen. The end of a clip or a named cue then calls a
 * call_ method, which moves on to the next state and unlocks the screen where play continues.
 * step() drives the walk and the egg tower. shInput ties it together: it names the list entry
 * wanted now, rises by one with each good put in the cart, and ends the walking once the register
 * is tapped.
 */
#include <array>
#include <string>

#include "game/scenes/play/ItemCtrl.h"
#include "game/vorlostage/EggTower.h"
#include "game/vorlostage/PuzzleStage.h"
#include "game/vorlostage/StandWalk.h"

namespace vorlo {
namespace {

/// The supermarket, three screens wide. The hero pushes a cart along a shopping list that his bubble shows:
/// onion, tomato, meat, the red egg pack from under a tower of fifteen, then the register, where a 1000-yen
/// note pays unless his little brother, left to himself, has thrown in some sweets. A sale flag sends the
/// aunties at the egg tower, and a toothpick from the free sample bursts the balloons that hide 100 yen.
class VorloStage25 final : public PuzzleStage {
 public:
  // The base is built before walk, so markerX can already look up the three markers that give the
  // cart its stops.
  VorloStage25(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 25,
                    {.gameOver = {{0}, {1}, {2}, {3}, {4}, {}}, .clear = {{5}, {6}}, .lockScrolling = true}),
        walk({markerX("shMarkar_left"), markerX("shMarkar_center"), markerX("shMarkar_right")}, SH_MOVE_SPEED,
             StandWalk::LEFT, 0) {
    for (const char* id : {"TAMAGO", "NIKU", "TAMANEGI", "TOMATO", "SHISHOKU", "TSUMAYOUJI", "1000YEN"})
      initItem(id);
    // Only ever asked for by name: the coin comes as the note and the coin together.
    lookUpItem("100YEN");
    for (const char* id : {"1100YEN", "SALE", "TORINIKU", "GYUNIKU", "POTATO", "DORIAN", "NINJIN", "PIMAN",
                           "OKASHI", "SHIROTAMAGO"})
      initItem(id);
    // The methods listed here answer a cue; the other call_ methods run from the end of a clip.
    // call_regiItemTamago is reached both ways, since REGI_STAT_COUNT2 also calls it when its clip
    // ends.
    ANSWER_CUE(call_sakanaAbare);
    ANSWER_CUE(call_delTamago);
    ANSWER_CUE(call_otoutoOkashiGet);
    ANSWER_CUE(call_enterOkashi);
    ANSWER_CUE(call_regiItemTamanegi);
    ANSWER_CUE(call_regiItemTomato);
    ANSWER_CUE(call_regiItemNiku);
    ANSWER_CUE(call_regiItemTamago);
    ANSWER_CUE(call_regiItemOkashi);
    ANSWER_CUE(call_endStaffCount);
    ANSWER_CUE(call_endFade);
  }

 private:
  // The order is that of the shopping, and the code counts on it: call_endItemEnter adds one,
  // LIST_GOODS and the bubble's ENTRIES are indexed by it, and step() tests for anything past
  // SH_INPUT_REGI.
  enum ShInput {
    SH_INPUT_TAMANEGI,
    SH_INPUT_TOMATO,
    SH_INPUT_NIKU,
    SH_INPUT_TAMAGO,
    SH_INPUT_REGI,
    SH_INPUT_NONE
  };
  // Only SH_STAT_STANDBY and SH_STAT_REGI_TAIKI leave the player free, by canTap. The rest last
  // until a callback, the end of the walk or an ending takes over.
  enum ShStat {
    SH_STAT_STANDBY,
    SH_STAT_HAPPY,
    SH_STAT_REGI_TAIKI,
    SH_STAT_WALK,
    SH_STAT_EAT,
    SH_STAT_REGI_BAD,
    SH_STAT_REGI_EAT,
    SH_STAT_REGI_CLEAR,
    SH_STAT_NO,
    SH_STAT_DORIAN_BAD,
    SH_STAT_KANI,
    SH_STAT_UNAGI_BAD,
    SH_STAT_SAKANA_BAD,
    SH_STAT_TAMAGO_BAD,
    SH_STAT_TAMAGO_TAIKI,
  };
  // Seated by a tap, he goes from LOOKING through CART_IN to CART, and comes down through
  // CART_OUT. The register sends him from LOOKING through OKASHI to TAIKI, or from CART to
  // REGICART.
  enum OtoutoStat {
    OTOUTO_STAT_LOOKING,
    OTOUTO_STAT_CART,
    OTOUTO_STAT_OKASHI,
    OTOUTO_STAT_TAIKI,
    OTOUTO_STAT_REGICART,
    OTOUTO_STAT_CART_IN,
    OTOUTO_STAT_CART_OUT,
  };
  enum SaleStat { SALE_STAT_NONE, SALE_STAT_NIKU, SALE_STAT_TAMAGO };
  // COUNT leads to RESULT_1100 and COUNT2 to RESULT_1000; from either result pay() goes on to OK
  // or NG.
  enum RegiStat {
    REGI_STAT_STANDBY,
    REGI_STAT_COUNT,
    REGI_STAT_COUNT2,
    REGI_STAT_RESULT_1000,
    REGI_STAT_RESULT_1100,
    REGI_STAT_OK,
    REGI_STAT_NG,
  };
  enum BadEnding { SHORT_CHANGED, DURIAN, EEL, PUFFER, EGG_TOWER };
  enum GoodEnding { PAID, PAID_WITH_SWEETS };
  static constexpr int CARD_SAMPLE = 7;
  static constexpr int SH_MOVE_SPEED = 40;
  // Slots count row by row from the top, so with fifteen packs in three columns the bottom row is
  // 12 to 14 and 13 is its middle pack.
  static constexpr int TAMAGO_RED_SLOT = 13;

  /// The goods of the list, in its order, by the entries that want them.
  static constexpr std::array<const char*, 4> LIST_GOODS{"TAMANEGI", "TOMATO", "NIKU", "TAMAGO"};
  /// The goods that stand on a shelf of their own, each a picture and a tap area.
  struct Shelf {
    const char* item;
    const char* picture;
    const char* tap;
  };
  static constexpr std::array<Shelf, 10> SHELVES{{{"TAMANEGI", "tamanegi_mc", "tamanegi_tap"},
                                                  {"TOMATO", "tomato_mc", "tomato_tap"},
                                                  {"NIKU", "niku_mc", "niku_tap"},
                                                  {"PIMAN", "piman_mc", "piman_tap"},
                                                  {"POTATO", "potato_mc", "potato_tap"},
                                                  {"NINJIN", "ninjin_mc", "ninjin_tap"},
                                                  {"DORIAN", "dorian_mc", "dorian_tap"},
                                                  {"TORINIKU", "toriniku_mc", "toriniku_tap"},
                                                  {"GYUNIKU", "gyuniku_mc", "gyuniku_tap"},
                                                  {"OKASHI", "okashi_item_mc", "okashi_tap"}}};

  void start() override {
    const auto idle = [this] { return canTap(); };
    for (const Shelf& shelf : SHELVES) {
      // The handler keeps a reference to the shelf, which holds because SHELVES is static and
      // outlives the tap.
      onTapUntilEnded(part(shelf.tap), idle, [this, &shelf] { takeFromShelf(shelf); });
    }
    onTapUntilEnded(part("shishoku_tap"), idle, [this] { event_shishoku_tap(); });
    onTapUntilEnded(part("sale_niku"), idle, [this] { event_sale_mc(); });
    onTapUntilEnded(part("sale_tamago"), idle, [this] { event_sale_mc(); });
    onTapUntilEnded(part("tamago_tap"), idle, [this] { event_tamago_tap(); });
    onTapUntilEnded(part("otouto_looking"), idle, [this] { event_otouto_looking(); });
    onTapUntilEnded(part("kani_mc"), idle, [this] { event_kani_mc(); });
    onTapUntilEnded(part("unagi_mc"), idle, [this] { event_unagi_mc(); });
    onTapUntilEnded(part("sakana_mc"), idle, [this] { event_sakana_mc(); });
    onTapUntilEnded(part("regi_tap"), idle, [this] { event_regi_tap(); });
    onTapUntilEnded(part("baloon_tap"), idle, [this] { event_baloon_tap(); });
    onTapUntilEnded(part("coin_mc"), idle, [this] { event_coin_mc(); });

    // Each slot starts white, then the red one is overwritten. The pictures follow through
    // showTamago, the callback the tower is built with.
    for (int i = 0; i < EggTower::SLOTS; ++i) {
      tower.set(i, EggTower::WHITE);
      onTapUntilEnded(tamago(i), idle, [this, i] { event_tamago(i); });
    }
    tower.set(TAMAGO_RED_SLOT, EggTower::RED);

    part("sh_cart").setX(walk.x(StandWalk::LEFT));
    walk.showScreen(scene.stageMoveNo());
    setOtoutoStat(OTOUTO_STAT_LOOKING);
    setShStat(SH_STAT_STANDBY);
    setRegiStat(REGI_STAT_STANDBY);
    setSaleStat(SALE_STAT_NIKU);
    (void)pickUp("1000YEN", true);
  }

  void step() override {
    // The tower is stepped first, because the next line returns early once the register has been
    // tapped, and packs can still be taken then.
    stepTamagoTower();
    // With shInput at SH_INPUT_NONE the hero stays at the register, so the player can look round
    // the other screens without him.
    if (shInput > SH_INPUT_REGI) return;
    if (walk.walking()) stepWalk();
    if (!walk.follow(scene.stageMoveNo())) return;
    if (walk.walking()) setShStat(SH_STAT_WALK);
    // Further screen moves wait until stepWalk finds the cart at its stop.
    scene.lockStageMove();
  }

  // ---- What the player may do ----

  // Nothing answers while the cart rolls, the hero acts, the cashier scans or the brother climbs.
  bool canTap() const {
    const bool heroFree = shStat == SH_STAT_STANDBY || shStat == SH_STAT_REGI_TAIKI;
    const bool regiFree = regiStat == REGI_STAT_STANDBY || regiStat == REGI_STAT_RESULT_1000 ||
                          regiStat == REGI_STAT_RESULT_1100;
    const bool otoutoFree = otoutoStat == OTOUTO_STAT_CART || otoutoStat == OTOUTO_STAT_LOOKING ||
                            otoutoStat == OTOUTO_STAT_TAIKI || otoutoStat == OTOUTO_STAT_REGICART;
    // All four must agree. When the register is tapped with the brother still LOOKING, the scan
    // may already have reached RESULT_1100, yet taps wait until he has passed from OKASHI to
    // TAIKI.
    return !walk.walking() && heroFree && regiFree && otoutoFree;
  }

  // The name is compared as text through string_view; == on two char pointers would compare
  // addresses.
  void takeFromShelf(const Shelf& shelf) {
    // The sale flag stands in front of the meat.
    if (shelf.item == std::string_view("NIKU") && saleStat == SALE_STAT_NIKU) return;
    if (!pickUp(shelf.item)) return;
    hideParts(*this, {shelf.tap, shelf.picture});
  }

  void event_shishoku_tap() {
    if (!pickUp("SHISHOKU")) return;
    // Nothing here shows this tap area again, so the sample can be had once.
    part("shishoku_tap").hide();
    part("staff_niku").gotoAndStop(2);
  }

  void event_otouto_looking() {
    // He can be seated only at the left stop and while the hero stands; elsewhere, or once the
    // register is in use, the tap does nothing.
    if (shStat != SH_STAT_STANDBY || walk.at() != StandWalk::LEFT) return;
    setOtoutoStat(OTOUTO_STAT_CART_IN);
    scene.lockStageMove();
  }

  void event_kani_mc() {
    setShStat(SH_STAT_KANI);
    scene.lockStageMove();
  }

  void event_unagi_mc() {
    setShStat(SH_STAT_UNAGI_BAD);
    scene.lockStageMove();
    toGameOver(EEL, 3);
  }

  void event_sakana_mc() {
    setShStat(SH_STAT_SAKANA_BAD);
    scene.lockStageMove();
    toGameOver(PUFFER, 3);
  }

  // Returns true when the drop was used. Items with a use of their own are dealt with first; what
  // is left must be one of the SHELVES goods, or the answer is false.
  bool takeDrop(const Drop& drop) override {
    if (!canTap()) return false;
    const std::string& item = drop.item;
    if (item == "TAMAGO" || item == "SHIROTAMAGO") {
      // The tower comes before the cart, so where a tower zone and the cart overlap, a pack goes
      // back on the tower if that column has room.
      if (putBackTamago(drop)) return true;
      if (item == "TAMAGO") return intoBasket(drop, SH_INPUT_TAMAGO);
      return refuse(drop);
    }
    if (item == "SHISHOKU") return taste(drop);
    if (item == "TSUMAYOUJI") return drop.on(part("itemUse_baloons")) && burstBaloons();
    if (item == "1000YEN" || item == "1100YEN") return drop.on(part("itemUse_regi")) && pay(item);
    if (item == "SALE") return standSale(drop);
    for (const Shelf& shelf : SHELVES) {
      if (item != shelf.item) continue;
      if (drop.on(part(shelf.tap))) {
        part(shelf.picture).show();
        part(shelf.tap).show();
        return true;
      }
      for (int entry = SH_INPUT_TAMANEGI; entry <= SH_INPUT_NIKU; ++entry) {
        if (item == LIST_GOODS[entry]) return intoBasket(drop, static_cast<ShInput>(entry));
      }
      if (item == "DORIAN") return smellDurian(drop);
      return refuse(drop);
    }
    return false;
  }

  bool onCart(const Drop& drop) { return drop.on(part("sh_cart")); }

  // A good of the list goes in only in its turn; out of turn the hero takes no notice.
  bool intoBasket(const Drop& drop, ShInput entry) {
    // Tomatoes are entry 1: while shInput is still 0 the drop is turned down, and once the onion
    // is in it is accepted.
    if (shInput != entry || !onCart(drop)) return false;
    setShStat(SH_STAT_HAPPY);
    rt::Clip& item = part("sh_cart.item");
    animate(item, [this] { call_endItemEnter(); });
    item.part("_in").gotoAndStop("FRAME_" + std::string(LIST_GOODS[entry]));
    scene.lockStageMove();
    return true;
  }

  // Not on the list: he shakes his head and hands it back.
  bool refuse(const Drop& drop) {
    if (shStat != SH_STAT_STANDBY || !onCart(drop)) return false;
    // Stored before the pose is set, because SH_STAT_NO shows the goods by this name and
    // call_endShNo hands them back by it.
    shHaveItemName = drop.item;
    setShStat(SH_STAT_NO);
    scene.lockStageMove();
    return true;
  }

  bool smellDurian(const Drop& drop) {
    if (shStat != SH_STAT_STANDBY || !onCart(drop)) return false;
    shHaveItemName = drop.item;
    setShStat(SH_STAT_DORIAN_BAD);
    toGameOver(DURIAN, 3);
    scene.lockStageMove();
    return true;
  }

  bool taste(const Drop& drop) {
    if (shStat == SH_STAT_STANDBY && onCart(drop)) {
      setShStat(SH_STAT_EAT);
      scene.lockStageMove();
      return true;
    }
    if (shStat == SH_STAT_REGI_TAIKI && drop.on(part("sh_regi_taiki"))) {
      setShStat(SH_STAT_REGI_EAT);
      scene.lockStageMove();
      return true;
    }
    return false;
  }

  // ---- The hero and his cart ----

  void setShStat(ShStat stat) {
    // Everything he may appear in is hidden first, then the new state shows its own parts, so no
    // picture of the state before can linger. The setter neither locks nor unlocks the screen;
    // that is left to its callers.
    shStat = stat;
    rt::Clip& cart = part("sh_cart");
    rt::Clip& sh = cart.part("sh");
    hideParts(*this, {"sh_cart", "sh_cart.sh", "sh_cart.fukidashi", "sh_cart.sh_dorian_bad", "sh_cart.sh_arm",
                      "sh_regi_taiki", "sh_regi_bad", "sh_eat_mc", "regi_cart", "sh_regi_clear", "sh_kani",
                      "sh_unagi_bad", "sh_sakana_bad"});
    switch (stat) {
      case SH_STAT_STANDBY:
      case SH_STAT_TAMAGO_TAIKI:
        cart.show();
        cart.part("sh_arm").show();
        pose(sh, "FRAME_STANDBY");
        if (stat == SH_STAT_STANDBY) dispFukidashi();
        return;
      case SH_STAT_HAPPY: cart.show(); return pose(sh, "FRAME_HAPPY");
      case SH_STAT_WALK:
        cart.show();
        cart.part("sh_arm").show();
        return pose(sh, "FRAME_WALK");
      case SH_STAT_EAT: cart.show(); return animatePose(sh, "FRAME_EAT", [this] { call_endShEat(); });
      case SH_STAT_NO:
        cart.show();
        animatePose(sh, "FRAME_NO", [this] { call_endShNo(); });
        // The frame is named after the item, so goods that can be refused need a matching frame
        // here, such as FRAME_PIMAN.
        sh.part("_in._item").gotoAndStop("FRAME_" + shHaveItemName);
        return;
      // Here, as in the other states drawn by a clip of their own, only the cart comes back and
      // the hero's usual clip stays hidden.
      case SH_STAT_DORIAN_BAD: cart.show(); return animate(cart.part("sh_dorian_bad"));
      case SH_STAT_TAMAGO_BAD: cart.show(); return animatePose(sh, "FRAME_TAMAGO_BAD");
      case SH_STAT_KANI: cart.show(); return animate(part("sh_kani"), [this] { call_endShKani(); });
      case SH_STAT_UNAGI_BAD:
        cart.show();
        return animate(part("sh_unagi_bad"), [this] { call_unagiAbare(); });
      case SH_STAT_SAKANA_BAD: cart.show(); return animate(part("sh_sakana_bad"));
      case SH_STAT_REGI_TAIKI: return showParts(*this, {"sh_regi_taiki", "regi_cart"});
      case SH_STAT_REGI_BAD: part("regi_cart").show(); return animate(part("sh_regi_bad"));
      case SH_STAT_REGI_EAT:
        part("regi_cart").show();
        return animate(part("sh_eat_mc"), [this] { call_endShEatRegi(); });
      case SH_STAT_REGI_CLEAR:
        // The goods and the sweets leave with the cart.
        hideParts(*this, {"regi_items", "okashi_enter_mc"});
        return animate(part("sh_regi_clear"), [this] { call_endShRegiClear(); });
    }
  }

  void dispFukidashi() {
    static constexpr std::array<const char*, 5> ENTRIES{"TAMANEGI", "TOMATO", "NIKU", "TAMAGO", "REGI"};
    // ENTRIES has five names, indexes 0 to 4; SH_INPUT_NONE is 5 and would read past the end.
    if (shInput == SH_INPUT_NONE) return;
    // At each stop it floats where it hides nothing that matters: the till, a column of eggs, the samples.
    struct Spot {
      double x, y, scale;
    };
    static constexpr std::array<Spot, 3> BUBBLE_AT{{{-110, 590, 1}, {-225, 677, 0.8}, {65, 690, 0.9}}};
    const Spot& spot = BUBBLE_AT[walk.at()];
    rt::Clip& bubble = part("sh_cart.fukidashi");
    bubble.moveTo({spot.x, spot.y});
    bubble.setScale(spot.scale);
    animate(bubble);
    bubble.part("_in").gotoAndStop("FRAME_" + std::string(ENTRIES[shInput]));
  }

  void call_endItemEnter() {
    // Counted up before the pose is set, so that the bubble drawn by SH_STAT_STANDBY shows the
    // next entry: after the meat, 2 becomes 3 and the bubble asks for TAMAGO.
    shInput = static_cast<ShInput>(shInput + 1);
    setShStat(SH_STAT_STANDBY);
    scene.unlockStageMove();
  }

  void call_endShEat() {
    setShStat(SH_STAT_STANDBY);
    if (!pickUp("TSUMAYOUJI")) return;
    earnCard(CARD_SAMPLE);
    scene.unlockStageMove();
  }

  void call_endShNo() {
    setShStat(SH_STAT_STANDBY);
    if (!shHaveItemName.empty() && pickUp(shHaveItemName)) shHaveItemName.clear();
    scene.unlockStageMove();
  }

  // Poked from the register, he goes back to wait there, where his cart and his brother are parked: standing
  // in the cart instead would leave both of them unseen.
  void call_endShKani() {
    setShStat(shInput == SH_INPUT_NONE ? SH_STAT_REGI_TAIKI : SH_STAT_STANDBY);
    scene.unlockStageMove();
  }

  void call_unagiAbare() {
    part("unagi_mc").hide();
    playSE(SoundMaster::SE_Aseri);
  }

  void call_sakanaAbare() {
    part("sakana_mc").gotoAndStop("FRAME_ABARE");
    playSE(SoundMaster::SE_Aseri);
  }

  // ---- The walk between the screens ----

  void stepWalk() {
    rt::Clip& cart = part("sh_cart");
    cart.setX(walk.step(static_cast<int>(cart.x())));
    if (walk.walking()) return;
    // Coming back to the left stop puts the brother down, and the screen stays locked until
    // call_endOtoutoCartOut. A seat taken earlier therefore does not last: he must be tapped again
    // at that stop to be in the cart at the register.
    if (walk.at() == StandWalk::LEFT && otoutoStat == OTOUTO_STAT_CART) {
      setOtoutoStat(OTOUTO_STAT_CART_OUT);
      scene.lockStageMove();
    } else {
      scene.unlockStageMove();
    }
    setShStat(SH_STAT_STANDBY);
  }

  int markerX(const char* marker) { return static_cast<int>(part(marker).x()); }

  // ---- The little brother ----

  void setOtoutoStat(OtoutoStat stat) {
    // All seven places he can be in are cleared before one is shown. Two of them lie inside the
    // carts, so there he is seen only while that cart is shown too.
    otoutoStat = stat;
    hideParts(*this, {"otouto_looking", "sh_cart.cart.otouto", "otouto_okashi_kago", "regi_cart.otouto",
                      "otouto_regi", "otouto_cart_in", "otouto_cart_out"});
    switch (stat) {
      case OTOUTO_STAT_LOOKING: return part("otouto_looking").show();
      case OTOUTO_STAT_CART: return part("sh_cart.cart.otouto").show();
      case OTOUTO_STAT_OKASHI:
        return animate(part("otouto_okashi_kago"), [this] { setOtoutoStat(OTOUTO_STAT_TAIKI); });
      case OTOUTO_STAT_TAIKI: return part("otouto_regi").show();
      case OTOUTO_STAT_REGICART: return part("regi_cart.otouto").show();
      case OTOUTO_STAT_CART_IN: return animate(part("otouto_cart_in"), [this] { call_endOtoutoCartIn(); });
      case OTOUTO_STAT_CART_OUT: return animate(part("otouto_cart_out"), [this] { call_endOtoutoCartOut(); });
    }
  }

  void call_endOtoutoCartIn() {
    setOtoutoStat(OTOUTO_STAT_CART);
    scene.unlockStageMove();
  }

  void call_endOtoutoCartOut() {
    setOtoutoStat(OTOUTO_STAT_LOOKING);
    scene.unlockStageMove();
  }

  void call_otoutoOkashiGet() { part("okashi_mc").hide(); }

  void call_enterOkashi() {
    animate(part("okashi_enter_mc"));
    playSE(SoundMaster::SE_Jump);
  }

  // ---- The egg tower ----

  rt::Clip& tamago(int i) { return part("tamago" + std::to_string(i)); }

  void showTamago(int i, EggTower::Pack pack) {
    rt::Clip& clip = tamago(i);
    clip.hide();
    if (pack == EggTower::WHITE) pose(clip, "FRAME_WHITE");
    if (pack == EggTower::RED) pose(clip, "FRAME_RED");
  }

  void event_tamago(int i) {
    if (tower.covered(i)) return;
    if (!pickUp(tower.at(i) == EggTower::RED ? "TAMAGO" : "SHIROTAMAGO")) return;
    tower.set(i, EggTower::NONE);
    // The collapse is only asked for here and decided by the next stepTamagoTower. After the
    // aunties have come, packs can be taken without that check.
    if (!obatariToujouFlg) tamagoTowerBreakToCheckFlg = true;
  }

  // Pulled out from below, the red pack brings the tower down.
  void event_tamago_tap() {
    // Once the aunties have come this way is closed, and the red pack has to be reached through
    // event_tamago.
    if (obatariToujouFlg || !pickUp("TAMAGO")) return;
    tower.set(TAMAGO_RED_SLOT, EggTower::NONE);
    tamagoTowerBreakFlg = true;
    setShStat(SH_STAT_TAMAGO_BAD);
  }

  void stepTamagoTower() {
    // tamagoTowerBreakFlg stays true, so the second flag keeps the crash from starting anew at
    // each step.
    if (tamagoTowerBreakFlg && !tamagoCrashBadStartFlg) {
      tamagoCrashBadStartFlg = true;
      // settle() runs before crashTamagoTower, which reads tower.at() for each slot that falls.
      tower.settle(TAMAGO_RED_SLOT);
      crashTamagoTower();
    }
    // The exchange clears the request whether or not the tower topples, so one pack taken gives
    // one check, and toppling() is not even asked when none was taken.
    if (!std::exchange(tamagoTowerBreakToCheckFlg, false) || !tower.toppling()) return;
    crashTamagoTower();
    setShStat(SH_STAT_TAMAGO_BAD);
    scene.lockStageMove();
  }

  // The upper four rows fall; the bottom row stays as it stood.
  void crashTamagoTower() {
    rt::Clip& crash = part("tamago_crash_mc");
    for (int i = 0; i < EggTower::SLOTS - EggTower::COLUMNS; ++i) {
      tamago(i).hide();
      // The crash clip has a pack for each upper slot, so gaps in the tower must become gaps in
      // the fall.
      if (tower.at(i) == EggTower::NONE) crash.part("tamago" + std::to_string(i)).hide();
    }
    animate(crash);
    toGameOver(EGG_TOWER, 4);
  }

  // A pack put back never starts a collapse; a full column passes it on to the next, and then to the cart.
  bool putBackTamago(const Drop& drop) {
    const EggTower::Pack pack = drop.of("TAMAGO") ? EggTower::RED : EggTower::WHITE;
    constexpr std::array<const char*, EggTower::COLUMNS> ZONES{"itemUse_tamago_left", "itemUse_tamago_center",
                                                               "itemUse_tamago_right"};
    for (int column = 0; column < EggTower::COLUMNS; ++column) {
      if (drop.on(part(ZONES[column])) && tower.stack(column, pack)) return true;
    }
    return false;
  }

  // ---- The sale flag and the aunties ----

  void setSaleStat(SaleStat stat) {
    saleStat = stat;
    part("sale_niku").setVisible(stat == SALE_STAT_NIKU);
    part("sale_tamago").setVisible(stat == SALE_STAT_TAMAGO);
  }

  void event_sale_mc() {
    if (pickUp("SALE")) setSaleStat(SALE_STAT_NONE);
  }

  bool standSale(const Drop& drop) {
    if (drop.on(part("itemUse_flagStand_tamago"))) {
      setSaleStat(SALE_STAT_TAMAGO);
      if (!obatariToujouFlg) {
        obatariToujouFlg = true;
        part("tamago_tap").hide();
        // canTap does not accept this state, so no pack can be tapped while the aunties empty the
        // slots.
        setShStat(SH_STAT_TAMAGO_TAIKI);
        animate(part("obatari_mc"), [this] { call_endObatari(); });
        scene.lockStageMove();
      }
      return true;
    }
    if (!drop.on(part("itemUse_flagStand_niku"))) return false;
    setSaleStat(SALE_STAT_NIKU);
    return true;
  }

  // Each grab carries off a row: the three lowest-numbered packs there are.
  void call_delTamago() {
    // firstPack() is asked again each round because the slot just cleared changes the answer. From
    // a full tower a grab takes 0, 1 and 2; with slot 1 already gone it takes 0, 2 and 3.
    for (int n = 0; n < EggTower::COLUMNS; ++n) tower.set(tower.firstPack(), EggTower::NONE);
  }

  void call_endObatari() {
    setShStat(SH_STAT_STANDBY);
    scene.unlockStageMove();
  }

  // ---- The register ----

  void setRegiStat(RegiStat stat) {
    regiStat = stat;
    hideParts(*this, {"regi_mc", "staff_regi", "staff_regi_pi", "staff_regi_pi2", "staff_regi_ok",
                      "staff_regi_ng", "staff_fukidashi"});
    switch (stat) {
      case REGI_STAT_STANDBY: return part("staff_regi").show();
      case REGI_STAT_COUNT: return animate(part("staff_regi_pi"));
      case REGI_STAT_COUNT2:
        return animate(part("staff_regi_pi2"), [this] {
          call_regiItemTamago();
          call_endStaffCount2();
        });
      case REGI_STAT_RESULT_1000:
      case REGI_STAT_RESULT_1100: {
        const char* bill = stat == REGI_STAT_RESULT_1000 ? "FRAME_1000" : "FRAME_1100";
        // One label picks the frame of both the till and the cashier's bubble, so the two agree.
        pose(part("regi_mc"), bill);
        rt::Clip& bubble = part("staff_fukidashi");
        animate(bubble);
        bubble.part("_in").gotoAndStop(bill);
        return part("staff_regi").show();
      }
      case REGI_STAT_OK:
        pose(part("regi_mc"), "FRAME_OK");
        animate(part("staff_regi_ok"), [this] { call_endStaffRegiOk(); });
        return playSE(SoundMaster::SE_Regi2);
      case REGI_STAT_NG:
        pose(part("regi_mc"), "FRAME_NG");
        // The bubble returns with the frame it had. NG is entered only from RESULT_1100, so that
        // is still the bill for 1100.
        part("staff_fukidashi").show();
        return animate(part("staff_regi_ng"), [this] { call_endStaffRegiNg(); });
    }
  }

  void event_regi_tap() {
    if (shInput != SH_INPUT_REGI) return;
    shInput = SH_INPUT_NONE;
    setShStat(SH_STAT_REGI_TAIKI);
    // Where the brother is at this moment settles the bill: left looking around, he fetches the
    // sweets and it comes to 1100; seated in the cart, he leaves it at 1000.
    if (otoutoStat == OTOUTO_STAT_LOOKING) {
      setOtoutoStat(OTOUTO_STAT_OKASHI);
      setRegiStat(REGI_STAT_COUNT);
    } else if (otoutoStat == OTOUTO_STAT_CART) {
      setOtoutoStat(OTOUTO_STAT_REGICART);
      setRegiStat(REGI_STAT_COUNT2);
    }
    part("regi_cart").show();
    scene.lockStageMove();
  }

  void call_regiItemTamanegi() { part("regi_items.tamanegi_mc").show(); }
  void call_regiItemTomato() { part("regi_items.tomato_mc").show(); }
  void call_regiItemNiku() { part("regi_items.niku_mc").show(); }
  void call_regiItemTamago() { part("regi_items.tamago_mc").show(); }
  void call_regiItemOkashi() { part("regi_items.okashi_mc").show(); }

  void call_endStaffCount() {
    setRegiStat(REGI_STAT_RESULT_1100);
    scene.unlockStageMove();
  }

  void call_endStaffCount2() {
    setRegiStat(REGI_STAT_RESULT_1000);
    scene.unlockStageMove();
  }

  // No prices are added up: the scan ends in a bill, and "1100YEN" is the note and the coin together.
  bool pay(const std::string& money) {
    if (regiStat != REGI_STAT_RESULT_1000 && regiStat != REGI_STAT_RESULT_1100) return false;
    // A bill of 1100 fails with the bare note. The other pairs succeed: 1100 with 1100YEN, and
    // 1000 with either, no change being counted.
    if (regiStat == REGI_STAT_RESULT_1100 && money == "1000YEN") {
      setRegiStat(REGI_STAT_NG);
    } else {
      // Read before setRegiStat overwrites regiStat; the flag then lasts until call_endFade
      // chooses the ending by it.
      okashiBuyFlg = regiStat == REGI_STAT_RESULT_1100;
      setRegiStat(REGI_STAT_OK);
    }
    scene.lockStageMove();
    return true;
  }

  void call_endShEatRegi() {
    setShStat(SH_STAT_REGI_TAIKI);
    if (pickUp("TSUMAYOUJI")) scene.unlockStageMove();
  }

  void call_endStaffRegiOk() {
    setShStat(SH_STAT_REGI_CLEAR);
    // Moves him from beside the till into regi_cart, which SH_STAT_REGI_CLEAR has just hidden, so
    // he is not left standing there.
    setOtoutoStat(OTOUTO_STAT_REGICART);
  }

  void call_endStaffRegiNg() {
    setShStat(SH_STAT_REGI_BAD);
    toGameOver(SHORT_CHANGED, 1);
  }

  void call_endShRegiClear() { animate(part("whiteFade_mc")); }

  void call_endFade() {
    rt::Clip& picture = part("clear_mc");
    picture.show();
    picture.part("okashi_mc").setVisible(okashiBuyFlg);
    toClear(okashiBuyFlg ? PAID_WITH_SWEETS : PAID, 2);
  }

  // ---- The balloons and the coin ----

  // The balloons bob on a tap even once they have burst, unseen.
  void event_baloon_tap() {
    part("baloons_mc._in").gotoAndPlay(2);
    playSE(SoundMaster::SE_Puyon);
  }

  bool burstBaloons() {
    part("baloons_mc._in").hide();
    animate(part("baloons_mc._in2"));
    animate(part("coin_mc"));
    playSE(SoundMaster::SE_Burst);
    return true;
  }

  void event_coin_mc() {
    // The note goes first because 1100YEN stands for both note and coin; the two items are not
    // meant to be held together.
    scene.itemCtrl._del(itemNos.at("1000YEN"));
    if (!pickUp("1100YEN")) return;
    part("coin_mc").hide();
  }

  ShInput shInput = SH_INPUT_TAMANEGI;
  ShStat shStat = SH_STAT_STANDBY;
  StandWalk walk;
  OtoutoStat otoutoStat = OTOUTO_STAT_LOOKING;
  std::string shHaveItemName;

  // The tower reports a slot's new content through this callback, so callers of tower.set need not
  // touch the pictures.
  EggTower tower{[this](int i, EggTower::Pack pack) { showTamago(i, pack); }};
  SaleStat saleStat = SALE_STAT_NIKU;
  bool tamagoTowerBreakFlg = false;
  bool tamagoCrashBadStartFlg = false;
  bool tamagoTowerBreakToCheckFlg = false;
  // Never reset: from the aunties' arrival on, taking packs no longer brings the tower down.
  bool obatariToujouFlg = false;

  RegiStat regiStat = REGI_STAT_STANDBY;
  bool okashiBuyFlg = false;
};

// Built during static initialisation, which enters the stage in the registry under 25 without a
// call from the code above.
const auto registered = StageRegistry::add<VorloStage25>(25);

}  // namespace
}  // namespace vorlo
