/*
 * Turns the YAML of poses and cycles into motions whose joints and turns are ready to sample. A
 * name is looked up among the finished motions before its definition is read, and a definition can
 * lead back to further names, so reading is recursive. Changes are applied to a copy of the motion
 * they are like, bone by bone, with the limbs that reach for a point solved last. Whenever the
 * poses of a motion have been set, the turns between them are worked out anew.
 */
#include "runtime/assets/PoseReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace rt {
namespace {

/// The keys of a pose, or of a cycle's key, that name no bone.
constexpr std::array<std::string_view, 8> kNotBones = {"like",  "view",   "face", "wear",
                                                       "front", "behind", "ease", "spin"};

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

/// The angle of a triangle between the sides a and b.
double angleBetween(double a, double b, double opposite) {
  // The law of cosines: sides 3 and 4 with 5 opposite give 90. The clamp keeps acos from returning
  // NaN when rounding takes a straight limb just past -1. Neither a nor b may be 0.
  return degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0, 1.0)));
}

/// Fixes the way to each key of a cycle, round to its first again, which the track holds once more after the
/// last frame.
void planCycle(Motion& cycle) {
  // In a cycle of 12 frames with keys on 1 and 7, the track holds 1, 7 and 13. The second pose
  // gets the turns from 1 to 7, and the first those from 7 to 13. A single pose has one key and
  // gets none.
  const auto& frames = cycle.keys.keys();
  for (auto from = frames.begin(), to = std::next(from); to != frames.end(); ++from, ++to) {
    Pose& arriving = cycle.poses[to->second.value];
    arriving.turns = turnsBetween(cycle.poses[from->second.value].joints, arriving.joints, arriving.spins);
  }
}

}  // namespace

MotionPtr PoseReader::motion(const Node& node) {
  if (node.isScalar()) return named(node);
  const Node* like = node.find("like");
  Motion changed = like ? *named(*like) : Motion{1, {rest()}};
  // Changes go to every pose, so a cycle made from another keeps its timing; the turns must be
  // planned again after that, as the angles may differ.
  for (Pose& pose : changed.poses) apply(node, pose);
  planCycle(changed);
  return std::make_shared<const Motion>(std::move(changed));
}

MotionPtr PoseReader::named(const Node& name) {
  if (const auto known = rig_.motions.find(name.text()); known != rig_.motions.end()) return known->second;
  if (const auto known = read_.find(name.text()); known != read_.end()) return known->second;
  // Names are never taken out of this set, but a finished one is answered from read_ above.
  // Getting here twice means that the definition is still being read.
  if (!reading_.insert(name.text()).second) name.fail("the pose '" + name.text() + "' is made from itself");

  const auto definition = [&](std::string_view section) {
    const Node* all = rig_.source.find(section);
    return all ? all->find(name.text()) : nullptr;
  };
  const Node* asPose = definition("poses");
  const Node* asCycle = definition("cycles");
  if (asPose && asCycle) asCycle->fail("'" + name.text() + "' is both a pose and a cycle");
  if (!asPose && !asCycle) name.fail("the puppet '" + rig_.name + "' has no pose '" + name.text() + "'");
  const bool keyed = asCycle && asCycle->isMap() && !asCycle->find("like");
  // The right side of an assignment is evaluated first, so read_ has no empty entry for this name
  // while its definition is being read, and one that leads back to itself reaches the check above.
  return read_[name.text()] = keyed ? cycle(*asCycle) : motion(asPose ? *asPose : *asCycle);
}

