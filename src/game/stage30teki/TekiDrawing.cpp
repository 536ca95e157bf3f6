/*
 * Turns the clips of the enemy kinds into cut pictures in small portions. The constructor takes a
 * rough picture of each frame and starts a thread that traces them in order, `painted_` telling
 * how far it has come. `step` cuts the traced ones that follow `cut_`, and `finish` joins the
 * thread, cuts the rest and lets go of the clips, so it has to be the last call.
 */
#include "game/stage30teki/TekiDrawing.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/display/Parts.h"

namespace vorlo {

namespace {

/// Measuring a drawing means reading it, which a few threads do side by side.
void measure(const std::vector<rt::PictureUse>& pieces) {
  constexpr std::size_t kThreads = 4;
  std::vector<std::jthread> threads;
  for (std::size_t first = 0; first < kThreads; ++first) {
    // The threads take every fourth piece from different starts, so none share an index; the
    // vector's destructor joins them before `pieces` can go away.
    threads.emplace_back([&pieces, first] {
      for (std::size_t index = first; index < pieces.size(); index += kThreads)
        pieces[index].picture->bounds();
    });
  }
}

}  // namespace

TekiDrawing::TekiDrawing(std::vector<std::shared_ptr<rt::Clip>> arts) : arts_(std::move(arts)) {
  std::vector<rt::PictureUse> pieces;
  for (const auto& art : arts_) rt::listPictures(art->data(), pieces, 1);
  measure(pieces);
  for (std::size_t art = 0; art < arts_.size(); ++art) {
    drawn_.push_back(std::make_shared<TekiArt>());
    for (int frame = 1; frame <= arts_[art]->totalFrames(); ++frame) {
      const rt::Rect bounds = TekiArt::roughBounds(*arts_[art], frame);
      frames_.push_back({art, frame, bounds, TekiArt::capture(*arts_[art], bounds)});
    }
  }
  // `frames_` is full by now and doesn't change again, so the thread reads it without a lock.
  painter_ = std::jthread([this](const std::stop_token& stop) {
    for (const Frame& frame : frames_) {
      if (stop.stop_requested()) return;
      frame.rough.picture()->traceSilhouette();
      // Raised only after the trace, so an index below `painted_` is ready to cut.
      ++painted_;
    }
  });
}

// Each picture is cut as soon as its ink is known, and the screen rasterises it behind the frames.
void TekiDrawing::cutUntil(std::size_t end) {
  std::vector<rt::PictureUse> cut;
  for (; cut_ < end; ++cut_) {
    const Frame& frame = frames_[cut_];
    rt::Clip& art = *arts_[frame.art];
    art.gotoAndStop(frame.number);
    drawn_[frame.art]->add(art, frame.bounds, frame.rough);
    cut.push_back({drawn_[frame.art]->pictures.back().picture()});
  }
  if (!cut.empty()) rt::Runtime::current().expect(cut);
}

// With 8 cut, 20 painted gives an end of 12, and 10 painted an end of 10.
void TekiDrawing::step() { cutUntil(std::min<std::size_t>(cut_ + kCutsAStep, painted_)); }

std::vector<std::shared_ptr<const TekiArt>> TekiDrawing::finish() {
  if (painter_.joinable()) painter_.join();
  cutUntil(frames_.size());
  arts_.clear();
  return {drawn_.begin(), drawn_.end()};
}

}  // namespace vorlo
