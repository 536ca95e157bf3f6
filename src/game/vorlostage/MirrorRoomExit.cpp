/*
 * Offers the exit or one of six mirrors, from a table whose index also picks the hero's run. A tap
 * accepted by `mayChoose` sets the run state and poses all six reflections; the end of the run's
 * clip then calls `setToNext` for the exit or `call_endFailRun` for a mirror.
 */
#include <array>
#include <string_view>

#include "game/lib/SoundMaster.h"
#include "game/vorlostage/MirrorRooms.h"

namespace vorlo {
namespace {

constexpr std::array<std::string_view, 6> kMirrors = {"right3", "right2", "right1",
                                                      "left3",  "left2",  "left1"};

struct Choice {
  std::string_view tap;
  /// What each reflection does, in the order of kMirrors: C, L and R look where he runs; F is hit.
  std::string_view poses;
};

// In the order of the run states.
constexpr std::array<Choice, 7> kChoices = {{{"exit", "CCCCCC"},
                                             {"right1", "CCFCCC"},
                                             {"right2", "CFRRRR"},
                                             {"right3", "FRRRRR"},
                                             {"left1", "CCCCCF"},
                                             {"left2", "LLLCFL"},
                                             {"left3", "LLLFLL"}}};

std::string_view poseOf(char code) {
  switch (code) {
    case 'L': return "FRAME_SELECT_LEFT";
    case 'R': return "FRAME_SELECT_RIGHT";
    case 'F': return "FRAME_FAIL";
    default: return "FRAME_SELECT_CENTER";
  }
}

}  // namespace

void MirrorRoom3::start(MirrorHost& host) {
  WalkRoom::start(host);
  for (int choice = 0; choice < static_cast<int>(kChoices.size()); ++choice) {
    host.onRoomTap(part(kChoices[choice].tap), [this, choice] {
      if (mayChoose()) this->choose(choice);
    });
  }
  for (const std::string_view mirror : kMirrors) pose(mirror, "FRAME_TOUJOU");
}

void MirrorRoom3::choose(int choice) {
  // Any value but -1 closes the choice; which one was taken is kept in `shStat`.
  selectNo = 0;
  // Needs the run states in the order of `kChoices`: choice 5, `left2`, gives SH_STAT_RUN_LEFT2,
  // and its poses LLLCFL put the F on `left2`, the fifth of `kMirrors`.
  setShStat(SH_STAT_RUN_EXIT + choice);
  for (std::size_t i = 0; i < kMirrors.size(); ++i) pose(kMirrors[i], poseOf(kChoices[choice].poses[i]));
  if (choice == 0) animate(part("exitLight_mc"));
}

// This room's hero has no failing figure to lay down, so the ending does not go through `crash`.
void MirrorRoom3::call_endFailRun() {
  host().crashed(MirrorHost::GLASS);
  host().playRoomSE(SoundMaster::SE_GlassBreak2);
  host().playRoomSE(SoundMaster::SE_Kick);
}

}  // namespace vorlo
