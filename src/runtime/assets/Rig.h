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
};
using Joints = std::vector<Joint>;

/// Moves `joints` that share of the way to `target`.
void blendInto(Joints& joints, const Joints& target, double share);

struct Pose {
  Joints joints;
  std::size_t view = 0;
  std::string face;
  Wardrobe wear;
  std::vector<int> front, behind;  ///< bones whose layers are drawn last, and first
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

Rig readRig(const std::string& name, const Node& definition, Library& library);
/// The name of a pose or a cycle, or one written in place.
MotionPtr readMotion(const Node& node, const Rig& rig);
/// Fails at a slot that the rig lacks.
void readWear(const Node& node, const Rig& rig, Wardrobe& wardrobe);
/// Fails when the rig has no such face.
std::string readFace(const Node& node, const Rig& rig);

}  // namespace rt
