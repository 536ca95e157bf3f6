#include "runtime/assets/Rig.h"

#include <algorithm>
#include <cmath>

namespace rt {

void blendInto(Joints& joints, const Joints& target, double share) {
  for (std::size_t i = 0; i < joints.size(); ++i) {
    for (const auto field : {&Joint::turn, &Joint::x, &Joint::y, &Joint::sx, &Joint::sy, &Joint::stretch}) {
      joints[i].*field += (target[i].*field - joints[i].*field) * share;
    }
    if (share >= 0.5) joints[i].flip = target[i].flip;
  }
}

std::size_t Motion::sample(int clock, Joints& joints) const {
  const auto moment = keys.at((clock % frames + frames) % frames + 1);
  joints = poses[moment.from.value].joints;
  if (moment.blend != 0) blendInto(joints, poses[moment.to.value].joints, moment.blend);
  return moment.blend < 0.5 ? moment.from.value : moment.to.value;
}

int Rig::bone(std::string_view boneName, const Node& where) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  if (found == bones.end())
    where.fail("the puppet '" + name + "' has no bone '" + std::string(boneName) + "'");
  return static_cast<int>(found - bones.begin());
}

bool Rig::isUnder(int bone, int ancestor) const {
  while (bone > ancestor) bone = bones[bone].parent;
  return bone == ancestor;
}

void Rig::solve(const Joints& joints, std::size_t view, std::vector<Frame>& frames) const {
  frames.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    const Joint& joint = joints[i];
    const Frame parent = bone.parent < 0 ? Frame{} : frames[bone.parent];
    const Point rest = views[view].at[i];
    const Point at{rest.x + joint.x * bone.travel, rest.y * parent.stretch + joint.y * bone.travel};
    const double turn = bone.upright ? joint.turn - parent.turn : joint.turn;
    frames[i] = {
        parent.matrix * Matrix::placement(at, turn, joint.sx * (joint.flip ? -bone.scale : bone.scale),
                                          joint.sy * bone.scale),
        joint.stretch * bone.stretch, parent.turn + turn};
  }
}

}  // namespace rt
