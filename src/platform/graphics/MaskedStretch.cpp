/*
 * Splits a masked stretch into its mask and its content, both views into the caller's commands,
 * which must outlive it.
 */
#include "platform/graphics/MaskedStretch.h"

namespace platform {
namespace {

using Kind = rt::DrawCommand::Kind;

// What comes before the first `marker` that is not inside a nested stretch.
Commands before(Kind marker, Commands commands) {
  std::size_t count = 0;
  for (int depth = 0; count < commands.size(); ++count) {
    const Kind kind = commands[count].kind;
    if (depth == 0 && kind == marker) break;
    // A nested stretch goes one deeper at its start and back at its end.
    depth += (kind == Kind::BeginMask) - (kind == Kind::EndMasked);
  }
  return commands.first(count);
}

}  // namespace

// `mask` must be declared before `content`, whose start depends on it: a mask of 2 commands puts
// the content at index 4, past two markers.
MaskedStretch::MaskedStretch(Commands commands)
    : mask(before(Kind::BeginMasked, commands.subspan(1))),
      content(before(Kind::EndMasked, commands.subspan(mask.size() + 2))) {}

rt::Rect MaskedStretch::reach(const rt::Matrix& view) const {
  rt::Rect box;
  for (const rt::DrawCommand& command : mask) {
    if (command.picture) box = box.united((view * command.paint.matrix).map(command.picture->bounds()));
  }
  return box;
}

}  // namespace platform
