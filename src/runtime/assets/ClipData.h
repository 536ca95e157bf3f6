#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/assets/AssetError.h"
#include "runtime/draw/TextLayout.h"

namespace rt {

struct ClipData;
struct Performance;

struct Placement {
  Point position, pivot;
  double rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
  ColorTransform color;

  bool operator==(const Placement&) const = default;
};

struct Touches {
  bool self = true;
  bool children = true;
};

/// A value for each frame of a part's span, worked out on loading; just one when it never changes.
template <class Value>
struct PerFrame {
  std::vector<Value> values;

  const Value& operator[](int offset) const { return values[values.size() == 1 ? 0 : offset]; }
};

struct Cue {
  enum class Verb { Stop, Play, Show, Hide, Remove, Touch, Area, Sound, Call, Ask };

  Verb verb = Verb::Stop;
  std::string target;    ///< a path; empty for the clip itself
  std::string argument;  ///< a sound, a callback or a touch area
  int frame = 0;         ///< where `Stop`, `Play` and a yes to `Ask` jump; 0 for nowhere
  Touches touches;
  SourceLine where;
};

struct ShapePart {
  PerFrame<PicturePtr> pictures;
  bool inked = true;
};

struct ClipPart {
  enum class Playhead { Own, Parents, Still };

  const ClipData* data = nullptr;
  Playhead playhead = Playhead::Own;
  int startFrame = 1;
};

struct PuppetPart {
  std::shared_ptr<const Performance> performance;
};

struct TextPart {
  TextStyle style;
  std::string text;
  TextLayout layout;
};

struct PartData {
  std::string name;
  int first = 1, last = 1;
  std::variant<ShapePart, ClipPart, PuppetPart, TextPart> content;
  PerFrame<Placement> placements;
  bool hidden = false;
  std::optional<Touches> touches;
  std::optional<std::size_t> mask;     ///< a sibling
  std::optional<std::size_t> carrier;  ///< the sibling puppet it rides on
  int carrierBone = 0;
  /// A bone of the carrier, among whose pieces it is drawn: just beneath that bone's, or just over them.
  int heldBy = -1;
  bool heldOver = false;

  bool spans(int frame) const { return first <= frame && frame <= last; }
  /// The timeline of a part that has one.
  const ClipData* clip() const {
    const auto* part = std::get_if<ClipPart>(&content);
    return part ? part->data : nullptr;
  }
};

/// A timeline as its file gives it, with every name resolved and every tween worked out.
struct ClipData {
  /// What a library bitmap shows of frame 1.
  struct Window {
    Rect area;
    double zoom = 1;
  };

  std::string name;
  SourceLine where;
  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  std::vector<PartData> parts;
  std::map<int, std::vector<Cue>> cues;
  Touches touches;
  std::string className;
  std::optional<Window> window;
  std::vector<std::unique_ptr<const ClipData>> writtenInPlace;
  /// What holds it and all that it points into. A clip made from it keeps that alive.
  std::weak_ptr<const void> keeper;
};

}  // namespace rt
