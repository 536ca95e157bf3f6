/*
 * Lays all cards out in pages of slots and opens a popup for the one tapped: the browser for an
 * owned card, the hint for a missing one. Owned cards' pictures are costly, so they wait in
 * per-page lists and are taken in spare time, or at the latest when their page is turned to. The
 * browser reports each card it shows, and the book behind it turns page by page to follow. The
 * constructor builds pages and popups; input, music and the banner start in _start.
 */
#include "game/scenes/records/DataScene.h"

#include <algorithm>
#include <cstdlib>

#include "game/Main.h"
#include "game/extensions/AdmobAdvert.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/popups/MessengerPopUps.h"
#include "game/popups/SharePop.h"
#include "game/scenes/play/AdMovieFailPop.h"
#include "game/scenes/play/AdMovieHelpPop.h"
#include "game/scenes/records/CollectionCard.h"
#include "game/scenes/records/CollectionHintPop.h"
#include "game/scenes/records/CollectionHintReleasePop.h"
#include "game/scenes/records/CollectionPop.h"
#include "game/system/AdManager.h"
#include "game/system/MyClickManager.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

constexpr int PANEL_ICON_NUM = 12;
constexpr int MOVE_CNT_MAX = 10;
constexpr int DISP_START_CNT = Main::DEFALT_FPS / 2;

/// A full book keeps three pages' sprites rather than twelve.
class BookPage final : public rt::Clip {
 public:
  BookPage(const Pager& pager, int index) : Clip("DataPanel"), pager_(pager), index_(index) {}

  // The distance is worked out afresh at each listing, so a page turn changes which pages count as
  // near.
  void listPictures(std::vector<rt::PictureUse>& uses, double scale) const override {
    listIfNear(std::abs(index_ - pager_.pageIndex()), uses, [&] { Clip::listPictures(uses, scale); });
  }

 private:
  const Pager& pager_;
  int index_;
};

}  // namespace

// The pages must exist before any picture is taken, since addPage fills both the slots and the
// waiting lists. The first two pages get their pictures here and do not wait for spare time.
DataScene::DataScene(Main& main)
    : PopUpScene(main, "DataScene"),
      pager_(main, *this, MOVE_CNT_MAX, main.stdY),
      takingPictures_(rt::Runtime::current().spareTime.listen([this](bool& used) {
        // The flag is shared between listeners: one that finds it set leaves this turn alone, and
        // one that does work sets it.
        if (!used) used = takeAPicture();
      })) {
  main.soundMaster->stopBGM();
  main.myClickManager->addEventListener(part("header_mc.back_btn"), [this] { toPrevScene(); });
  for (int first = 0; first <= main.pro->COLLECTION_NUM(); first += PANEL_ICON_NUM) addPage(first);
  for (const int index : {0, 1}) takePictures(index);
  addPopUps();
}

void DataScene::addPage(int firstCardNo) {
  Clip& page = addNamed<BookPage>("DataPanel", pager_, firstCardNo / PANEL_ICON_NUM);
  std::vector<int>& untaken = untaken_.emplace_back();
  for (int i = 0; i < PANEL_ICON_NUM; ++i) {
    Clip& slot = page.part("icon" + std::to_string(i));
    const int cardNo = firstCardNo + i;
    if (cardNo < main.pro->COLLECTION_NUM()) {
      fillSlot(slot, cardNo);
      // Pages are added in card order, so a slot's index here equals its card number. takePicture
      // and the listeners in _start rely on this.
      slots_.push_back(&slot);
      if (main.stm->isCollectionRelesed(cardNo)) untaken.push_back(cardNo);
    } else {
      slot.hide();
    }
  }
  std::ranges::reverse(untaken);  // taken from the back, so top left first
  pager_.addPage(page);
}

bool DataScene::lacksPictures(int pageIndex) const {
  // Page numbers outside the book are allowed and lack nothing, so callers can ask about the
  // neighbours of the first and last page.
  return pageIndex >= 0 && pageIndex < std::ssize(untaken_) && !untaken_[pageIndex].empty();
}

void DataScene::takePictures(int pageIndex) {
  while (lacksPictures(pageIndex)) takePicture(pageIndex);
}

bool DataScene::takeAPicture() {
  const int shown = pager_.pageIndex();
  // The page in view comes first, then the next, then the previous. One picture is taken per call,
  // which keeps each piece of spare-time work short.
  for (const int index : {shown, shown + 1, shown - 1}) {
    if (!lacksPictures(index)) continue;
    takePicture(index);
    // The page's pictures are painted behind the frames once it has them all.
    if (untaken_[index].empty()) rt::Runtime::current().relist();
    return true;
  }
  return false;
}

void DataScene::takePicture(int pageIndex) {
  // The page's list must not be empty; callers check with lacksPictures first. Removing the number
  // here is what keeps a picture from being added twice.
  const int cardNo = untaken_[pageIndex].back();
  untaken_[pageIndex].pop_back();
  addCardThumbnail(main, *slots_[cardNo], cardNo);
}

void DataScene::fillSlot(Clip& slot, int cardNo) {
  const int rare = main.pro->getCollectionRare(cardNo);
  slot.textField("iconNo_text").setText(cardLabel(cardNo));
  slot.part("rare_mark").gotoAndStop(rare);
  // An owned card's picture is taken when its page comes near: a full book would be slow to open, with every
  // stage's cards read at once.
  if (main.stm->isCollectionRelesed(cardNo)) return;
  // A missing card of the highest rarity gets an animated clip, the others a still picture for
  // their rarity.
  if (rare == Pro::COLLECTION_RARE_3) {
    slot.addNamed<Clip>("IconKira_Anime", "IconKira_Anime");
  } else {
    slot.add<rt::Bitmap>(main.bitmapDataMaster->getDataIconNone(rare)).center();
  }
}

