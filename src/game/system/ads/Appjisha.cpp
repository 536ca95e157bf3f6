/*
 * Lays a web page, a title and a close button over the game as a wall that is built once and then
 * moved in and out of view. `_start` brings it to the front with the loading sign, which the
 * page's callback hides. `call_stop`, which the close button also triggers, parks the wall, stops
 * the page and has the ad manager activate its web frames again.
 */
#include "game/system/ads/Appjisha.h"

#include <algorithm>
#include <cmath>

#include "game/Main.h"
#include "game/system/AdManager.h"

namespace vorlo {
namespace {

constexpr rt::Point kParked{-3000, -3000};
/// What the frame and the title take from the visible area.
constexpr int kFrameWidth = 20, kFrameHeight = 120;

// The page address, the margins and the page's area share this height, so they agree on displays
// taller than 1280.
int wallHeight(const Main& main) { return std::min(main.displaynHeight, 1280); }

std::string pageAddress(const Main& main, const AppIdentity& app) {
  return webAddress(app.domain, "/prof/index_ver3.php",
                    {{"app_id", app.appID},
                     {"v_no", app.vNo},
                     {"width", Main::stageWidth - kFrameWidth},
                     {"height", wallHeight(main) - kFrameHeight},
                     {"airVer", runtimeVersion()}});
}

}  // namespace

// `loading` is bound after `adZengamen` is built, as the class declares them in that order, so the
// page's callback must not run before the constructor's body.
Appjisha::Appjisha(Main& main, const AppIdentity& app, const WallPictures& pictures)
    : Clip("Appjisha"),
      adZengamen(
          pageAddress(main, app), OwnAppPage::Hiding::MoveAway, [this] { loading.hide(); }, [] {}),
      oya(main) {
  setName("jishaWall");
  rt::Clip &close_btn = part("close_btn"), &moji = part("moji"), &_in = part("_in");
  part("haikei").add<rt::Bitmap>(pictures.background);
  close_btn.add<rt::Bitmap>(pictures.closeButton);
  moji.add<rt::Bitmap>(pictures.title);

  // Each margin is half of what the display has beyond the stage. With 100 extra units of width,
  // the close button moves 50 to the right and the title 50 to the left.
  const double marginX = (main.displayWidth - Main::stageWidth) / 2.0;
  const double marginY = (wallHeight(main) - Main::stageHeight) / 2.0;
  close_btn.moveBy(marginX, -marginY);
  moji.moveBy(-marginX, -marginY);
  _in.moveBy(-marginX, -marginY);
  // This reads the position of `_in`, so it has to follow the move above.
  const rt::Rect area{std::trunc(_in.x()), std::trunc(_in.y() + main.y()),
                      1.0 * main.displayWidth - kFrameWidth, 1.0 * wallHeight(main) - kFrameHeight};
  _in.setWidth(area.width);
  _in.setHeight(area.height);

  closePress_ = close_btn.pressed.listen([this](const auto&) { call_stop(); });
  moveTo(kParked);
  adZengamen._set(area);
}

void Appjisha::_start() {
  bringToFront();
  moveTo({0, 0});
  loading.show();
  adZengamen._start();
}

void Appjisha::call_stop() {
  moveTo(kParked);
  adZengamen._stop();
  oya.adManager->_adActiveAll();
}

}  // namespace vorlo
