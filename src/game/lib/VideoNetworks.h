#pragma once

#include <array>
#include <string>
#include <vector>

namespace vorlo {

enum class VideoNetwork { Vungle = 1, Maio, Nend, Admob };

/// A weighted choice among the video networks, for one use of videos.
class VideoNetworks {
 public:
  struct Setting {
    bool use = false;
    int per = -1;  ///< its share in percent; -1 until it is configured
    std::string zone;
  };

  Setting& operator[](VideoNetwork network) { return settings_[static_cast<int>(network) - 1]; }
  /// The order in which to try them. The first comes from a shuffled bag, so the shares hold exactly.
  std::vector<VideoNetwork> randGet();

 private:
  int share(VideoNetwork network) const { return settings_[static_cast<int>(network) - 1].per; }
  void randSet();
  std::vector<VideoNetwork> normalRandGet() const;

  std::array<Setting, 4> settings_;
  std::vector<VideoNetwork> isPlayPriority;
};

}  // namespace vorlo
