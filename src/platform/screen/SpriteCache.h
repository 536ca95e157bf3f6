#pragma once

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>

#include "platform/screen/Sprite.h"
#include "platform/screen/Workers.h"

namespace platform {

/// Decides at which scales a picture is worth rasterising, and keeps the results while it lives. A frame
/// waits only for a picture that has no sprite at all; sharper ones, and those that may wait, are painted on
/// another thread.
class SpriteCache {
 public:
  /// `pixelScale` is how many pixels a stage unit takes.
  SpriteCache(rt::Rasteriser& rasteriser, double pixelScale);

  /// Rasterises these now, unless they may wait, and lets all others go.
  void prepare(const std::vector<rt::PictureUse>& uses);
  /// Rasterises these behind the frames, and keeps them until the next `prepare`.
  void expect(const std::vector<rt::PictureUse>& uses);
  /// As `prepare`, but what is missing is painted behind the frames, and no frame waits.
  void relist(const std::vector<rt::PictureUse>& uses);

  /// Takes in what has been sharpened, and lets go of what is dead or no longer used.
  void beginFrame();
  /// Rasterises now, side by side, those of these that have no sprite at all. Their scales are in pixels, as
  /// `sprite` takes them.
  void paintFirstShown(const std::vector<rt::PictureUse>& shown);
  /// The best there is, until the next frame. An `upright` picture would gain from one of exactly `scale`.
  const Sprite& sprite(const rt::PicturePtr& picture, double scale, bool upright);
  /// Starts on the sprites that this frame would have liked.
  void endFrame();

  /// Drawing the same frame again would sharpen something, or set about it.
  bool canImprove() const;
  void awaitSharpening();
  /// Until everything asked for behind the frames is painted.
  void awaitAll();
  /// Until what may wait is painted, for at most that long. Sharper sprites aside: no frame waits for them.
  void awaitExpected(std::chrono::duration<double, std::milli> most);
  std::size_t size() const;

 private:
  struct Order {
    rt::PicturePtr picture;
    double scale;
    bool expected = false;  ///< rather than a sharper sprite for what shows
    std::optional<Sprite> sprite;
  };
  using Orders = std::vector<Order>;
  struct Version {
    Sprite sprite;
    long usedIn = 0;
    bool kept = false;  ///< stays even when it is not used
  };
  struct Entry {
    std::weak_ptr<const rt::Picture> picture;
    std::vector<Version> versions;
    std::vector<double> scalesNow, scalesBefore;  ///< as drawn in this frame and in the last

    Version* closestTo(double scale);
  };

  /// Keeps these, and lets go of all other pictures but the expected. What is missing and may not wait is
  /// painted now, unless `behind`.
  void keepOnly(std::vector<rt::PictureUse> uses, bool behind);
  Entry& entryOf(const rt::PicturePtr& picture);
  /// Keeps the sprites of the picture at these scales, and adds to `missing` those that it lacks.
  void keep(const rt::PicturePtr& picture, const std::set<double>& scales, Orders& missing);
  std::vector<double> scalesToPrepare(const rt::Picture& picture, const std::set<double>& used) const;
  std::optional<double> betterScale(const Entry& entry, double has, double needs, bool upright);
  double texelScale(const rt::Picture& picture, double scale, bool upright) const;
  double areaOf(const rt::Picture& picture, double scale) const;
  void paintNow(Orders orders);
  /// Of the order's sprite, from `first` up to `end` or to the last band.
  void paintBands(Order& order, int first = 0, int end = INT_MAX);
  void takeIn(Orders painted, bool kept);

  // Behind the frames, sharper ones first.
  bool isOrdered(const rt::Picture& picture, double scale) const;
  void order(Orders orders);
  void paintBehind(const std::stop_token& stop);
  /// Forgets all that was ordered, and what was painted of it.
  void giveUpBehind();
  /// Forgets what was ordered of other pictures, without waiting for the one being painted.
  void forgetOrdersBut(const std::vector<const rt::Picture*>& wanted);

  rt::Rasteriser& rasteriser_;
  double pixelScale_;
  std::unordered_map<const rt::Picture*, Entry> entries_;
  long frame_ = 0;
  bool mayComeToRest_ = false;
  static constexpr int kThreads = 8;
  /// Before the threads start.
  struct AllocatorTuning {
    AllocatorTuning();
  } allocatorTuning_;
  Workers workers_{kThreads};
  Orders wishes_;
  std::vector<rt::PictureUse> expected_;  ///< since the last `prepare`
  std::atomic<bool> givingUp_ = false;

  /// What is ordered and not yet taken in, for this thread alone.
  std::vector<std::pair<const rt::Picture*, double>> ordered_;
  std::mutex behind_;
  std::condition_variable_any posted_;
  std::condition_variable_any done_;
  std::deque<Order> queue_;
  Orders painted_;
  int sharpening_ = 0;  ///< sharper sprites queued or being painted
  bool painting_ = false;
  std::atomic<bool> sharpened_ = false;  ///< a sharper sprite is waiting to be taken in
  std::jthread painter_;  // last, so that it starts when the rest is ready, and is stopped first
};

inline bool sameScale(double a, double b) { return std::abs(a - b) <= b * 1e-4; }

}  // namespace platform
