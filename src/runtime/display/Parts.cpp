/*
 * Builds the live object for each part of a clip's data and lists ahead the pictures that those
 * parts can show. Both jobs visit the variant in `part.content`: `Construct` picks the kind of
 * object, `ListPictures` gathers picture uses. `constructPart` then sets what every kind shares,
 * and `listPictures` goes down through nested clips, multiplying the scale on the way.
 */
#include "runtime/display/Parts.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "runtime/Runtime.h"
#include "runtime/assets/Performance.h"
#include "runtime/display/ClipClass.h"
#include "runtime/display/Puppet.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace rt {
namespace {

struct Construct {
  using Object = std::shared_ptr<DisplayObject>;

  Object operator()(const ShapePart& part) const {
    // Begins on the picture of the part's first frame; `Shape::follow` swaps it as the parent's
    // timeline moves on.
    return std::make_shared<Shape>(part.pictures[0], part.inked);
  }
  Object operator()(const TextPart& part) const { return std::make_shared<TextField>(part); }
  Object operator()(const PuppetPart& part) const { return std::make_shared<Puppet>(*part.performance); }
  Object operator()(const ClipPart& part) const {
    if (part.playhead == ClipPart::Playhead::Still) {
      // Has to stay in scope until the return, so that it spans the construction, the move to the
      // start frame and the stop.
      const Rehearsal rehearsal;
      auto still = std::make_shared<Clip>(*part.data);
      still->rehearseTo(part.startFrame);
      still->stopTree();
      return still;
    }
    auto clip = ClipClass::construct(*part.data);
    if (part.playhead == ClipPart::Playhead::Parents) clip->stop();
    if (part.startFrame > 1) {
      clip->rehearseTo(part.startFrame);
      clip->play();
    }
    return clip;
  }
};

struct ListPictures {
  std::vector<PictureUse>& uses;
  double scale;

  void operator()(const ClipPart& part) const { listPictures(*part.data, uses, scale); }
  void operator()(const TextPart& part) const {
    for (const TextLayout::Run& run : part.layout.runs) uses.push_back({run.picture, scale});
  }
  void operator()(const ShapePart& part) const {
    // The list holds a picture for each frame, often the same one again, so the set keeps one use
    // of each. A part without ink draws nothing and needs none.
    if (part.inked)
      add(std::set<PicturePtr>(part.pictures.values.begin(), part.pictures.values.end()), false);
  }
  void operator()(const PuppetPart& part) const { add(part.performance->pictures, true); }

  void add(const auto& pictures, bool turns) const {
    for (const PicturePtr& picture : pictures) uses.push_back({picture, scale, turns});
  }
};

/// The size at which it is seen longest: an overshoot or a squash is over before anyone sees a blur.
double usualScale(const PartData& part) {
  std::vector<double> scales;
  for (const Placement& placement : part.placements.values) {
    scales.push_back(std::max(std::abs(placement.scaleX), std::abs(placement.scaleY)));
  }
  std::ranges::sort(scales);
  // The median, but at least 1 if the part ever reaches full size. Scales 0.3, 0.4 and 1.5 give
  // max(0.4, 1) = 1; scales 2, 2 and 3 give 2. There must be at least one placement.
  return std::max(scales[scales.size() / 2], std::min(scales.back(), 1.0));
}

}  // namespace

std::shared_ptr<DisplayObject> constructPart(const PartData& part) {
  const auto object = std::visit(Construct{}, part.content);
  object->setName(part.name);
  if (part.hidden) object->hide();
  // Has to come before the block on `touches`, which may switch an unnamed part on again.
  if (part.name.empty()) object->setTouchable(false);
  if (part.touches) {
    object->setTouchable(part.touches->self);
    if (Clip* clip = object->asClip()) clip->setChildrenTouchable(part.touches->children);
  }
  return object;
}

void listPictures(const ClipData& clip, std::vector<PictureUse>& uses, double scale,
                  std::string_view except) {
  for (const PartData& part : clip.parts) {
    if (!except.empty() && part.name == except) continue;
    // A part that rides on a carrier is scaled by it as well: at `scale` 2, a carrier of 0.5 and a
    // part of 1 list the pictures at 1.
    const double carried = part.carrier ? usualScale(clip.parts[*part.carrier]) : 1;
    std::visit(ListPictures{uses, scale * carried * usualScale(part)}, part.content);
  }
}

}  // namespace rt
