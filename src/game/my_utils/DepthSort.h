#pragma once

#include <vector>

#include "runtime/display/Container.h"

namespace vorlo::DepthSort {

/// Restacks these children of `parent` among the places they hold, the lowest on the screen in front.
/// Those of equal y keep their order, and no other child moves.
void sortY(std::vector<rt::DisplayObject*> elements, rt::Container& parent);

}  // namespace vorlo::DepthSort
