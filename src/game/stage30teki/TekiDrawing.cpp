#include "game/stage30teki/TekiDrawing.h"

#include "runtime/draw/Picture.h"

namespace vorlo {

TekiDrawing::TekiDrawing(std::vector<std::shared_ptr<rt::Clip>> arts) : arts_(std::move(arts)) {
  for (std::size_t art = 0; art < arts_.size(); ++art) {
    drawn_.push_back(std::make_shared<TekiArt>());
    for (int frame = 1; frame <= arts_[art]->totalFrames(); ++frame) {
      const rt::Rect bounds = TekiArt::roughBounds(*arts_[art], frame);
      frames_.push_back({art, frame, bounds, TekiArt::capture(*arts_[art], bounds)});
    }
  }
  painter_ = std::jthread([this](const std::stop_token& stop) {
    for (const Frame& frame : frames_) {
      if (stop.stop_requested()) return;
      frame.rough.picture()->traceSilhouette();
      ++painted_;
    }
  });
}

void TekiDrawing::cut(const Frame& frame) {
  rt::Clip& art = *arts_[frame.art];
  art.gotoAndStop(frame.number);
  drawn_[frame.art]->add(art, frame.bounds, frame.rough);
}

void TekiDrawing::step(rt::Container& shelf) {
  shelf.removeChildren();
  for (int n = 0; n < kCutsAStep && cut_ < painted_; ++n) {
    const Frame& frame = frames_[cut_++];
    cut(frame);
    shelf.add<rt::Bitmap>(drawn_[frame.art]->pictures.back());
  }
}

std::vector<std::shared_ptr<const TekiArt>> TekiDrawing::finish() {
  if (painter_.joinable()) painter_.join();
  while (cut_ < frames_.size()) cut(frames_[cut_++]);
  arts_.clear();
  return {drawn_.begin(), drawn_.end()};
}

}  // namespace vorlo
