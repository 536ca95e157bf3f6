/*
 * Holds the table of enemy kinds and looks them up by name. Small constexpr helpers build the rows
 * that share a pattern, and the others are written out field by field, with the header's defaults
 * for what they leave out. `find` hands out pointers into this constant table, which stay valid
 * for the whole program; `Teki` keeps a reference to its kind and needs that.
 */
#include "game/stage30teki/TekiKind.h"

#include <algorithm>
#include <array>

namespace vorlo {
namespace {

using enum TekiKind::Gate;
using enum TekiKind::Bound;

// Every kind of the final stage. Counts are own steps, drifts pixels a step.
constexpr TekiKind still(std::string_view name) { return {.name = name}; }
// Only the picture changes: with `every` 2 it turns on own steps 2, 4, 6 and so on, and starts
// again after the last.
constexpr TekiKind cycling(std::string_view name, int every) {
  return {.name = name, .gate = Always, .every = every};
}
// Drifts left once y is past 300 and stops when x is no longer greater than 450: at -1.5 a step,
// 451 becomes 449.5 and stays there.
constexpr TekiKind swimmer(std::string_view name, double dx) {
  return {.name = name, .dx = dx, .driftBelowY = 300, .bound = RightOf, .boundX = 450};
}
// Runs left without a bound once y is past 200, on a picture that doesn't change, as its gate is
// left at Never.
constexpr TekiKind galloper(std::string_view name) { return {.name = name, .dx = -1, .driftBelowY = 200}; }
// A slow slant: in 100 steps below y 100 it falls 300 pixels and moves 30 to the left.
constexpr TekiKind auntie(std::string_view name) {
  return {.name = name, .gate = Always, .every = 4, .dx = -0.3, .driftBelowY = 100};
}
// `every` stays 1, so from own step 151 the picture turns at each step until the last one, which
// is held.
constexpr TekiKind logoNumber(std::string_view name) {
  return {.name = name, .gate = AfterSteps, .gateAt = 150, .loop = false, .centred = true};
}

// Names must be unique, as `find` stops at the first match; the order of the rows has no other
// effect. Initialisers must follow the order of the fields in the header, or the row won't
// compile. A row can use both counters: "TekiKuri" first turns at step 110, the first even one
// after 108, and from step 133 its `dy` of 3 makes it fall 6 a step. Where `dyAfter` is left at 0,
// as in "TekiLogo1", `dy` works from the first step.
constexpr std::array kKinds{
    still("TekiAkira"),
    still("TekiBBA"),
    still("TekiChibiKani"),
    still("TekiDopperu"),
    still("TekiGoldKabuto"),
    still("TekiHitode"),
    still("TekiInu"),
    still("TekiKabuto"),
    still("TekiKai"),
    still("TekiKame"),
    still("TekiKani"),
    still("TekiKankyaku1"),
    still("TekiKankyaku2"),
    still("TekiKarasu"),
    still("TekiKuwagata"),
    still("TekiKyouto"),
    still("TekiLogo9"),
    still("TekiLogo10"),
    still("TekiLogo11"),
    still("TekiMohikan"),
    still("TekiMushiba1"),
    still("TekiMushiba2"),
    still("TekiUfo"),
    still("TekiUnagi"),
    still("TekiVinus"),
    still("TekiYatai"),
    still("TekiYousei"),
    still("TekiYuto"),

    cycling("TekiBlackSheep", 2),
    cycling("TekiHebi", 2),
    cycling("TekiSheep", 2),
    cycling("TekiTakeo", 2),
    cycling("TekiYagi", 2),
    cycling("TekiZombi", 5),
    cycling("TekiZombi2", 5),
    cycling("TekiZombiArm", 5),
    cycling("TekiMatsuo", 6),
    cycling("TekiUmeo", 6),

    TekiKind{.name = "TekiCow",
             .gate = Always,
             .every = 2,
             .dx = 0.5,
             .driftBelowY = 300,
             .bound = LeftOf,
             .boundX = 200},
    TekiKind{.name = "TekiGonzaresu", .gate = Always, .every = 6, .dx = 1, .driftBelowY = 300},
    auntie("TekiOba1"),
    auntie("TekiOba2"),
    auntie("TekiOba3"),
    TekiKind{.name = "TekiRacer2", .gate = Always, .every = 2, .dx = -0.5, .driftBelowY = 200},
    TekiKind{.name = "TekiRacer3", .gate = Always, .every = 2, .dx = 0.5, .driftBelowY = 200},

    swimmer("TekiFugu", -1),
    swimmer("TekiKozakana", -1.5),
    swimmer("TekiManbou", -1.5),
    swimmer("TekiSanma", -1.5),
    swimmer("TekiTai", -1.5),
    galloper("TekiKenta"),
    galloper("TekiKentamesu"),
    galloper("TekiKokenta"),

    // Those that wake up as they come near the hero's row.
    TekiKind{.name = "TekiBigFish", .gate = BelowY, .every = 2, .gateAt = 600},
    TekiKind{.name = "TekiKaiga", .gate = BelowY, .every = 2, .gateAt = 600},
    TekiKind{.name = "TekiOni", .gate = BelowY, .every = 2, .gateAt = 600, .loop = false},
    TekiKind{.name = "TekiKaiga2", .gate = BelowY, .every = 2, .gateAt = 600, .loop = false, .centred = true},

    // The burr bursts open after four and a half seconds, and drops faster a second later.
    TekiKind{.name = "TekiKuri",
             .gate = AfterSteps,
             .every = 2,
             .gateAt = 108,
             .loop = false,
             .dy = 3,
             .dyAfter = 132},
    // The title's letters hang back against the fall, then come apart.
    TekiKind{.name = "TekiLogo1",
             .gate = AfterSteps,
             .every = 3,
             .gateAt = 20,
             .loop = false,
             .dy = -1.5,
             .centred = true},
    TekiKind{.name = "TekiLogo2",
             .gate = AfterSteps,
             .every = 3,
             .gateAt = 40,
             .loop = false,
             .dy = -1,
             .centred = true},
    logoNumber("TekiLogoNum1"),
    logoNumber("TekiLogoNum2"),
    logoNumber("TekiLogoNum3"),
};
// Adding or removing a row means changing this number too.
static_assert(kKinds.size() == 63);

}  // namespace

// The whole name must match, capitals included; callers have to expect null for other names.
const TekiKind* TekiKind::find(std::string_view name) {
  const auto* found = std::ranges::find(kKinds, name, &TekiKind::name);
  return found == kKinds.end() ? nullptr : found;
}

}  // namespace vorlo
