/*
 * Runs the belt from a fixed pool of plates that are shown, moved and hidden again, never created
 * or destroyed on the way. One `play_loop` call moves the plates, sets the belt's frame and
 * advances the counter that brings new plates. Direction decides which marker plates enter at and
 * which one retires them.
 */
#include "game/clips/SushiLane.h"

#include <algorithm>

#include "game/my_utils/MyFuncs.h"
#include "runtime/display/ClipClass.h"

namespace vorlo {
namespace {

constexpr std::array kStartingPlaces{"sara_dummy1", "sara_dummy2", "sara_dummy3", "sara_dummy4"};

const auto registered = rt::ClipClass::of<SushiLane>("SushiLane");

}  // namespace

SushiLane::SushiLane(const rt::ClipData& data) : Clip(data) {
  for (SushiSara*& plate : sushiSaras) plate = &add<SushiSara>();
  // The placeholders in the artwork give the first four plates their x. The other six stay hidden
  // as spares.
  for (std::size_t i = 0; i < kStartingPlaces.size(); ++i) {
    rt::Clip& dummy = part(kStartingPlaces[i]);
    sushiSaras[i]->setX(dummy.x());
    sushiSaras[i]->_set();
    dummy.removeFromParent();
  }
  startSushiMaker();
  left_mc.hide();
  right_mc.hide();
}

void SushiLane::play_loop() {
  movePlates();
  (runsLeft() ? left_mc : right_mc).gotoAndStop(laneMcCnt);
  // Frames run from 1: 14 gives 15, and 15 % 15 + 1 gives 1 again.
  laneMcCnt = laneMcCnt % LANE_MC_FRAME_MAX + 1;
  sushiMaker.play_loop();
}

void SushiLane::switchLaneMuki() {
  laneMuki = runsLeft() ? LANE_RIGHT : LANE_LEFT;
  left_mc.setVisible(runsLeft());
  right_mc.setVisible(!runsLeft());
  // The two animations mirror each other, so this keeps the slats where they are.
  laneMcCnt = LANE_MC_FRAME_MAX - laneMcCnt;
}

// Tests the plate's origin, shifted by the belt's position into the parent's coordinates, so the
// belt must have a parent.
SushiSara* SushiLane::getSushiAtArea(const rt::DisplayObject& area) const {
  const auto found = std::ranges::find_if(sushiSaras, [&](const SushiSara* plate) {
    return plate->_isActive() && MyFuncs::hitTestMCPoint(*parent(), area, static_cast<int>(x() + plate->x()),
                                                         static_cast<int>(y() + plate->y()));
  });
  return found == sushiSaras.end() ? nullptr : *found;
}

void SushiLane::movePlates() {
  for (SushiSara* plate : sushiSaras) {
    if (!plate->_isActive()) continue;
    plate->moveBy(runsLeft() ? -LANE_SPEED : LANE_SPEED, 0);
    if (runsLeft() ? plate->x() < LEFT_SET_POSX : plate->x() > RIGHT_SET_POSX) plate->_del();
  }
}

void SushiLane::startSushiMaker() {
  // The callback starts the counter afresh, even when no plate was spare, so the supply goes on.
  sushiMaker._start(LANE_SUSHI_MAKE_FRAME, [this] {
    makeSushi();
    startSushiMaker();
  });
}

void SushiLane::makeSushi() {
  // With all ten plates in use this turn is skipped.
  const auto spare = std::ranges::find_if_not(sushiSaras, &SushiSara::_isActive);
  if (spare == sushiSaras.end()) return;
  (*spare)->_set();
  (*spare)->setX(runsLeft() ? RIGHT_SET_POSX - 1 : LEFT_SET_POSX + 1);
}

}  // namespace vorlo
