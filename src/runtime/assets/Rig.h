#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/Node.h"
#include "runtime/assets/Track.h"
#include "runtime/core/Geometry.h"

namespace rt {

class Library;

/// What is worn in each slot.
using Wardrobe = std::map<std::string, std::string>;

/// How far one bone is from its rest.
struct Joint {
  double turn = 0, x = 0, y = 0, sx = 1, sy = 1, stretch = 1;
  bool flip = false;  ///< switches halfway through a blend, where a negative scale would shrink to nothing
  bool reached =
      false;  ///< its turn was worked out by a `reach`, and so says nothing of which way round to go
};
using Joints = std::vector<Joint>;

/// Indices into a rig's bones.
using Bones = std::vector<int>;

/// For each bone, how far a blend turns it, and which way, as the blend begins: the short way round, or as
/// written when it spins.
using Turns = std::vector<double>;
Turns turnsBetween(const Joints& from, const Joints& to, const Bones& spins);

/// Moves `joints` that share of the way to `target`. Each joint keeps to the way that `turns` gave it, though
/// its ends move, as cycles do; without them, it goes the short way from where it is.
void blendInto(Joints& joints, const Joints& target, double share, const Turns* turns = nullptr);

struct Pose {
  Joints joints;
  std::size_t view = 0;
  std::string face;
  Wardrobe wear;
  std::vector<int> front, behind;  ///< bones whose layers are drawn last, and first
  Bones spins;                     ///< in a cycle, of the way to this pose
  Turns turns;                     ///< in a cycle, of the way to this pose
};

/// A cycle; a single pose is a cycle of one frame.
struct Motion {
  int frames = 1;
  std::vector<Pose> poses;
  Track<std::size_t> keys{1, 0};  ///< into `poses`; the first stands again after the last frame

  /// Sets `joints` for `clock` frames after its start, and answers the nearer pose.
  std::size_t sample(int clock, Joints& joints) const;
};
using MotionPtr = std::shared_ptr<const Motion>;

/// A kind of puppet.
struct Rig {
  struct Bone {
    std::string name;
    int parent = -1;
    double scale = 1;
    double stretch = 1;
    double travel = 1;     ///< multiplies a pose's x and y, so that a tall rig can share a short one's poses
    bool upright = false;  ///< ignores how its parents have turned
  };
  struct Layer {
    int bone = 0;
    std::string pattern;  ///< a drawing's name, with {slot} for what is worn there
    bool flip = false;
  };
  struct View {
    std::string name;
    std::vector<Point> at;  ///< of each bone, on its parent
    std::vector<Layer> layers;
  };
  struct Color {
    std::string drawn, worn;
  };

  /// Where a bone has come to, and how much its own pieces are lengthened.
  struct Frame {
    Matrix matrix;
    double stretch = 1;
    double turn = 0;  ///< its own and all its parents'
  };

  /// Fails at `name` when there is no such bone.
  int bone(const Node& name) const { return bone(name.text(), name); }
  int bone(std::string_view name, const Node& where) const;
  bool isUnder(int bone, int ancestor) const;
  /// A bone that a prop may be drawn beside: it has pieces of its own in every view.
  int heldBone(const Node& name) const;
  void solve(const Joints& joints, std::size_t view, std::vector<Frame>& frames) const;

  std::string name;
  Node source;                       ///< with all that it inherits
  std::vector<std::string> folders;  ///< where its drawings may be, nearest first
  std::vector<Bone> bones;           ///< parents before children
  std::vector<View> views;
  std::map<std::string, Color> colors;
  Wardrobe wear;
  std::map<std::string, Wardrobe> faces;
  std::map<std::string, Wardrobe> blink;  ///< by slot: what each value turns into
  Joints breath;
  std::map<std::string, MotionPtr> motions;
  MotionPtr defaultMotion;
};

/// Fails at `key` when it `writes` a bone's angle more than half a circle from where the bone was, unless it
/// marks that bone as a spin; or when it marks one that turns less. The angles of a pose taken by name, or
/// worked out by a `reach`, say nothing of which way round to go, and simply go the short way.
void checkTurns(const Rig& rig, const Joints& from, const Joints& to, const Bones& writes, const Bones& spins,
                const Node& key);
/// The bones whose angles a pose written in place gives itself.
Bones turnedBy(const Node& pose, const Rig& rig);
Bones readSpins(const Node& key, const Rig& rig);

Rig readRig(const std::string& name, const Node& definition, Library& library);
/// The name of a pose or a cycle, or one written in place.
MotionPtr readMotion(const Node& node, const Rig& rig);
/// Fails at a slot that the rig lacks.
void readWear(const Node& node, const Rig& rig, Wardrobe& wardrobe);
/// Fails when the rig has no such face.
std::string readFace(const Node& node, const Rig& rig);

}  // namespace rt
