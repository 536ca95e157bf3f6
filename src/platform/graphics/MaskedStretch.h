#pragma once

#include <span>

#include "runtime/draw/Picture.h"

namespace platform {

using Commands = std::span<const rt::DrawCommand>;

/// The commands from a `BeginMask` to its `EndMasked`.
struct MaskedStretch {
  /// `commands` begins with the `BeginMask`.
  explicit MaskedStretch(Commands commands);

  /// With its three markers.
  std::size_t size() const { return mask.size() + content.size() + 3; }
  /// The box around the mask, outside which nothing shows.
  rt::Rect reach(const rt::Matrix& view) const;

  Commands mask;
  Commands content;
};

}  // namespace platform
