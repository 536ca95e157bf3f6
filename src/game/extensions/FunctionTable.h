#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vorlo {

/// Keeps callbacks under names, since only a text can cross the bridge.
class FunctionTable {
 public:
  /// The name that `f` is kept under: `name` for a single instance, else a running number. Nothing for no
  /// `f`.
  std::optional<std::string> functionToString(std::string name, std::function<void()> f,
                                              bool singleInstance) {
    if (!f) return {};
    if (!singleInstance) name = std::to_string(nextNumber_++);
    functions_[name] = std::move(f);
    return name;
  }

 private:
  std::map<std::string, std::function<void()>> functions_;
  int nextNumber_ = 0;
};

}  // namespace vorlo
