#pragma once

#include <string_view>

#include "runtime/assets/ClipData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

/// The object that shows a part, not yet placed and not yet told that it is built.
std::shared_ptr<DisplayObject> constructPart(const PartData& part);

/// Appends the pictures of every frame of a timeline, but those of the part named `except`.
void listPictures(const ClipData& clip, std::vector<PictureUse>& uses, double scale,
                  std::string_view except = {});

}  // namespace rt
