/*
 * Draws the pictures of each enemy kind and runs the enemies that show them. `TekiArt` renders a
 * frame, finds its ink and renders it again cut to that, so `pictures` and `bounds` grow together,
 * one entry a frame. A `Teki` shares the art of its kind: `_set` makes it active, `play_loop`
 * counts its steps, turns its picture and drifts it, and `pictureBox` gives the box that can hit.
 * `currentBdNo_` starts from 1, one more than the index into `pictures`.
 */
#include "game/stage30teki/Teki.h"

#include <cmath>

#include "game/my_utils/MyFuncs.h"

namespace vorlo {

namespace {

/// The box of a picture's ink. A turned piece's box has empty corners, and every pixel of the box hits.
rt::Rect inkBox(const rt::BitmapData& picture) {
  const double w = picture.width(), h = picture.height();
  const auto inked = [&](const rt::Rect& strip) { return picture.hitTest(strip); };
  // Each edge moves in by one pixel strip until it meets ink, but at least one pixel is left: a 40
  // by 30 picture without ink gives the 1 by 1 box at (39, 29).
  double top = 0, bottom = h, left = 0, right = w;
  while (top + 1 < bottom && !inked({0, top, w, 1})) ++top;
  while (bottom - 1 > top && !inked({0, bottom - 1, w, 1})) --bottom;
  while (left + 1 < right && !inked({left, top, 1, bottom - top})) ++left;
  while (right - 1 > left && !inked({right - 1, top, 1, bottom - top})) --right;
  return {left, top, right - left, bottom - top};
}

}  // namespace

rt::Rect TekiArt::roughBounds(rt::Clip& art, int frame) {
  // The clip stays on this frame, which the `capture` and `add` that follow rely on.
  art.gotoAndStop(frame);
  return art.bounds(art);
}

rt::BitmapData TekiArt::capture(const rt::Clip& art, const rt::Rect& box) {
  return MyFuncs::movieClipToBitmapData(art, box.left(), box.top(), std::trunc(box.width),
                                        std::trunc(box.height), 1, true);
}

// Each picture is cut to its ink, so that the box that hits is the art that is seen.
void TekiArt::add(const rt::Clip& art, const rt::Rect& bounds, const rt::BitmapData& rough) {
  const rt::Rect ink = inkBox(rough);
  // The ink is measured from the rough picture's corner, so it is moved back to the art's
  // coordinates: bounds starting at -20 with ink 3 pixels in give -17.
  const rt::Rect box{bounds.x + ink.x, bounds.y + ink.y, ink.width, ink.height};
  this->bounds.push_back(box);
  pictures.push_back(capture(art, box));
}

std::shared_ptr<const TekiArt> TekiArt::draw(rt::Clip& art) {
  auto drawn = std::make_shared<TekiArt>();
  for (int frame = 1; frame <= art.totalFrames(); ++frame) {
    const rt::Rect bounds = roughBounds(art, frame);
    drawn->add(art, bounds, capture(art, bounds));
  }
  return drawn;
}

Teki::Teki(const TekiKind& kind, std::shared_ptr<const TekiArt> art, rt::Point placed)
    : kind(kind),
      art_(std::move(art)),
      stdPosX_(static_cast<int>(placed.x)),
      stdPosY_(static_cast<int>(placed.y)),
      bitmap(add<rt::Bitmap>()) {
  // It stands at the exact point, but `_set` without arguments goes back to the cut one: placed at
  // 100.5, it returns to 100.
  moveTo(placed);
  hide();
  stop();
  // Frames of different sizes share the last one's corner, unless the kind keeps each centred.
  bitmapPoint = {art_->bounds.back().x, art_->bounds.back().y};
  // Has to follow `bitmapPoint`, since it moves the bitmap there; a centred kind works out its own
  // point instead.
  showPicture();
}

void Teki::_set(int x, int y) {
  moveTo({static_cast<double>(x == AT_EDITOR ? stdPosX_ : x),
          static_cast<double>(y == AT_EDITOR ? stdPosY_ : y)});
  stat = STAT_ACTIVE;
  show();
}

void Teki::_del() {
  stat = STAT_DEACTIVE;
  hide();
}

void Teki::_remove() {
  // The art is null from here on, so what reads it, such as `pictureBox`, must not be called any
  // more; `listPictures` checks for this.
  art_.reset();
  bitmap.setBitmapData({});
}

void Teki::play_loop() {
  if (stat != STAT_ACTIVE) return;
  ++cnt_;
  if (picturesTurn()) toNextFrame(kind.loop);
  drift();
}

bool Teki::picturesTurn() const {
  // Both the count and the gate must agree: with `every` 2 and a gate after 108 steps, step 109 is
  // odd and the first turn comes at 110. `every` must not be 0.
  if (cnt_ % kind.every != 0) return false;
  switch (kind.gate) {
    case TekiKind::Gate::Never: return false;
    case TekiKind::Gate::Always: return true;
    case TekiKind::Gate::BelowY: return y() > kind.gateAt;
    case TekiKind::Gate::AfterSteps: return cnt_ > kind.gateAt;
  }
  return false;
}

// Each condition reads the place that the run's fall has just given it.
void Teki::drift() {
  const bool onItsSide = kind.bound == TekiKind::Bound::None ||
                         (kind.bound == TekiKind::Bound::LeftOf ? x() < kind.boundX : x() > kind.boundX);
  // The bound is checked before the move, so the last move may cross it: at 0.5 a step left of
  // 200, x goes from 199.8 to 200.3 and then stays.
  if (kind.dx != 0 && y() > kind.driftBelowY && onItsSide) setX(x() + kind.dx);
  // Adds to the run's fall of 3, so -1.5 slows the enemy to 1.5 a step and 3 doubles its speed.
  if (kind.dy != 0 && cnt_ > kind.dyAfter) setY(y() + kind.dy);
}

void Teki::toNextFrame(bool loop) {
  const int last = static_cast<int>(art_->pictures.size());
  if (currentBdNo_ < last) {
    ++currentBdNo_;
  } else if (loop) {
    currentBdNo_ = 1;
  }
  showPicture();
}

void Teki::showPicture() {
  bitmap.setBitmapData(getCurrentBitmapdata());
  const rt::BitmapData& shown = bitmap.bitmapData();
  if (kind.centred) bitmapPoint = {-shown.width() / 2.0, -shown.height() / 2.0};
  bitmap.moveTo(bitmapPoint);
}

const rt::BitmapData& Teki::getCurrentBitmapdata() const { return art_->pictures.at(currentBdNo_ - 1); }

rt::Rect Teki::pictureBox() const {
  const rt::BitmapData& shown = getCurrentBitmapdata();
  return {x() + bitmapPoint.x, y() + bitmapPoint.y, static_cast<double>(shown.width()),
          static_cast<double>(shown.height())};
}

rt::Rect Teki::placedBounds() const {
  // Uses the present position, so it tells the placed box only until the enemy is first moved;
  // `ScoreRun` reads it in its constructor.
  const rt::Rect& first = art_->bounds.front();
  return {x() + first.left(), y() + first.top(), first.width, first.height};
}

void Teki::listPictures(std::vector<rt::PictureUse>& uses, double scale) const {
  if (!art_) return;
  for (const rt::BitmapData& picture : art_->pictures) uses.push_back({picture.picture(), scale});
}

}  // namespace vorlo
