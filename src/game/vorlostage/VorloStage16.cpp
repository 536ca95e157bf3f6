#include <array>

#include "game/vorlostage/MirrorRooms.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The mirror maze. Five rooms in a row; in each the hero must pick the one mirror that lets him through,
/// and the last opens onto the sky.
class VorloStage16 final : public PuzzleStage, MirrorHost {
 public:
  VorloStage16(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 16, {.gameOver = {{0}, {1}}, .clear = {{5}}, .lockScrolling = true}) {
    initItem("KAICHU_LIGHT");
    initItem("PIMAN");
    ANSWER_CUE(toNextRoom);
    ANSWER_CUE(call_centerNigeta);
  }

 private:
  void start() override { updateRoom(); }
  void step() override { rooms[roomNo]->step(); }

  bool takeDrop(const Drop& drop) override {
    if (!drop.on(part("itemUse_area1"))) return false;
    if (drop.of("PIMAN")) return roomNo == 1 && room1.setShPiman();
    if (drop.of("KAICHU_LIGHT")) return roomNo == 2 && room2.setShKaichuLight();
    return false;
  }

  // ---- What the rooms ask ----

  void onRoomTap(rt::DisplayObject& target, TouchHandler handler) override {
    onTap(target, std::move(handler));
  }
  void playRoomSE(std::string_view name) override { playSE(name); }
  void crashed(MirrorHost::Ending ending) override { toGameOver(ending, 1); }
  bool registItem(const std::string& key) override { return !hasEnded() && pickUp(key); }

  void setToNext() override {
    if (roomNo < 3) animate(part("blackfade_mc"));
    if (roomNo == 3) animate(part("whitefade_mc"));
  }

  // ---- What the clips report ----

  // The fade has covered the screen.
  void toNextRoom() {
    ++roomNo;
    updateRoom();
  }

  void call_centerNigeta() { room2.call_centerNigeta(); }

  void updateRoom() {
    for (MirrorRoom* room : rooms) room->end();
    rooms[roomNo]->start(*this);
    if (roomNo >= 1 && roomNo <= 3) earnCard(roomNo + 1);
    if (roomNo == 4) toClear(0, 4.5);
  }

  MirrorRoom0 room0{part("room0")};
  MirrorRoom1 room1{part("room1")};
  MirrorRoom2 room2{part("room2")};
  MirrorRoom3 room3{part("room3")};
  MirrorRoom4 room4{part("room4")};
  const std::array<MirrorRoom*, 5> rooms{&room0, &room1, &room2, &room3, &room4};
  int roomNo = 0;
};

const auto registered = StageRegistry::add<VorloStage16>(16);

}  // namespace
}  // namespace vorlo
