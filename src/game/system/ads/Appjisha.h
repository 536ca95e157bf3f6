#pragma once

#include "game/common/OwnAppPage.h"
#include "game/system/ads/HouseAds.h"
#include "runtime/display/Clip.h"

namespace vorlo {

/// The wall that lists our other games. No button leads to it in this edition.
class Appjisha : public rt::Clip {
 public:
  Appjisha(Main& main, const AppIdentity& app, const WallPictures& pictures);

  /// A page that fails leaves it open and loading, until the player closes it.
  void _start();
  void call_stop();

  OwnAppPage adZengamen;

 private:
  Main& oya;
  rt::Clip& loading = part("loading");
  rt::Subscription closePress_;
};

}  // namespace vorlo
