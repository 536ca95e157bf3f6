#pragma once

#include <functional>
#include <set>

#include "runtime/assets/Rig.h"

namespace rt {

/// Reads the poses and cycles of a rig whose bones, views, slots and faces are known.
class PoseReader {
 public:
  explicit PoseReader(const Rig& rig) : rig_(rig) {}

  /// A name, or changes to the pose or cycle that it is `like`.
  MotionPtr motion(const Node& node);
  Pose rest() const { return {Joints(rig_.bones.size())}; }
  void apply(const Node& changes, Pose& pose) const;
  /// The bones whose angles changes written in place give, rather than take from the pose they are like.
  Bones turnedBy(const Node& changes) const;

 private:
  MotionPtr named(const Node& name);
  MotionPtr cycle(const Node& node);
  void setBone(int bone, const Node& value, Pose& pose) const;
  void reach(int bone, const Node& value, Pose& pose) const;
  int firstChild(int bone, const Node& where) const;
  /// For an angle or a list of them: the bone, then its first child and so on.
  void eachTurn(int bone, const Node& turns, const std::function<void(int, const Node&)>& use) const;
  /// `keys` are the cycle's, one for each pose.
  void checkCycle(const Motion& cycle, const std::vector<const Node*>& keys) const;

  const Rig& rig_;
  std::map<std::string, MotionPtr> read_;
  std::set<std::string> reading_;
};

}  // namespace rt
