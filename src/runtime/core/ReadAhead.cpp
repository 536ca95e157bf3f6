/*
 * Prefetches the noted memory one cache line at a time.
 */
#include "runtime/core/ReadAhead.h"

#include <cstdint>

namespace rt {

void ReadAhead::fetch() const {
  constexpr std::uintptr_t kLine = 64;
  for (const auto& [at, bytes] : places_) {
    const auto begin = reinterpret_cast<std::uintptr_t>(at);
    // Starts at the line's beginning, so that 8 bytes at address 60 fetch both lines, 0 and 64.
    for (std::uintptr_t line = begin & ~(kLine - 1); line < begin + bytes; line += kLine)
      __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

}  // namespace rt
