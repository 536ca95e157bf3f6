#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "game/stage30teki/Teki.h"

namespace vorlo {

/// Draws each kind's art over the frames of the intro, so that neither the swap nor the run waits for it.
/// Finding a picture's ink means painting it, which a thread of its own does; each step then cuts the
/// pictures whose ink is known, and the screen makes them ready behind the frames.
class TekiDrawing {
 public:
  /// One clip for each kind, which it keeps until it has drawn them.
  explicit TekiDrawing(std::vector<std::shared_ptr<rt::Clip>> arts);
  TekiDrawing(const TekiDrawing&) = delete;
  TekiDrawing& operator=(const TekiDrawing&) = delete;

  /// Cuts a few of the pictures that have been painted, and has the screen expect them.
  void step();
  /// Waits for the rest, and answers the arts in the order they were given.
  std::vector<std::shared_ptr<const TekiArt>> finish();

 private:
  /// Cutting one costs some 25 microseconds.
  static constexpr int kCutsAStep = 4;

  struct Frame {
    std::size_t art;
    int number;
    rt::Rect bounds;
    rt::BitmapData rough;
  };

  void cutUntil(std::size_t end);

  std::vector<std::shared_ptr<rt::Clip>> arts_;
  std::vector<Frame> frames_;
  std::vector<std::shared_ptr<TekiArt>> drawn_;
  std::size_t cut_ = 0;
  std::atomic<std::size_t> painted_ = 0;
  std::jthread painter_;  // last, so that it starts when the rest is ready, and is stopped first
};

}  // namespace vorlo
