/*
 * Holds the arithmetic of joints: how far they turn between two poses, how they blend, and where
 * the bones end up. Sampling a motion copies the joints of one key and blends them towards the
 * next along turns planned beforehand; solving then carries the result from parents to children.
 * All lists of joints and turns here run parallel to the rig's bones and must have their length.
 */
#include "runtime/assets/Rig.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

bool among(const Bones& bones, std::size_t bone) {
  return std::ranges::find(bones, static_cast<int>(bone)) != bones.end();
}

}  // namespace

Turns turnsBetween(const Joints& from, const Joints& to, const Bones& spins) {
  Turns turns(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) {
    const double turn = to[i].turn - from[i].turn;
    // From 170 to -170 the difference is -340: the remainder makes it 20, the short way, while a
    // spin keeps the -340.
    turns[i] = among(spins, i) ? turn : std::remainder(turn, 360);
  }
  return turns;
}

void blendInto(Joints& joints, const Joints& target, double share, const Turns* turns) {
  for (std::size_t i = 0; i < joints.size(); ++i) {
    for (const auto field : {&Joint::x, &Joint::y, &Joint::sx, &Joint::sy, &Joint::stretch}) {
      joints[i].*field += (target[i].*field - joints[i].*field) * share;
    }
    // Of the turns that arrive there, the one nearest the way it set out.
    const double turn = target[i].turn - joints[i].turn, way = turns ? (*turns)[i] : 0;
    // If the way was planned as 200 and the ends are now 190 apart, the remainder is -10 and the
    // joint heads for 190. With a way of 0 it would head for -170, the other way round.
    joints[i].turn += (way + std::remainder(turn - way, 360)) * share;
    if (share >= 0.5) joints[i].flip = target[i].flip;
  }
}

std::size_t Motion::sample(int clock, Joints& joints) const {
  // The remainder of a negative clock is negative, hence the second one: -2 in a cycle of 12
  // becomes 10, and so frame 11, as keys count from 1.
  const auto moment = keys.at((clock % frames + frames) % frames + 1);
  joints = poses[moment.from.value].joints;
  const Pose& to = poses[moment.to.value];
  if (moment.blend != 0) blendInto(joints, to.joints, moment.blend, to.turns.empty() ? nullptr : &to.turns);
  return moment.blend < 0.5 ? moment.from.value : moment.to.value;
}

void checkTurns(const Rig& rig, const Joints& from, const Joints& to, const Bones& writes, const Bones& spins,
                const Node& key) {
  for (std::size_t i = 0; i < from.size(); ++i) {
    const bool marked = among(spins, i);
    // A marked bone is checked even when its angle was not written here or came from a reach.
    if (!marked && (!among(writes, i) || from[i].reached || to[i].reached)) continue;
    const double turn = to[i].turn - from[i].turn;
    const std::string& bone = rig.bones[i].name;
    const std::string by = std::to_string(std::lround(turn));
    if (!marked && std::abs(turn) > 180)
      key.fail("as written, '" + bone + "' turns by " + by +
               " degrees here, and so goes the short way round: " +
               "write its angle nearer the one before, or mark a real spin with 'spin: " + bone + "'");
    if (marked && std::abs(turn) <= 180)
      key.fail("'spin' names '" + bone + "', which turns by only " + by + " degrees here");
  }
}

Bones readSpins(const Node& key, const Rig& rig) {
  Bones spins;
  if (const Node* named = key.find("spin")) {
    for (const Node& bone : named->oneOrMany()) spins.push_back(rig.bone(bone));
  }
  return spins;
}

int Rig::bone(std::string_view boneName, const Node& where) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  if (found == bones.end())
    where.fail("the puppet '" + name + "' has no bone '" + std::string(boneName) + "'");
  return static_cast<int>(found - bones.begin());
}

// A bone counts as under itself. Parents have lower indices than their children, so the climb can
// stop as soon as it is at or past the ancestor.
bool Rig::isUnder(int bone, int ancestor) const {
  while (bone > ancestor) bone = bones[bone].parent;
  return bone == ancestor;
}

int Rig::heldBone(const Node& name) const {
  const int found = bone(name);
  for (const View& view : views) {
    if (std::ranges::find(view.layers, found, &Layer::bone) == view.layers.end())
      name.fail("the puppet '" + this->name + "' draws nothing on '" + name.text() + "' in its view '" +
                view.name + "'");
  }
  return found;
}

void Rig::solve(const Joints& joints, std::size_t view, std::vector<Frame>& frames) const {
  frames.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    const Joint& joint = joints[i];
    const Frame parent = bone.parent < 0 ? Frame{} : frames[bone.parent];
    const Point rest = views[view].at[i];
    // A stretched parent pushes its children further along y without scaling them: 40 at a stretch
    // of 1.25 becomes 50.
    const Point at{rest.x + joint.x * bone.travel, rest.y * parent.stretch + joint.y * bone.travel};
    // Takes back what the parents have turned: with 30 from them and 10 of its own, the bone turns
    // by -20 and ends up at 10.
    const double turn = bone.upright ? joint.turn - parent.turn : joint.turn;
    frames[i] = {
        parent.matrix * Matrix::placement(at, turn, joint.sx * (joint.flip ? -bone.scale : bone.scale),
                                          joint.sy * bone.scale),
        joint.stretch * bone.stretch, parent.turn + turn};
  }
}

}  // namespace rt
