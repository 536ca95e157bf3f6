#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/Signal.h"

namespace rt {

struct Image;

struct Bytes {
  std::string data;

  bool operator==(const Bytes&) const = default;
};

/// An argument or an answer of a native function. The first alternative is "nothing".
using NativeValue = std::variant<std::monostate, bool, int, double, std::string, Bytes>;
using NativeArguments = std::vector<NativeValue>;

/// Native code of somebody else's, such as an ad network's SDK.
class Extension {
 public:
  virtual ~Extension() = default;

  /// Answers at once. Throws std::runtime_error when the native side fails.
  virtual NativeValue call(std::string_view function, const NativeArguments& arguments) = 0;
  /// A code text and a level text. Comes between frames, never from inside `call`.
  Signal<const std::string&, const std::string&> status;
};

/// The way to the native extensions.
class Bridge {
 public:
  virtual ~Bridge() = default;

  /// Null when this build has no extension of that id.
  virtual Extension* find(std::string_view id) = 0;
  /// Pictures cross the bridge as PNG files.
  virtual Bytes encodePng(const Image& image) const = 0;
};

}  // namespace rt
