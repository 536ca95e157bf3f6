#pragma once

#include "runtime/assets/ClipData.h"
#include "runtime/assets/Node.h"

namespace rt {

class Library;

/// Reads a clip, and with it everything that it shows.
ClipData readClip(const std::string& name, const Node& definition, Library& library);

// The readers of a clip's pieces.

/// `clip` has its parts and labels already.
void readCues(const Node& cues, ClipData& clip);
Touches readTouches(std::string_view word, const Node& where);
/// A number within the clip, or one of its labels.
int readFrame(std::string_view text, const ClipData& clip, const Node& where);
TextPart readText(const Node& part, Library& library);
ShapePart readBox(const Node& part, Library& library);

}  // namespace rt
