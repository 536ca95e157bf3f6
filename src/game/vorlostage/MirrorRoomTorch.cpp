/*
 * Lets the hero pick up a torch, hold it, point it at mirrors and put it away, until the centre
 * reflection flees. Pointing at the centre blocks mirror taps and putting away until
 * `call_centerNigeta` reports the reflection gone; from then on mirror 0 is the way through.
 * `selectNo` stays -1 through all of this, and only a run sets it.
 */
#include "game/vorlostage/MirrorRooms.h"

namespace vorlo {

void MirrorRoom2::start(MirrorHost& host) {
  ThreeMirrorRoom::start(host);
  host.onRoomTap(part("kaichu_light_mc"), [this] { event_kaichu_light_mc(); });
  host.onRoomTap(part("sh_kaichu"), [this] { putAway(SH_STAT_KAICHU); });
  host.onRoomTap(part("sh_kaichu_center"), [this] {
    if (!centreFleeing()) putAway(SH_STAT_KAICHU_CENTER);
  });
  host.onRoomTap(part("sh_kaichu_right"), [this] { putAway(SH_STAT_KAICHU_RIGHT); });
  host.onRoomTap(part("sh_kaichu_left"), [this] { putAway(SH_STAT_KAICHU_LEFT); });
}

void MirrorRoom2::showHero(int stat) {
  static constexpr const char* kTorchPoses[] = {"sh_kaichu_center", "sh_kaichu_right", "sh_kaichu_left",
                                                "sh_kaichu"};
  // The table follows the enum from SH_STAT_KAICHU_CENTER on, so SH_STAT_KAICHU gives index 3.
  // `isUsingKaichu` already speaks of `stat`, because `setShStat` stores the state before it calls
  // here.
  if (isUsingKaichu()) part(kTorchPoses[stat - SH_STAT_KAICHU_CENTER]).moveTo(sh_mc.position());
  hero.show(stat);
}

void MirrorRoom2::event_kaichu_light_mc() {
  // `registItem` comes last because it hands the torch over; if it refuses, the torch stays on the
  // floor.
  if (!mayChoose() || !host().registItem("KAICHU_LIGHT")) return;
  hideParts(clip_, {"kaichu_light_mc", "mirror0.kaichu_light_mc", "mirror1.kaichu_light_mc",
                    "mirror2.kaichu_light_mc"});
}

bool MirrorRoom2::setShKaichuLight() {
  if (!mayChoose()) return false;
  setShStat(SH_STAT_KAICHU);
  for (int mirror = 0; mirror < 3; ++mirror) {
    if (live[mirror]) pose(mirrorName(mirror), "FRAME_KAICHU");
  }
  return true;
}

bool MirrorRoom2::pointAt(int stat, std::string_view label) {
  if (selectNo != -1) return false;
  setShStat(stat);
  for (int mirror = 0; mirror < 3; ++mirror) {
    if (live[mirror]) pose(mirrorName(mirror), label);
  }
  if (stat == SH_STAT_KAICHU_CENTER) kaichuUseCenter = true;
  return true;
}

void MirrorRoom2::call_centerNigeta() {
  centerNigetaFlg = true;
  live[0] = false;
  part("mirror0.sh").hide();
}

void MirrorRoom2::putAway(int stat) {
  if (selectNo != -1 || shStat != stat || !host().registItem("KAICHU_LIGHT")) return;
  setShStat(SH_STAT_STANDBY);
  for (int mirror = 0; mirror < 3; ++mirror) {
    if (live[mirror]) settle(mirrorName(mirror), "FRAME_TOUJOU");
  }
}

void MirrorRoom2::mirrorTapped(int mirror) {
  const bool holding = isUsingKaichu();
  // Tested before `holding`, since the empty mirror lets him through with or without the torch.
  if (mirror == 0 && centerNigetaFlg) return runThrough(0, "markar_mirror0_atari");
  if (!holding)
    return runIntoGlass(mirror, kFall[mirror], mirror == 0 ? MirrorHost::BUMP : MirrorHost::GLASS);
  // In mirror order, centre, left, right, which differs from the enum's order.
  static constexpr int kStats[] = {SH_STAT_KAICHU_CENTER, SH_STAT_KAICHU_LEFT, SH_STAT_KAICHU_RIGHT};
  static constexpr std::string_view kLabels[] = {"FRAME_KAICHU_CENTER", "FRAME_KAICHU_LEFT",
                                                 "FRAME_KAICHU_RIGHT"};
  pointAt(kStats[mirror], kLabels[mirror]);
}

}  // namespace vorlo
