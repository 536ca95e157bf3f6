#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/host/Bridge.h"

namespace platform {

/// Takes the place of a phone's SDK. As it is, it answers nothing to everything; tests script the rest.
class StandIn : public rt::Extension {
 public:
  struct Call {
    std::string function;
    rt::NativeArguments arguments;
  };

  rt::NativeValue call(std::string_view function, const rt::NativeArguments& arguments) final;
  /// Sends a status event at the runtime's next pump, whatever the frame rate.
  void send(std::string code, std::string level);

  /// Fixed answers, which replace the stand-in's own behaviour. The key is a function's name, or its name, a
  /// space and its first argument.
  std::map<std::string, rt::NativeValue> answers;
  /// The functions that throw.
  std::set<std::string, std::less<>> failing;
  rt::Signal<const Call&> called;

 protected:
  virtual rt::NativeValue perform(const Call&) { return {}; }
};

/// The call's argument at that place when it is a text, else empty.
std::string textArgument(const StandIn::Call& call, std::size_t index);

}  // namespace platform
