#pragma once

#include <cstddef>
#include <vector>

namespace rt {

/// The memory that one frame read of the display tree, noted so that the next frame can ask for all of it at
/// once. A frame begins with the caches full of the last drawing, and a walk that follows pointers waits for
/// one line after another; asked for together, the lines arrive side by side.
class ReadAhead {
 public:
  void note(const void* at, std::size_t bytes) { places_.push_back({at, bytes}); }
  template <class Item>
  void noteItems(const std::vector<Item>& items) {
    if (!items.empty()) note(items.data(), items.size() * sizeof(Item));
  }
  void clear() { places_.clear(); }
  /// Asks for every line noted. Only a hint to the processor: a place that has been freed since costs a
  /// wasted fetch and nothing more.
  void fetch() const;

 private:
  struct Place {
    const void* at;
    std::size_t bytes;
  };

  std::vector<Place> places_;
};

}  // namespace rt
