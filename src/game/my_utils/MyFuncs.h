#pragma once

#include "runtime/core/Strings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

namespace vorlo::MyFuncs {

/// Whether the point lies in the clip's box as `space` sees it, cut to whole numbers, edges included.
bool hitTestMCPoint(const rt::DisplayObject& space, const rt::DisplayObject& clip, int x, int y);
/// A picture of that area of the clip's own coordinates, on black unless `transparent`.
rt::BitmapData movieClipToBitmapData(const rt::DisplayObject& clip, double x, double y, double width,
                                     double height, double scale, bool transparent = false);
/// From -1 (black) through 0 (unchanged) to 1 (white).
rt::ColorTransform getLightness(double amount);
/// Stops every clip inside it, but not itself.
void childStop(rt::Container& clip);

using rt::replaceAll;

}  // namespace vorlo::MyFuncs
