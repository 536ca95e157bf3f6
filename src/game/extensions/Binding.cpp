/*
 * Looks a native extension up once, at construction, then carries calls to it and its status
 * events back. A missing extension is logged and leaves an object that can still be called.
 */
#include "game/extensions/Binding.h"

#include "game/extensions/LooseJson.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"

namespace vorlo {

Binding::Binding(std::string_view extensionId, StatusHandler onStatus)
    : extension_(rt::Runtime::current().host().bridge.find(extensionId)) {
  if (!extension_) {
    rt::log("ERROR: no native extension " + std::string(extensionId));
  } else if (onStatus) {
    status_ = extension_->status.listen(std::move(onStatus));
  }
}

rt::NativeValue Binding::call(std::string_view function, const rt::NativeArguments& arguments) const {
  return extension_ ? extension_->call(function, arguments) : rt::NativeValue{};
}

bool Binding::ask(std::string_view function, const rt::NativeArguments& arguments) const {
  // Each type is compared with its own default value, so any text but "" is true, even "false" or
  // "0".
  return std::visit([]<class T>(const T& answer) { return answer != T{}; }, call(function, arguments));
}

void Binding::dispatch(const std::string& sender, const std::string& code, const std::string& level,
                       std::span<const std::function<void()>> listeners) {
  rt::log(sender + " code:" + code + "  level:" + level);
  rt::log(level);
  auto members = readJsonObject(level);
  if (!members) return;
  const int what = looseInt((*members)["what"].text);
  // A number without a place in the list is dropped: with 4 listeners, 0 to 3 pass and 4 does not.
  if (what < 0 || what >= std::ssize(listeners)) return;
  // A copy, since a listener may replace itself.
  if (const auto listener = listeners[what]) listener();
}

}  // namespace vorlo
