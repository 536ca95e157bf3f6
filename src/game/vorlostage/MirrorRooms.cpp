/*
 * Decides which mirror lets the hero through in the first two rooms, and handles the green pepper
 * of the second: picked up, dropped on him and thrown away, after which the left mirror is open.
 * `pimanUseFlg` carries that result to `mirrorTapped`.
 */
#include "game/vorlostage/MirrorRooms.h"

#include "game/lib/SoundMaster.h"

namespace vorlo {

void MirrorRoom0::mirrorTapped(int mirror) {
  if (mirror == 2) return runThrough(2, "markar_mirror2");
  runIntoGlass(mirror, kFall[mirror], MirrorHost::GLASS);
}

void MirrorRoom1::start(MirrorHost& host) {
  ThreeMirrorRoom::start(host);
  host.onRoomTap(part("piman_mc"), [this] { event_piman_mc(); });
}

void MirrorRoom1::showHero(int stat) {
  if (stat == SH_STAT_PIMAN) part("sh_piman").moveTo(sh_mc.position());
  hero.show(stat);
}

void MirrorRoom1::event_piman_mc() {
  if (!mayChoose() || !host().registItem("PIMAN")) return;
  hideParts(clip_, {"piman_mc", "mirror0.piman_mc", "mirror1.piman_mc", "mirror2.piman_mc"});
}

bool MirrorRoom1::setShPiman() {
  if (!mayChoose()) return false;
  // Leaving SH_STAT_STANDBY makes `mayChoose` false, so no tap is taken until `call_endShPiman`
  // restores it.
  setShStat(SH_STAT_PIMAN);
  for (const char* mirror : {"mirror2", "mirror1", "mirror0"}) pose(mirror, "FRAME_PIMAN");
  host().playRoomSE(SoundMaster::SE_Eat);
  return true;
}

void MirrorRoom1::call_endShPiman() {
  setShStat(SH_STAT_STANDBY);
  // The left one goes on pulling faces.
  settle("mirror2", "FRAME_TOUJOU");
  settle("mirror0", "FRAME_TOUJOU");
  pimanUseFlg = true;
}

void MirrorRoom1::mirrorTapped(int mirror) {
  // Mirrors 0 and 2 end the stage whatever became of the pepper.
  if (mirror != 1) return runIntoGlass(mirror, kFall[mirror], MirrorHost::GLASS);
  if (pimanUseFlg) return runThrough(1, "markar_mirror1_atari");
  runIntoGlass(1, kFall[1], MirrorHost::BUMP);
}

}  // namespace vorlo
