#include "runtime/display/ClipClass.h"

namespace vorlo {
namespace {

/// The hero on his back on the rink. His friends give up on him when his stars have gone round three times.
class FallenHero final : public rt::Clip {
 public:
  explicit FallenHero(const rt::ClipData& data) : Clip(data) {
    callsOwner("call_FailAction1");
    answer("resetPasses", [this] { passes_ = 0; });
    answer("countPass", [this] {
      if (++passes_ == 3) callOwner("call_FailAction1");
    });
  }

 private:
  int passes_ = 0;
};

const auto registered = rt::ClipClass::of<FallenHero>("FallenHero");

}  // namespace
}  // namespace vorlo
