#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"

namespace rt {
class DisplayObject;
}

namespace vorlo::MyUtil {

/// From `min` to `max`, both included.
int xGetRandom(int min, int max);
/// Whole seconds since 1970.
int nowSec();
/// Without the spaces and line breaks at either end. Tabs stay.
std::string trim(std::string_view text);
/// Opens a link in the browser or in the app that owns its scheme. Local files are refused; nothing is
/// reported.
void webOpen(const std::string& link);
/// 1200000 gives "1,200,000".
std::string numberFormat(double number);
/// Where its origin lies on the stage.
rt::Point getGlobalPoint(const rt::DisplayObject& object);

}  // namespace vorlo::MyUtil
