/*
 * Popups whose one button opens a link fixed at construction. LinkPopUp holds the behaviour, and
 * the two classes at the end only supply a class name, a button and an address.
 */
#include "game/popups/MessengerPopUps.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/common/WebRequest.h"
#include "game/lib/SoundMaster.h"

namespace vorlo {
namespace {

// An empty domain gives an empty link. With appID 7 the path is "/qf-friend?7-banner".
std::string friendPage(const Settings& settings) {
  if (settings.domain.empty()) return {};
  return webAddress(settings.domain, "/qf-friend?" + std::to_string(settings.appID) + "-banner");
}

}  // namespace

LinkPopUp::LinkPopUp(Main& main, PopUpScene& scene, std::string_view className, std::string_view button,
                     std::string link)
    : PopUp(main, scene, className, 0.2, 0.5, FADE_TYPE_CLOSE),
      link_btn(part(button)),
      link_(std::move(link)) {}

void LinkPopUp::_init() {
  addCloseButton(close_btn);
  addButton(link_btn, [this] {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    MyUtil::webOpen(link_);
  });
}

void LinkPopUp::_open() {
  PopUp::_open();
  gotoAndPlay(2);
  // Hidden until call_opened(), so the popup cannot be closed by this button while it is still
  // opening.
  close_btn.hide();
}

void LinkPopUp::call_opened() {
  PopUp::call_opened();
  close_btn.show();
}

LineAtPop::LineAtPop(Main& main, PopUpScene& scene)
    : LinkPopUp(main, scene, "LineAtPop", "_in.lineAt_btn", friendPage(main.settings)) {}

LineStampPop::LineStampPop(Main& main, PopUpScene& scene)
    : LinkPopUp(main, scene, "LineStampPop", "_in.lineStore_btn", main.settings.LINK_LINE_STAMP) {}

}  // namespace vorlo
