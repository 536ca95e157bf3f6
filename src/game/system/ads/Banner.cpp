/*
 * Requests the network's banner, aligned to the bottom centre, and shows or hides it on demand. A
 * failed load is requested again for as long as the retry budget lasts.
 */
#include "game/system/ads/Banner.h"

#include "game/Main.h"
#include "game/extensions/AdmobAdvert.h"
#include "game/extensions/UMeng.h"

namespace vorlo {
namespace {

const std::string& bannerUnitId() { return Main::getInstance().settings.bannerUnitId; }

void startBanner() {
  AdmobAdvert::startBannerWithUnitId(bannerUnitId());
  AdmobAdvert::setBannerAlignWithOffset(AdmobAdvert::Bottom | AdmobAdvert::HorizontalCenter, 0, 0);
}

}  // namespace

// Both listeners are set before the first request, so its outcome cannot be missed. The failure
// listener refers to this object, which must therefore outlive it.
void Banner::initBanner(const rt::Lifetime& owner, std::function<void()> onLoaded) {
  AdmobAdvert::setListener(AdmobAdvert::Status::BannerDidLoad, owner.guard(std::move(onLoaded)));
  AdmobAdvert::setListener(AdmobAdvert::Status::BannerLoadFail, [this] {
    if (bannerRetries_.spend()) startBanner();
  });
  startBanner();
}

// The event is sent even when the banner is not ready; nothing is shown then, and no new request
// is made.
void Banner::showBanner() {
  UMeng::eventWithLabel("banner_show", "");
  if (AdmobAdvert::isReadyBannerWithUnitId(bannerUnitId())) AdmobAdvert::showBannerWithUnitId(bannerUnitId());
}

void Banner::hideBanner() {
  UMeng::eventWithLabel("banner_hide", "");
  AdmobAdvert::hideBannerWithUnitId(bannerUnitId());
}

}  // namespace vorlo
