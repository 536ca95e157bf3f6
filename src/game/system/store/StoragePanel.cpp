/*
 * Draws a panel as large as the display, with a message and, if the notice has a label, a button.
 * open finds an earlier panel by its name and removes it before adding the new one. The
 * constructor builds the children and subscribes to the frame event, which brings the panel back
 * to the front unless chudanFlg is set.
 */
#include "game/system/store/StoragePanel.h"

#include "game/Main.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

constexpr const char* kName = "StoragePanel";
constexpr rt::Rgb kBackgroundColor = 0xfafad2;
constexpr rt::Rgb kButtonColor = 0x66ccff;
constexpr rt::Font kFont{.size = 24, .bold = false};
constexpr rt::Point kMessageAt{50, 50};
constexpr double kMessageWidth = 540;
constexpr double kButtonX = 100;
/// A text's field is this much larger than the text.
constexpr double kPadding = 20;

}  // namespace

void StoragePanel::open(Main& main, const StorageNotice& notice) {
  if (auto* earlier = main.find(kName)) earlier->removeFromParent();
  main.addNamed<StoragePanel>(kName, main, notice);
}

void StoragePanel::raise(Main& main) {
  if (auto* panel = main.find(kName)) panel->bringToFront();
}

StoragePanel::StoragePanel(Main& main, const StorageNotice& notice) {
  const double width = main.displayWidth;
  const double height = main.displaynHeight;
  // Centres the panel on the stage. A display 40 wider than the stage puts the left edge at -20.
  moveTo({(Main::stageWidth - width) / 2, (Main::stageHeight - height) / 2});
  addNamed<rt::Shape>("bitmap", rt::Rect{0, 0, width, height}, kBackgroundColor);

  auto& textF = addNamed<rt::TextField>("textF", rt::TextStyle{.font = kFont, .wrap = kMessageWidth});
  textF.setHtml(notice.message);
  textF.moveTo(kMessageAt);
  // The button goes below the measured text: a message 100 high puts it at 50 + 100 + 20 = 170.
  if (!notice.buttonLabel.empty()) addButton(notice, kMessageAt.y + textF.textHeight() + kPadding);

  listeners_.push_back(rt::Runtime::current().enterFrame.listen([&main] {
    if (!main.chudanFlg) raise(main);
  }));
}

void StoragePanel::addButton(const StorageNotice& notice, double top) {
  auto& button = addNamed<rt::Clip>("errBtn");
  button.moveTo({kButtonX, top});
  button.setChildrenTouchable(false);

  auto& label = button.addNamed<rt::TextField>("errBtnText", rt::TextStyle{.font = kFont});
  label.setHtml(notice.buttonLabel);
  label.moveTo({kPadding / 2, kPadding / 2});
  // The face is sized from the label, so the label is made first and then brought in front of it.
  const rt::Rect face{0, 0, label.textWidth() + kPadding, label.textHeight() + kPadding};
  button.addNamed<rt::Shape>("errBtnBitMap", face, kButtonColor);
  label.bringToFront();

  listeners_.push_back(button.pressed.listen([this](const auto&) { buttonHeld_ = true; }));
  listeners_.push_back(button.rolledOut.listen([this](const auto&) { buttonHeld_ = false; }));
  listeners_.push_back(button.released.listen([this, onButton = notice.onButton](const auto&) {
    // A release counts only after a press with no rolling out in between, and the exchange lets
    // one press act once.
    if (std::exchange(buttonHeld_, false)) onButton();
  }));
}

}  // namespace vorlo
