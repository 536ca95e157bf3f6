#include <utility>

#include "runtime/display/ClipClass.h"

namespace vorlo {
namespace {

/// The hairstyle that the barber's customer dreams of. It loops for ever, but reports each opening only once.
class WishBubble final : public rt::Clip {
 public:
  explicit WishBubble(const rt::ClipData& data) : Clip(data) {
    callsOwner("call_endFukidashi");
    answer("beginOpening", [this] { flg = false; });
    answer("endPass", [this] {
      if (!std::exchange(flg, true)) callOwner("call_endFukidashi");
    });
  }

 private:
  bool flg = false;
};

const auto registered = rt::ClipClass::of<WishBubble>("WishBubble");

}  // namespace
}  // namespace vorlo