void DataScene::addPopUps() {
  collectionPop = &addPopUp<CollectionPop>(main, *this);
  collectionHintPop = &addPopUp<CollectionHintPop>(main, *this);
  PopUp& videoHelp = addPopUp<AdMovieHelpPop>(main, *this);
  collectionHintPop->setNotices(addPopUp<AdMovieFailPop>(main, *this), videoHelp);
  addPopUp<CollectionHintReleasePop>(main, *this);
  // lineAtPop is still null at this point. The lambda captures this and reads the member only when
  // it is called, by which time the next line has set it.
  addPopUp<SharePop>(main, *this, [this] { openPopUp(*lineAtPop); });
  lineAtPop = &addPopUp<LineAtPop>(main, *this);

  // The browser's list holds owned cards only, in rising order, as they stood when the scene was
  // built.
  std::vector<int> owned;
  for (int cardNo = 0; cardNo < main.pro->COLLECTION_NUM(); ++cardNo) {
    if (main.stm->isCollectionRelesed(cardNo)) owned.push_back(cardNo);
  }
  collectionPop->setCollectionNoVector(std::move(owned));
  followBrowser_ = collectionPop->cardShown.listen([this](int cardNo) {
    chackChangePage(cardNo);
    // The browser's neighbouring cards have changed with the step, so the pictures in use are
    // listed again.
    rt::Runtime::current().relist();
  });
}

void DataScene::_start() {
  main.soundMaster->playBGM(SoundMaster::BGM_Main1);
  main.stm->setDataSceneInitFlg(1);
  startLoop();
  MyClickManager& clicks = *main.myClickManager;
  clicks.addEventListener(part("next_btn"), [this] { turnPage(Pager::MUKI_NEXT); });
  clicks.addEventListener(part("prev_btn"), [this] { turnPage(Pager::MUKI_PREV); });
  for (int cardNo = 0; cardNo < std::ssize(slots_); ++cardNo) {
    clicks.addEventListener(*slots_[cardNo], [this, cardNo] { _icon(cardNo); });
  }
  main.adManager->showBanner();
  pager_.open(0);
}

void DataScene::play_loop() {
  stepPopUps();
  // This tests whether a target is set, not its value, so page 0 is a valid target. Each finished
  // slide starts the next turn until the target is reached.
  if (pager_.stepSlide() && autoPageChangeNo) turnTowardsTarget();
  // The opening waits for half of DEFALT_FPS in frames; popups and page slides are stepped
  // meanwhile.
  if (dispStartCnt < DISP_START_CNT) {
    ++dispStartCnt;
  } else {
    pager_.stepOpening();
  }
}

void DataScene::_icon(int cardNo) {
  // Taps on cards and arrows are ignored while the book turns by itself, so they cannot disturb
  // its way to the target.
  if (autoPageChangeNo) return;
  main.soundMaster->playSE(SoundMaster::SE_Click);
  if (main.stm->isCollectionRelesed(cardNo)) {
    collectionPop->setCollectionNo(cardNo);
    // The card has to be set before opening, because the browser looks up its place in the list as
    // it opens.
    openPopUp(*collectionPop);
  } else if (AdmobAdvert::hasAd()) {
    collectionHintPop->setCollectionNo(cardNo);
    openPopUp(*collectionHintPop);
  }
}

void DataScene::turnPage(Pager::Muki muki) {
  // The player's turns are checked and click; the book's own turns go straight to turnTo and are
  // silent.
  if (autoPageChangeNo || !pager_.canTurn(muki)) return;
  main.soundMaster->playSE(SoundMaster::SE_Click);
  turnTo(muki);
}

void DataScene::turnTo(Pager::Muki muki) {
  pager_.turn(muki);
  // Spare time has not always come for it: a page whose pictures are missing shows none.
  takePictures(pager_.pageIndex());
}

void DataScene::chackChangePage(int cardNo) {
  // Card 30 is on page 30 / 12 = 2. From page 0 the book turns to page 1 now and to page 2 after
  // that slide; the end of the second slide clears the target. If the page is already right, the
  // target is cleared at once.
  autoPageChangeNo = cardNo / PANEL_ICON_NUM;
  turnTowardsTarget();
}

void DataScene::turnTowardsTarget() {
  if (autoPageChangeNo == pager_.pageIndex()) {
    autoPageChangeNo.reset();
  } else {
    turnTo(autoPageChangeNo > pager_.pageIndex() ? Pager::MUKI_NEXT : Pager::MUKI_PREV);
  }
}

void DataScene::toPrevScene() {
  main.soundMaster->playSE(SoundMaster::SE_Click);
  main.sceneController->toTaikiFukki();
}

void DataScene::_remove() {
  // Popups and listeners go first; the rest of the shutdown is the same as for waiting, so _taiki
  // is reused.
  removePopUps();
  main.myClickManager->removeEventListenerAll(*this);
  _taiki();
}

void DataScene::_taiki() {
  stopLoop();
  main.adManager->_adStopAll();
  main.soundMaster->stopBGM();
}

void DataScene::_fukki() {
  startLoop();
  main.adManager->showBanner();
}

// Only the banner is hidden during an interruption; the loop and the music are not touched here,
// unlike in _taiki.
void DataScene::_chudan() { main.adManager->hideBanner(); }

void DataScene::_active() { main.adManager->showBanner(); }

}  // namespace vorlo
