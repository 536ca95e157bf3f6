#pragma once

#include "game/common/OwnAppPage.h"
#include "game/system/ads/HouseAds.h"
#include "runtime/display/Clip.h"

namespace vorlo {

/// The full-screen ad for another game of ours. Nothing starts it in this edition.
class Zengamen : public rt::Clip {
 public:
  Zengamen(Main& main, const AppIdentity& app, int look);

  void set_alpha(double alpha) { part("haikei").setAlpha(alpha); }
  /// Once it has failed, it never shows again.
  void _start();
  void call_zengamen_stop();

  OwnAppPage adZengamen;

 private:
  void _complete();
  void _error();
  void park();

  Main& oya;
  rt::Clip& ad_waku = part("ad_waku");
  rt::Clip& loading = part("loading");
  bool failed_ = false;
  rt::Subscription closePress_, timer;
};

}  // namespace vorlo
