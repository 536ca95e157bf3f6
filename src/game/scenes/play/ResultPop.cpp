/*
 * Runs a result screen in steps: the buttons start hidden, the logo plays once the popup has
 * opened, and the cue at its end reveals the buttons and any new cards. Alongside, the rectangle
 * advert starts and stops as the popup opens, closes, is covered or returns to the front. When
 * sinsaModeFlg is set, the advert stays off and the layout closes up around its place.
 */
#include "game/scenes/play/ResultPop.h"

#include "game/Main.h"
#include "game/extensions/UMeng.h"
#include "game/lib/SoundMaster.h"
#include "game/my_utils/MyFuncs.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/records/CollectionCard.h"
#include "game/system/Ad.h"
#include "game/system/AdManager.h"
#include "game/system/StatusManager.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

constexpr double COMPACT_SHIFT = 200;
constexpr int LOGO_MAKES_ROOM = 61;

}  // namespace

ResultPop::ResultPop(Main& main, GameScene& scene, std::string_view className, std::string outcome)
    : PopUp(main, scene, className, 0.5, 0.5), game(scene), outcome_(std::move(outcome)) {
  ANSWER_CUE(call_logoDispEnd);
}

void ResultPop::_init() {
  addClickButton("select_btn", [this] { game.toTitleScene(); });
  addClickButton("retry_btn", [this] { game.showIntersitialOnRetry(); });
  addClickButton("collection_btn", [this] {
    const std::vector<int>& cards = game.collectionGetNoVector();
    game.openCollectionPop(cards, cards.front());
  });
}

void ResultPop::addClickButton(std::string_view name, std::function<void()> action) {
  part(name).hide();
  addButton(part(name), [this, action = std::move(action)] {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    action();
  });
}

void ResultPop::_remove() {
  PopUp::_remove();
  stopAdvert();
  MyFuncs::childStop(title_logo);
}

void ResultPop::_open() {
  PopUp::_open();
  // The flag lets the parts move only once; a second opening would otherwise shift them by another
  // 200. It is settled here because call_opened() reads it later, through startAdvert().
  if (!sinsaModeFlg && !main.adManager->sinsaCheck()) {
    sinsaModeFlg = true;
    closeAdvertGap();
  }
  // Sent at every opening. A stageNo of 4 is reported as key 5, with the outcome given to the
  // constructor as the value.
  UMeng::eventWithAttributes(
      "levelend", R"({"key":")" + std::to_string(game.stageNo + 1) + R"(","value":")" + outcome_ + R"("})");
}

// Parts above come down by 200 and parts below go up by 200, which closes 400 in all. The shift is
// relative, so calling this twice moves them twice.
void ResultPop::moveIntoGap(PartNames above, PartNames below) {
  for (const std::string_view name : above) part(name).moveBy(0, COMPACT_SHIFT);
  for (const std::string_view name : below) part(name).moveBy(0, -COMPACT_SHIFT);
}

void ResultPop::call_opened() {
  title_logo.gotoAndPlay(2);
  startAdvert();
  PopUp::call_opened();
}

void ResultPop::call_logoDispEnd() {
  if (showsNewCards()) showNewCards();
  part("select_btn").show();
  part("retry_btn").show();
}

// Cards stay a secret until the player has found the records screen.
bool ResultPop::showsNewCards() const {
  return main.stm->dataSceneInitFlg() > 0 && !game.collectionGetNoVector().empty();
}

// Needs showsNewCards() to be true, as front() requires a card. Three new cards give the thumbnail
// of the first and the number 3.
void ResultPop::showNewCards() {
  const std::vector<int>& cards = game.collectionGetNoVector();
  addCardThumbnail(main, collection_btn.part("_in.icon_mc"), cards.front());
  collection_btn.textField("_in.cardNum_mc.num_text").setText(std::to_string(cards.size()));

  title_logo.gotoAndPlay(LOGO_MAKES_ROOM);
  collection_btn.gotoAndPlay(2);
}

std::string ResultPop::shortVideoLink() const {
  // The manager's answer can be the text "null", which stands for no link and must not be passed
  // on as one.
  const std::string link = main.adManager->getDouyinURLById(game.stageNo);
  return link == "null" ? "" : link;
}

bool ResultPop::offersShortVideo() const {
  return !shortVideoLink().empty() && main.adManager->isShowDouyinCandanBtn();
}

// ---- The rectangle advert, which shows only while this popup is the frontmost ----

void ResultPop::play_loop() {
  PopUp::play_loop();
  // Asked every frame, so that waku shows only while the advert reports itself started and not
  // from the moment it is requested. A closed popup is left out, or it could bring back what
  // stopAdvert() has hidden.
  if (stat != STAT_CLOSED) waku.setVisible(main.ad_rectan600->is_start());
}

void ResultPop::_close() {
  PopUp::_close();
  stopAdvert();
}

void ResultPop::call_toHaimen() { stopAdvert(); }

void ResultPop::toSaizenmen() { startAdvert(); }

void ResultPop::startAdvert() {
  // Opening and returning to the front both come through here, so this one test keeps the advert
  // off in either case.
  if (!sinsaModeFlg) main.ad_rectan600->_start(part("ad_dummy"));
}

void ResultPop::stopAdvert() {
  main.ad_rectan600->_stop();
  waku.hide();
}

}  // namespace vorlo
