/*
 * Turns the configured shares into an order of networks to try. randSet() fills a bag with tickets
 * in proportion to the shares, and randGet() draws one for the first place, then ranks the rest.
 * When no share yields a ticket, normalRandGet() supplies the order.
 */
#include "game/lib/VideoNetworks.h"

#include <algorithm>

#include "game/common/MyUtil.h"

namespace vorlo {
namespace {

constexpr std::array kNetworks{VideoNetwork::Vungle, VideoNetwork::Maio, VideoNetwork::Nend,
                               VideoNetwork::Admob};
// Shares are rounded down to whole tickets: 50 gives 10, 33 gives 6, and anything under 5 gives
// none.
constexpr int kPercentPerTicket = 5;

void shuffle(std::vector<VideoNetwork>& networks) {
  for (VideoNetwork& network : networks) {
    std::swap(network, networks[MyUtil::xGetRandom(0, static_cast<int>(networks.size()) - 1)]);
  }
}

}  // namespace

std::vector<VideoNetwork> VideoNetworks::randGet() {
  if (isPlayPriority.empty()) randSet();
  if (isPlayPriority.empty()) return normalRandGet();
  // One ticket is used up per call; the bag is refilled only once it is empty.
  const VideoNetwork first = isPlayPriority.back();
  isPlayPriority.pop_back();

  std::vector<VideoNetwork> order(kNetworks.begin(), kNetworks.end());
  std::erase(order, first);
  // The favourite comes second: the greatest share, unless all three are alike or none is above 0.
  const auto byShare = [this](VideoNetwork network) { return share(network); };
  const auto favourite = std::ranges::max_element(order, {}, byShare);
  // Shares of 50, 30 and 0 give a favourite, as 50 exceeds 0; 30, 30 and 30 do not.
  const bool hasFavourite = share(*favourite) > std::max(0, share(std::ranges::min(order, {}, byShare)));
  if (hasFavourite) std::rotate(order.begin(), favourite, favourite + 1);
  // Networks not yet configured are dropped only now, since erasing earlier would invalidate the
  // favourite's iterator.
  std::erase_if(order, [this](VideoNetwork network) { return share(network) < 0; });
  if (!hasFavourite) shuffle(order);
  order.insert(order.begin(), first);
  return order;
}

void VideoNetworks::randSet() {
  for (const VideoNetwork network : kNetworks) {
    // The clamp turns the -1 of an unconfigured network into no tickets.
    isPlayPriority.insert(isPlayPriority.end(), std::clamp(share(network), 0, 100) / kPercentPerTicket,
                          network);
  }
  shuffle(isPlayPriority);
}

std::vector<VideoNetwork> VideoNetworks::normalRandGet() const {
  std::vector<VideoNetwork> order(kNetworks.begin(), kNetworks.end());
  // Only a share of exactly 0 stays, which leaves out unconfigured networks at -1. The result may
  // be empty.
  std::erase_if(order, [this](VideoNetwork network) { return share(network) != 0; });
  shuffle(order);
  return order;
}

}  // namespace vorlo
