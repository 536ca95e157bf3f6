#pragma once

#include <memory>
#include <vector>

#include "runtime/assets/ClipData.h"
#include "runtime/assets/Node.h"

namespace rt {

class Library;

/// Frames, both ends included.
struct Span {
  int first = 1, last = 1;
};

/// Reads "7", "5-20", "5-" or a label, which reaches to the next. Fails outside `within`.
Span readSpan(const Node& node, const ClipData& clip, Span within);

/// The keys of a part in order of time, beginning with the part's own values.
struct Keys {
  struct Key {
    Span span;
    const Node* values;
  };

  Keys(const Node& part, const ClipData& clip, Span span);

  Span span;
  std::vector<Key> keys;
};

PerFrame<Placement> bakePlacements(const Keys& keys, Library& library);
std::shared_ptr<const Performance> bakePerformance(const Keys& keys, Library& library);

}  // namespace rt
