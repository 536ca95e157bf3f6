/*
 * Moves the hero through a mirror room by a frame-counted walk, and turns an accepted tap into a
 * run that ends the stage or leads on. `moveTo` sets a step per frame and a callback, `step`
 * carries both out, and the callback decides what follows. Input hangs on `shStat` and `selectNo`:
 * arrival at the first marker opens the choice, and `choose` closes it. `start` must come first,
 * since the callbacks use the host that it stores.
 */
#include "game/vorlostage/MirrorRoom.h"

#include <cmath>
#include <numbers>

#include "game/lib/SoundMaster.h"

namespace vorlo {

void WalkRoom::start(MirrorHost& host) {
  MirrorRoom::start(host);
  // Whatever the room was drawn holding, he walks in empty-handed.
  setShStat(SH_STAT_TOUJOU);
  const rt::Clip& from = part("markar_start");
  sh_mc.moveTo({std::trunc(from.x()), std::trunc(from.y())});
  moveTo("markar_std", 24, [this] { setShStat(SH_STAT_STANDBY); });
}

// A walk of 24 frames takes 25 steps: 24 move him, and the next one finds the count full, stands
// him still and runs the callback.
void WalkRoom::step() {
  if (!moveFlg) return;
  if (moveCnt < moveCntMax) {
    ++moveCnt;
    sh_mc.moveTo({sh_mc.x() + move_defX, sh_mc.y() + move_defY});
    return;
  }
  moveCnt = 0;
  moveFlg = false;
  // Arrived: he stands, still facing the way he came.
  if (sh_mc.currentFrame() <= 8) sh_mc.gotoAndStop(sh_mc.currentFrame() + 8);
  if (call_function_endMove) call_function_endMove();
}

// Angles are shifted by 180 degrees so that left is 0: up (0, -1) gives 90 and frame 1, right
// gives 180 and frame 3, down gives 270 and frame 5. Left falls below every bound and gets frame
// 7, as 337 and above also do.
int WalkRoom::facing(int dx, int dy) {
  const double a = std::atan2(dy, dx) * 180 / std::numbers::pi;
  const int d = (static_cast<int>(a + 180) % 360 + 360) % 360;
  // Eight sectors of 45 degrees; the one facing left lies across 0.
  static constexpr int kBounds[] = {22, 67, 112, 157, 202, 247, 292, 337};
  static constexpr int kFrames[] = {8, 1, 2, 3, 4, 5, 6, 7};
  for (int i = 7; i >= 0; --i) {
    if (d >= kBounds[i]) return kFrames[i];
  }
  return 7;
}

void WalkRoom::setShStat(int stat) {
  shStat = stat;
  showHero(stat);
}

void WalkRoom::moveTo(std::string_view marker, int frames, std::function<void()> then) {
  const rt::Clip& to = part(marker);
  const int dx = static_cast<int>(std::trunc(to.x()) - sh_mc.x());
  const int dy = static_cast<int>(std::trunc(to.y()) - sh_mc.y());
  if (frames > 0) {
    move_defX = static_cast<double>(dx) / frames;
    move_defY = static_cast<double>(dy) / frames;
    moveCntMax = frames;
    moveCnt = 0;
    moveFlg = true;
    sh_mc.gotoAndStop(facing(dx, dy));
  }
  call_function_endMove = std::move(then);
}

void WalkRoom::pose(std::string_view mirror, std::string_view label) {
  animatePose(part(mirror).part("sh"), label);
}

void WalkRoom::settle(std::string_view mirror, std::string_view label) {
  rt::Clip& sh = part(mirror).part("sh");
  vorlo::pose(sh, label);
  rt::Clip& in = sh.part("_in");
  in.gotoAndStop(in.totalFrames());
}

void WalkRoom::crash(std::string_view label, MirrorHost::Ending ending) {
  setShStat(SH_STAT_FAIL);
  rt::Clip& fail = part("sh_fail_mc");
  // The failing figure is a clip of its own, so it is laid where `sh_mc` stopped.
  fail.moveTo(sh_mc.position());
  animatePose(fail, label);
  host().crashed(ending);
  if (ending == MirrorHost::GLASS) host().playRoomSE(SoundMaster::SE_GlassBreak2);
  host().playRoomSE(SoundMaster::SE_Kick);
}

void ThreeMirrorRoom::start(MirrorHost& host) {
  WalkRoom::start(host);
  for (int mirror = 0; mirror < 3; ++mirror) {
    pose(mirrorName(mirror), "FRAME_TOUJOU");
    host.onRoomTap(part(mirrorName(mirror) + "_tap"), [this, mirror] {
      if (mayTapMirror()) mirrorTapped(mirror);
    });
  }
}

void ThreeMirrorRoom::choose(int mirror, std::string_view chosen, std::string_view others,
                             std::string_view marker, int frames, std::function<void()> then) {
  selectNo = mirror;
  for (int other = 0; other < 3; ++other) {
    if (live[other]) pose(mirrorName(other), other == mirror ? chosen : others);
  }
  // The standing state brings `sh_mc` back if another clip was showing him, such as one with the
  // torch; the run moves only `sh_mc`.
  setShStat(SH_STAT_STANDBY);
  moveTo(marker, frames, std::move(then));
}

void ThreeMirrorRoom::choose(int mirror, std::string_view chosen, std::string_view marker, int frames,
                             std::function<void()> then) {
  choose(mirror, chosen, kOthersPose[mirror], marker, frames, std::move(then));
}

// `fall` is kept as a view until the run is over, so its text must outlive this call, as the
// literals in `kFall` do.
void ThreeMirrorRoom::runIntoGlass(int mirror, std::string_view fall, MirrorHost::Ending ending) {
  choose(mirror, "FRAME_FAIL", "markar_" + mirrorName(mirror), 24,
         [this, fall, ending] { crash(fall, ending); });
}

void ThreeMirrorRoom::runThrough(int mirror, std::string_view marker) {
  choose(mirror, "FRAME_ATARI", marker, 48, [this] { host().setToNext(); });
  host().playRoomSE(SoundMaster::SE_RunEcho);
}

}  // namespace vorlo
