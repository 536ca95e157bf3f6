#pragma once

#include <string_view>

#include "runtime/core/Signal.h"

namespace rt {

/// The debug log. Lines go nowhere unless somebody listens.
inline Signal<std::string_view> logged;

inline void log(std::string_view line) { logged.emit(line); }

}  // namespace rt
