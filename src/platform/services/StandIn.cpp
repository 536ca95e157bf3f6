/*
 * Handles a call in a fixed order: listeners hear of it, a function listed as failing throws, a
 * fixed answer is looked up, and only then does `perform` decide.
 */
#include "platform/services/StandIn.h"

#include <stdexcept>

#include "runtime/Runtime.h"

namespace platform {

rt::NativeValue StandIn::call(std::string_view function, const rt::NativeArguments& arguments) {
  const Call call{std::string(function), arguments};
  called.emit(call);
  if (failing.contains(function)) throw std::runtime_error(call.function + " failed");
  // The narrower key goes first: for `f` called with "x", an answer under "f x" wins over one
  // under "f".
  for (const std::string& key : {call.function + " " + textArgument(call, 0), call.function}) {
    if (answers.contains(key)) return answers.at(key);
  }
  return perform(call);
}

void StandIn::send(std::string code, std::string level) {
  // Posted rather than emitted here, so that the caller has its return value before the status
  // arrives.
  rt::Runtime::current().timers().post(
      0, [this, code = std::move(code), level = std::move(level)] { status.emit(code, level); });
}

std::string textArgument(const StandIn::Call& call, std::size_t index) {
  const auto* text =
      index < call.arguments.size() ? std::get_if<std::string>(&call.arguments[index]) : nullptr;
  return text ? *text : "";
}

}  // namespace platform
