#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/host/Bridge.h"

namespace vorlo {

/// The game's end of one native extension. Without the extension, every call answers nothing.
class Binding {
 public:
  using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

  explicit Binding(std::string_view extensionId, StatusHandler onStatus = {});

  rt::NativeValue call(std::string_view function, const rt::NativeArguments& arguments = {}) const;
  /// The answer as a truth value: nothing, 0 and "" are false.
  bool ask(std::string_view function, const rt::NativeArguments& arguments = {}) const;

  /// Logs a status event and calls the listener whose number is the member "what" of its level text.
  static void dispatch(const std::string& sender, const std::string& code, const std::string& level,
                       std::span<const std::function<void()>> listeners);

 private:
  rt::Extension* extension_;
  rt::Subscription status_;
};

}  // namespace vorlo