MotionPtr PoseReader::cycle(const Node& node) {
  node.allowOnly("frames keys ease");
  Motion result{node.at("frames").integer()};
  const Ease usual = readEase(node, Ease::Smooth);
  std::vector<const Node*> keys;
  for (const auto& [frame, value] : node.at("keys").entries()) {
    if (result.poses.empty() && frame.integer() != 1) frame.fail("a cycle's first key is frame 1");
    if (frame.integer() < 1 || frame.integer() > result.frames) frame.fail("the key lies outside the cycle");
    const Ease ease = value.isMap() ? readEase(value, usual) : usual;
    // The size is the index of the pose that the next statement adds, so the two must stay in this
    // order.
    result.keys.set(frame.integer(), {result.poses.size(), ease});
    // Without 'ease' and 'spin', which apply() would take for bones. Of a cycle named here, its
    // first pose alone is used.
    Pose& pose = result.poses.emplace_back(
        motion(value.isMap() ? value.without("ease").without("spin") : value)->poses.front());
    if (value.isMap()) pose.spins = readSpins(value, rig_);
    keys.push_back(&value);
  }
  if (result.poses.empty()) node.fail("the cycle has no keys");
  // Closes the loop, on frame 13 for a cycle of 12. The copy brings the first key's ease along,
  // which therefore shapes the way back to the start.
  result.keys.set(result.frames + 1, result.keys.keys().at(1));
  checkCycle(result, keys);
  planCycle(result);
  return std::make_shared<const Motion>(std::move(result));
}

void PoseReader::apply(const Node& changes, Pose& pose) const {
  // Put off until all entries are read, since a view or a parent's angle may be written further
  // down. The map goes by bone index, so parents reach before their children.
  std::map<int, const Node*> reaches;
  for (const auto& [key, value] : changes.entries()) {
    const std::string& name = key.text();
    if (name == "like") continue;
    if (name == "view") {
      const auto view = std::ranges::find(rig_.views, value.text(), &Rig::View::name);
      if (view == rig_.views.end()) value.fail("the puppet has no view '" + value.text() + "'");
      pose.view = static_cast<std::size_t>(view - rig_.views.begin());
    } else if (name == "face") {
      pose.face = readFace(value, rig_);
    } else if (name == "wear") {
      readWear(value, rig_, pose.wear);
    } else if (name == "front" || name == "behind") {
      auto& bones = name == "front" ? pose.front : pose.behind;
      bones.clear();
      for (const Node& bone : value.oneOrMany()) bones.push_back(rig_.bone(bone));
    } else {
      setBone(rig_.bone(key), value, pose);
      if (value.isMap() && value.find("reach")) reaches[rig_.bone(key)] = &value;
    }
  }
  // Last, when the bones that carry each limb are where they will be.
  for (const auto& [bone, value] : reaches) reach(bone, *value, pose);
}

void PoseReader::setBone(int bone, const Node& value, Pose& pose) const {
  const Node* turns = &value;
  if (value.isMap()) {
    value.allowOnly("turn x y sx sy scale stretch flip reach bend");
    Joint& joint = pose.joints[bone];
    joint.x = value.number("x", joint.x);
    joint.y = value.number("y", joint.y);
    // 'scale' stands in for whichever of the two is not given: scale 2 with sx 1 gives sx 1 and sy
    // 2.
    joint.sx = value.number("sx", value.number("scale", joint.sx));
    joint.sy = value.number("sy", value.number("scale", joint.sy));
    joint.stretch = value.number("stretch", joint.stretch);
    joint.flip = value.flag("flip", joint.flip);
    turns = value.find("turn");
  }
  if (!turns) return;
  eachTurn(bone, *turns, [&](int turned, const Node& turn) {
    pose.joints[turned].turn = turn.number();
    pose.joints[turned].reached = false;
  });
}

// A list such as [30, -20] turns the bone by 30 and its first child by -20. A list longer than the
// chain fails at the first angle left over.
void PoseReader::eachTurn(int bone, const Node& turns,
                          const std::function<void(int, const Node&)>& use) const {
  bool first = true;
  for (const Node& turn : turns.oneOrMany()) {
    if (!std::exchange(first, false)) bone = firstChild(bone, turn);
    use(bone, turn);
  }
}

