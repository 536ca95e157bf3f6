#pragma once

#include <optional>
#include <string>

#include "game/system/Ad.h"
#include "runtime/display/Clip.h"

namespace vorlo {

/// The house interstitial: a web ad over the whole screen, due after some scene changes, after a long idle
/// spell or on a resume. Its switches and counters are the ad manager's. It shows only once `sinsaCheck`
/// passes.
class InterAdMC : public rt::Clip {
 public:
  InterAdMC(Main& main, AdManager& adManager, std::string url, std::optional<std::string> html);

  void setSceneChangeOn(bool on);
  bool getSceneChangeOn() const;
  void setHouchiOn(bool on);
  bool getHouchiOn() const;
  void setChudanFukkiOn(bool on);
  bool getChudanFukkiOn() const;
  void setSceneChangeDispCnt(int changes);
  void setSceneChangeDispSec(int seconds);
  void setHouchiDispSec(int seconds);

  /// Starts all the counts again.
  void clear();
  /// A scene change begins. It counts while that trigger is on.
  void interAdCntAdd();
  /// The curtain is ready to open: shows the clip, or a video, if one is due. True when it did.
  bool startIfDue();

  /// Shows it for a scene change or a resume, and says whether it did.
  bool _start();
  /// The same for an idle spell; the music pauses too.
  bool _start_houchi();
  void _stop();
  void _stop_and_ad_active();
  bool is_ad_conmplete() const { return ad.is_conmplete(); }

 private:
  bool isDue() const;
  void play_loop2();
  void watchTouches(bool on);
  bool appear(bool idle);
  void _tap();

  Main& main;
  AdManager& adManager;
  rt::Clip& ad_dummy = part("ad_dummy");
  rt::Clip& close_btn = part("close_btn");
  std::optional<bool> change_flg = true;  ///< a switch of the idle trigger, for the next frame to carry out
  rt::Subscription everyFrame_;

 public:
  Ad ad;
  bool dispFlg = false;
  bool houtiDisp = false;  ///< it shows for an idle spell
};

}  // namespace vorlo
