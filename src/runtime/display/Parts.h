#pragma once

#include "runtime/assets/ClipData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

/// The object that shows a part, not yet placed and not yet told that it is built.
std::shared_ptr<DisplayObject> constructPart(const PartData& part);

/// Appends the pictures of every frame of a timeline.
void listPictures(const ClipData& clip, std::vector<PictureUse>& uses, double scale);

}  // namespace rt
