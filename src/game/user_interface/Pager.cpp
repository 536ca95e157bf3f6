/*
 * Glides a paged screen into place, then slides between its pages. The constructor parks the
 * header, plate and buttons away from their homes; addPage stacks hidden pages, open picks one,
 * and stepOpening runs once a frame until it returns true. From then on turn, which relies on
 * canTurn having been asked, changes selectPageIndex and restarts moveCnt, and stepSlide does the
 * moving.
 */
#include "game/user_interface/Pager.h"

#include <algorithm>
#include <cmath>

#include "game/Main.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

constexpr double kParkingDistance = 200;
constexpr double kPlateBelowScreen = 30;
constexpr double kGlideShare = 0.3;
constexpr double kSnapDistance = 5;

}  // namespace

Pager::Pager(const Main& main, rt::Clip& scene, int slideFrames, int stdY)
    : MOVE_CNT_MAX(slideFrames), PANEL_KANKAKU(main.displayWidth), scene_(scene) {
  const double footerDown = -stdY / 2.0;
  const double aside = kParkingDistance - main.stdX;
  header_ = park("header_mc", std::max(main.stdY, Main::ZURE_Y_MAX), {0, -kParkingDistance});
  next_ = park("next_btn", footerDown, {aside, 0});
  prev_ = park("prev_btn", footerDown, {-aside, 0});
  plate_ = park("pageNo_mc", footerDown, {});
  // Replaces only the parked height. The home that park stored is untouched, so the plate rises to
  // it from below the screen.
  plate_.part->setY(stdY + main.displaynHeight + kPlateBelowScreen);

  rt::Clip& dummy = scene.part("panel_dummy");
  page_.home = dummy.position();
  pageDepth_ = scene.childIndex(dummy);
  dummy.removeFromParent();
}

Pager::Glide Pager::park(const char* name, double homeDown, rt::Point away) {
  rt::Clip& part = scene_.part(name);
  const rt::Point home = part.position() + rt::Point{0, homeDown};
  part.moveTo(home + away);
  return {&part, home};
}

void Pager::addPage(rt::Clip& page) {
  const int index = static_cast<int>(panelArr.size());
  panelArr.push_back(&page);
  scene_.setChildIndex(page, pageDepth_ + index);
  placePage(index, index);
  page.hide();
}

void Pager::placePage(int index, int pagesFromHome) {
  panelArr[index]->moveTo(page_.home + rt::Point{1.0 * PANEL_KANKAKU * pagesFromHome, 0});
}

void Pager::open(int pageIndex) {
  selectPageIndex = pageIndex;
  placePage(pageIndex, pageIndex + 1);
  plate_.part->show();
  _reload();
}

void Pager::Glide::step() {
  if (arrived) return;
  const double dx = std::trunc(home.x - part->x());
  const double dy = std::trunc(home.y - part->y());
  // A step covers 30% of the whole pixels left, so 10 away moves 3. At 4 away, 16 is under 25 and
  // the part lands exactly on its home.
  arrived = dx * dx + dy * dy < kSnapDistance * kSnapDistance;
  part->moveTo(arrived ? home : part->position() + rt::Point{dx * kGlideShare, dy * kGlideShare});
}

bool Pager::stepOpening() {
  page_.part = panelArr[selectPageIndex];
  // Ends once the page is home, because stepSlide then decides which pages are visible.
  if (!page_.arrived) page_.part->show();
  bool allArrived = true;
  for (Glide* glide : {&header_, &plate_, &next_, &prev_, &page_}) {
    glide->step();
    allArrived = allArrived && glide->arrived;
  }
  return allArrived;
}

bool Pager::canTurn(Muki muki) const {
  return page_.arrived && moveCnt >= MOVE_CNT_MAX && hasPage(selectPageIndex + muki);
}

void Pager::turn(Muki muki) {
  selectPageIndex += muki;
  moveMukiFlg = muki;
  moveCnt = 0;
  _reload();
  rt::Runtime::current().relist();
}

bool Pager::stepSlide() {
  if (moveCnt > MOVE_CNT_MAX) return false;
  if (moveCnt == 0) {
    placePage(selectPageIndex, moveMukiFlg);
    panelArr[selectPageIndex]->show();
  }
  if (moveCnt++ < MOVE_CNT_MAX) {
    // Integer division drops the remainder: a width of 640 over 12 frames gives 53, or 636 in all.
    // The placing below, one call after the last move, makes up the missing 4.
    const int speed = -moveMukiFlg * PANEL_KANKAKU / MOVE_CNT_MAX;
    for (rt::Clip* page : panelArr) page->moveBy(speed, 0);
    return false;
  }
  for (int index = 0; hasPage(index); ++index) {
    placePage(index, index - selectPageIndex);
    panelArr[index]->setVisible(index == selectPageIndex);
  }
  return true;
}

void Pager::_reload() {
  next_.part->setVisible(hasPage(selectPageIndex + 1));
  prev_.part->setVisible(hasPage(selectPageIndex - 1));
  scene_.textField("pageNo_mc._text").setText("第" + std::to_string(selectPageIndex + 1) + "页");
}

void listIfNear(int pagesAway, std::vector<rt::PictureUse>& uses, const std::function<void()>& listAll) {
  if (pagesAway > 1) return;
  // Remembers where this page's entries begin, so that earlier ones are not made to wait.
  const std::size_t first = uses.size();
  listAll();
  if (pagesAway == 1) rt::letWait(uses, first);
}

}  // namespace vorlo