Bones PoseReader::turnedBy(const Node& changes) const {
  Bones turned;
  if (!changes.isMap()) return turned;
  for (const auto& [key, value] : changes.entries()) {
    if (std::ranges::find(kNotBones, key.text()) != kNotBones.end()) continue;
    const Node* turns = value.isMap() ? value.find("turn") : &value;
    if (turns) eachTurn(rig_.bone(key), *turns, [&](int bone, const Node&) { turned.push_back(bone); });
  }
  return turned;
}

void PoseReader::reach(int upper, const Node& value, Pose& pose) const {
  const int lower = firstChild(upper, value), end = firstChild(lower, value);
  const std::vector<Point>& at = rig_.views[pose.view].at;
  const double upperWas = pose.joints[upper].turn, lowerWas = pose.joints[lower].turn;

  // With its own turn at 0, the upper bone's frame gives the target as seen from its joint, before
  // any turning. The old angles are saved above for choosing the nearest new ones.
  pose.joints[upper].turn = 0;
  std::vector<Rig::Frame> frames;
  rig_.solve(pose.joints, pose.view, frames);
  const Point target = frames[upper].matrix.inverted().map(value.at("reach").point());

  double upperLength = at[lower].y * rig_.bones[upper].stretch,
         lowerLength = at[end].y * rig_.bones[lower].stretch;
  // At least 1, so that a target on the joint itself does not lead to a division by 0. Two lengths
  // of 40 and a distance of 100 give a stretch of 1.25, which makes the limb just long enough and
  // straight.
  const double distance = std::max(std::hypot(target.x, target.y), 1.0);
  const double stretch = std::max(value.number("stretch", 1), distance / (upperLength + lowerLength));
  upperLength *= stretch;
  lowerLength *= stretch;

  // Left alone, an elbow or a knee points away from the middle of the body.
  const double side = (at[upper].x > 0 ? -1 : 1) * value.number("bend", 1);
  // Of the angles that put it there, the ones nearest the pose it changes, so that a tween from that pose
  // does not swing the limb round.
  const auto nearest = [](double angle, double to) { return to + std::remainder(angle - to, 360); };
  // Bones point along y, so a target straight down that axis needs no turn. With both lengths 50
  // and a distance of 70.7, the upper bone turns 45 to one side of the target and the lower one 90
  // back. If the upper angle was 350 and 5 comes out, nearest makes it 365.
  pose.joints[upper].turn = nearest(
      degrees(std::atan2(-target.x, target.y)) + side * angleBetween(upperLength, distance, lowerLength),
      upperWas);
  pose.joints[lower].turn =
      nearest(-side * (180 - angleBetween(upperLength, lowerLength, distance)), lowerWas);
  pose.joints[upper].stretch = pose.joints[lower].stretch = stretch;
  pose.joints[upper].reached = pose.joints[lower].reached = true;
}

void PoseReader::checkCycle(const Motion& cycle, const std::vector<const Node*>& keys) const {
  // Round to its first key again, which the track holds once more after the last frame.
  const auto& frames = cycle.keys.keys();
  for (auto from = frames.begin(), to = std::next(from); to != frames.end(); ++from, ++to) {
    const Pose& arriving = cycle.poses[to->second.value];
    // The last step arrives on the first pose again, so a wrong turn on the way back is reported
    // at the first key.
    const Node& key = *keys[to->second.value];
    checkTurns(rig_, cycle.poses[from->second.value].joints, arriving.joints, turnedBy(key), arriving.spins,
               key);
  }
}

int PoseReader::firstChild(int bone, const Node& where) const {
  const auto child = std::ranges::find(rig_.bones, bone, &Rig::Bone::parent);
  if (child == rig_.bones.end()) where.fail("nothing hangs on the bone '" + rig_.bones[bone].name + "'");
  return static_cast<int>(child - rig_.bones.begin());
}

}  // namespace rt
