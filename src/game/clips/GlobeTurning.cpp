#include <array>
#include <string>
#include <string_view>

#include "game/clips/GlobeRiders.h"
#include "runtime/display/ClipClass.h"

namespace vorlo {
namespace {

/// The park's globe at one of its speeds, with two clips for each rider, one for each half of the turn.
/// Akira always rides; the others only while the owner's flags say so, read at the moment they are seated
/// or handed from one clip to the other.
class GlobeTurning final : public rt::Clip {
 public:
  explicit GlobeTurning(const rt::ClipData& data) : Clip(data) {
    answer("halt", [this] {
      for (const Rider& rider : kRiders) {
        part(rider.clip(1)).gotoAndStop(1);
        part(rider.clip(2)).gotoAndStop(1);
      }
    });
    // Each rider aboard on both halves at once: the quick turns.
    answer("seatAll", [this] {
      for (const Rider& rider : kRiders) {
        for (const int half : {1, 2}) {
          rt::Clip& clip = part(rider.clip(half));
          clip.setVisible(aboard(rider));
          clip.gotoAndPlay(1);
        }
      }
    });
    for (const Rider& rider : kRiders) {
      for (const int half : {1, 2}) {
        answer("pass_" + rider.clip(half), [this, rider, half] { handTo(rider, half); });
      }
    }
  }

 private:
  struct Rider {
    std::string_view name;
    bool GlobeRiders::*flag;  ///< none for Akira

    std::string clip(int half) const { return std::string(name) + std::to_string(half); }
  };

  static constexpr std::array<Rider, 4> kRiders{{{"akira", nullptr},
                                                 {"sh", &GlobeRiders::shTobinoriFlg},
                                                 {"yuto", &GlobeRiders::yutoTobinoriFlg},
                                                 {"otouto", &GlobeRiders::otoutoTobinoriFlg}}};

  /// The rider goes on in the clip of that half, from its start, and the other one stops.
  void handTo(const Rider& rider, int half) {
    rt::Clip& other = part(rider.clip(3 - half));
    other.hide();
    other.gotoAndStop(1);
    rt::Clip& clip = part(rider.clip(half));
    clip.setVisible(aboard(rider));
    clip.gotoAndPlay(1);
  }

  bool aboard(const Rider& rider) const {
    if (rider.flag == nullptr) return true;
    const GlobeRiders* owner = findOwner();
    return owner != nullptr && owner->*rider.flag;
  }

  const GlobeRiders* findOwner() const {
    for (const rt::Container* up = parent(); up != nullptr; up = up->parent()) {
      if (const auto* owner = dynamic_cast<const GlobeRiders*>(up)) return owner;
    }
    return nullptr;
  }
};

const auto registered = rt::ClipClass::of<GlobeTurning>("GlobeTurning");

}  // namespace
}  // namespace vorlo
