#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"

namespace rt {

/// Lets a clip file say `class: Name`, so that its parent's timeline makes it as that C++ class.
/// Define one beside the class, whose constructor takes the `const ClipData&` and hands it to `Clip`:
///
///     const auto registered = rt::ClipClass::of<SushiLane>("SushiLane");
class ClipClass {
 public:
  template <class T>
  static ClipClass of(std::string name) {
    return ClipClass(std::move(name), [](const ClipData& data) { return std::make_shared<T>(data); });
  }

  /// Throws AssetError when the clip names a class that nobody has registered.
  static std::shared_ptr<Clip> construct(const ClipData& data);

 private:
  using Factory = std::function<std::shared_ptr<Clip>(const ClipData&)>;

  ClipClass(std::string name, Factory factory);
  static std::map<std::string, Factory>& factories();
};

}  // namespace rt
