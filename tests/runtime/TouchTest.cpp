/*
 * Checks which part a pointer position belongs to, and how presses, releases and roll-outs travel
 * from that part up through its parents. Positions are put to the pointer directly or sent in as
 * input, and watched parts log what reaches them, in order. The last test resizes a part and then
 * checks both its height and its touchable area.
 */
#include "runtime/Studio.h"

namespace rt {
namespace {

using testing::ElementsAre;

class Touch : public Studio {
 protected:
  std::string targetAt(double x, double y) const {
    const DisplayObject* target = runtime->pointer().targetAt({x, y});
    return target ? target->name() : "nothing";
  }

  /// Notes the events of that part as "part:event:target".
  void watch(DisplayObject& part) {
    // The listeners refer to the part itself, so it must outlive its subscriptions. Those are kept
    // in `watches`, since a dropped one would stop listening.
    for (const auto& [signal, event] :
         {std::pair{&part.pressed, "press"}, {&part.released, "release"}, {&part.rolledOut, "out"}}) {
      watches.push_back(signal->listen([this, &part, event = event](const PointerEvent& pointer) {
        events.push_back(part.name() + ":" + event + ":" + pointer.target->name());
      }));
    }
  }

  std::vector<Subscription> watches;
  std::vector<std::string> events;
};

TEST_F(Touch, APressGoesToTheFrontmostPartThatTakesIt) {
  Clip& stage = show(
      R"(
main:
  parts:
    - {name: back, area: [0, 0, 900, 100]}
    - {name: hidden, area: [0, 0, 100, 100], hidden: true}
    - {name: clear, box: [100, 0, 100, 100], color: red, alpha: 0}
    - {name: door, draw: frame, x: 200}
    - {name: effect, touch: none, parts: [{name: spark, area: [300, 0, 100, 200]}]}
    - {name: button, touch: self, parts: [{name: label, area: [400, 0, 100, 100]}]}
    - {name: holder, touch: children, parts: [{box: [500, 0, 100, 100], color: red}, {name: bean, area: [500, 0, 40, 100]}]}
    - {box: [600, 0, 100, 100], color: red}
    - {name: fridge, cues: {1: area handle}, parts: [{box: [700, 0, 100, 100], color: red}, {name: handle, area: [700, 0, 40, 100], hidden: true}]}
    - {name: masked, area: [800, 0, 100, 100], mask: [800, 0, 40, 100]})",
      {{"test/door.svg",
        svg(R"svg(<g id="frame" transform="translate(77 77)"><path d="M0 0h100v100H80V20H20V100H0z"/></g>)svg")}});
  stage.setName("stage");
  // Being hidden rules a part out, but an alpha of 0 does not. The door is hit on its frame at 210
  // and missed through its opening at 250. At 570 and 650 an unnamed box takes nothing, and at 770
  // the fridge is limited to its handle's area, though the handle is hidden.
  const std::pair<double, std::string> cases[] = {
      {50, "back"},    {150, "clear"},  {210, "door"}, {250, "back"},   {350, "back"},
      {450, "button"}, {520, "bean"},   {570, "back"}, {650, "back"},   {720, "fridge"},
      {770, "back"},   {820, "masked"}, {870, "back"}, {950, "nothing"}};
  for (const auto& [x, target] : cases) EXPECT_EQ(targetAt(x, 50), target) << "at " << x;
  EXPECT_EQ(targetAt(350, 150), "stage") << "no sibling takes it, so the parent does";
  EXPECT_EQ(stage.part("hidden").bounds(stage), (Rect{0, 0, 100, 100}));
}

TEST_F(Touch, EventsBubbleWithTheirTargetAndRollOutConcernsTheWhole) {
  Clip& stage = show(
      "main: {parts: [{name: pad, parts: [{name: a, area: [0, 0, 10, 10]}, {name: b, area: [10, 0, 10, "
      "10]}]}]}");
  watch(stage.part("pad"));
  watch(stage.part("pad.a"));
  runtime->pointerPressed({5, 5});
  runtime->pointerReleased({15, 5});
  runtime->pointerLeft();
  // Moving from a to b leaves a but not the pad around both, so the pad rolls out only when the
  // pointer leaves altogether.
  EXPECT_THAT(events, ElementsAre("a:press:a", "pad:press:a", "a:out:a", "pad:release:b", "pad:out:pad"));
}

TEST_F(Touch, WhatAPressSetsOffHappensBeforeAReleaseThatArrivesWithIt) {
  Clip& stage = show("main: {parts: [{name: slot, area: [0, 0, 10, 10]}]}");
  watch(stage.part("slot"));
  const auto delayed =
      stage.pressed.listen([&](auto&) { runtime->timers().post(1, [&] { events.emplace_back("timer"); }); });
  runtime->setFrameRate(0);
  runtime->pointerPressed({5, 5});
  runtime->pointerReleased({5, 5});
  // The press posts a timer due 1 ms later, and the release must wait for it even though no frame
  // is run between the two.
  EXPECT_THAT(events, ElementsAre("slot:press:slot", "timer", "slot:release:slot"));
}

TEST_F(Touch, SizesCanBeSetFromNothingAndReadBackExactly) {
  Clip& bar = show("main: {parts: [{name: bar, box: [0, -170, 30, 170], color: red, y: 300}]}").part("bar");
  bar.setHeight(0);
  EXPECT_EQ(targetAt(10, 299), "nothing");
  for (int height = 1; height <= 170; ++height) {
    // Growing from 0 cannot work by multiplying the current size. Each step also starts from the
    // height read back, so any rounding error would add up.
    bar.setHeight(bar.height() + 1);
    ASSERT_EQ(bar.height(), height);
  }
  // The bar grows upwards from y 300, so at its full 170 the top is at 130.
  EXPECT_EQ(targetAt(10, 131), "bar");
}

}  // namespace
}  // namespace rt
