#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/WebRequest.h"
#include "runtime/display/Bitmap.h"

namespace vorlo {

class Ad;
class AdManager;
class Appjisha;
class InterAdMC;
class Main;
class Zengamen;

/// Who we are to our own server.
struct AppIdentity {
  std::string domain;
  int appID = 0;
  std::string appPrefix, vNo;
};

struct WallPictures {
  rt::BitmapData background, closeButton, title;
};

/// The ad manager's share for the ads of our own server: web frames, the interstitial clip, and the full
/// screen and the wall that advertise our other games.
class HouseAds {
 public:
  // ---- Web frames; the manager keeps them ----
  Ad& addFotter();
  Ad& addHeader();
  Ad& addRectangle(int width = 600);
  Ad& addInFeed(int allWidth = 420, int iconWidth = 100, const std::string& bg = "FFFFFF",
                const std::string& text = "000000");
  Ad& addNativeWide(int width = 150, const std::string& bg = "000000", const std::string& text = "FFFFFF");
  Ad& addIcon(int width = 100, const std::string& bg = "000000");
  void _adChudanAll();
  void _adActiveAll();
  void _adStopAll();

  /// The review gate: true once any web frame has loaded a page.
  bool sinsaCheck() const { return checkOKFlg; }

  // ---- The interstitial clip ----
  void useInterAdMC();
  void useInterMovie() { useInterMovieFlg = true; }
  bool _start_interAdMC();
  void _stop_interAdMC();
  bool _is_disp_interAdMC() const;

  // ---- The full screen ----
  void useJishaZengamen(double alpha = 0.6);
  /// Only counts, and clears the other house ads away.
  void _start_jishaZengamen();
  void _stop_jishaZengamen();
  bool _is_disp_jishaZengamen() const;

  // ---- The wall ----
  void useJishaWall(rt::BitmapData background, rt::BitmapData closeButton, rt::BitmapData title);
  void _start_jishaWall();
  void _stop_jishaWall();
  bool _is_disp_jishaWall() const;

  std::shared_ptr<InterAdMC> interAdMC;
  std::shared_ptr<Zengamen> jishaZengamen;
  std::shared_ptr<Appjisha> jishaWall;

  // When the interstitial clip is due: after scene changes, on a resume (chudan fukki), when idle (houchi).
  bool sceneChangeOn = true, chudanFukkiOn = true, houchiOn = true;
  int lastCMTime;  ///< in seconds since 1970
  int dispSec = 30;
  int kirikaeCntNow = 0, kirikaeCntMax = 5;
  int houchiFPSCntNow = 0, houchiFPSCntMax = 0;
  bool useInterMovieFlg = false;  ///< a scene change plays a video instead

  int zengamenCnt = 0;  ///< 0 until the title has started once
  bool checkOKFlg = false;
  std::string ad_id;  ///< the advertising id; never log it

 protected:
  HouseAds(Main& main, AdManager& manager, AppIdentity app);
  ~HouseAds();

  /// Clears the way for a full-screen ad of the network's.
  void yieldScreen();

 private:
  std::string pageAddress(const std::string& page, const Query& own = {}) const;
  Ad& addFrame(std::string url, int width, int height);

  Main& main_;
  AdManager& manager_;
  AppIdentity app_;
  std::vector<std::unique_ptr<Ad>> adArr;
  bool useJishaZengamenFlg = false;
  std::optional<WallPictures> wallPictures_;
};

}  // namespace vorlo
