#pragma once

#include "runtime/assets/Library.h"
#include "runtime/host/Rasteriser.h"

namespace harness {

// What is slow to make, and so is made when first needed and then serves every run in the process.

rt::Library& sharedLibrary();
/// The `visible` part of the stage as the game's own renderer draws it, a pixel to the unit.
rt::Image render(const rt::DrawList& list, const rt::Rect& visible);

}  // namespace harness
