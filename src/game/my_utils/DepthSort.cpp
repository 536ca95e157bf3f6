/*
 * Sorts the elements twice, by child index to learn which slots they occupy and then by y to
 * decide who gets which slot, and swaps the misplaced ones.
 */
#include "game/my_utils/DepthSort.h"

#include <algorithm>

namespace vorlo::DepthSort {

void sortY(std::vector<rt::DisplayObject*> elements, rt::Container& parent) {
  const auto indexOf = [&](const rt::DisplayObject* element) { return parent.childIndex(*element); };
  // This order is also the tie-break: the stable sort below keeps it for equal y.
  std::ranges::sort(elements, {}, indexOf);
  std::vector<int> slots(elements.size());
  std::ranges::transform(elements, slots.begin(), indexOf);
  std::ranges::stable_sort(elements, {}, &rt::DisplayObject::y);

  for (std::size_t rank = 0; rank < elements.size(); ++rank) {
    // Looked up afresh, since an earlier swap may have moved this element.
    const int from = indexOf(elements[rank]);
    if (from == slots[rank]) continue;
    // The two change places, so that the children between them end where they were.
    rt::DisplayObject& displaced = *parent.children()[slots[rank]];
    parent.setChildIndex(*elements[rank], slots[rank]);
    parent.setChildIndex(displaced, from);
  }
}

}  // namespace vorlo::DepthSort
