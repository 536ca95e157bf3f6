#pragma once

#include <chrono>
#include <cmath>
#include <set>
#include <unordered_map>

#include "platform/screen/Gpu.h"

namespace platform {

/// A picture rasterised at one scale.
struct Sprite {
  double scale = 1;  ///< texels a unit
  rt::Rect box;      ///< in texels from the picture's origin
  rt::Rect core;     ///< a part of `box` that is wholly opaque
  Texture texture;   ///< none when the picture has no ink
};

/// Decides at which scales a picture is worth rasterising, and keeps the results while it lives.
class TextureCache {
 public:
  /// `pixelScale` is how many pixels a stage unit takes.
  TextureCache(Gpu& gpu, rt::Rasteriser& rasteriser, double pixelScale);

  /// Rasterises these now, and lets all others go.
  void prepare(const std::vector<rt::PictureUse>& uses);
  /// Lets go of what is dead or no longer used.
  void beginFrame();
  /// The best sprite that this frame can afford. An `upright` picture would gain from one of exactly `scale`.
  Sprite sprite(const rt::PicturePtr& picture, double scale, bool upright);
  /// The shape of that sprite in white.
  Texture silhouette(const rt::PicturePtr& picture, const Sprite& sprite);

  /// Drawing the same frame again would sharpen something.
  bool canImprove() const { return canImprove_; }
  std::size_t bytes() const;

 private:
  struct Version {
    Sprite sprite;
    Texture silhouette;
    long usedIn = 0;
    bool kept = false;  ///< stays even when it is not used
  };
  /// A sprite that has no texture yet.
  struct Painted {
    Sprite sprite;
    FoldedImage pixels;
  };
  struct Entry {
    std::weak_ptr<const rt::Picture> picture;
    std::vector<Version> versions;
    std::vector<double> scalesNow, scalesBefore;  ///< as drawn in this frame and in the last

    Version* closestTo(double scale);
  };

  Entry& entryOf(const rt::PicturePtr& picture);
  std::vector<double> scalesToPrepare(const rt::Picture& picture, const std::set<double>& used) const;
  double capped(const rt::Picture& picture, double scale) const;
  bool isLarge(const rt::Picture& picture, double scale) const;
  std::optional<double> betterScale(const Entry& entry, double has, double needs, bool upright);
  Painted rasterise(const rt::Picture& picture, double scale) const;
  Version& add(Entry& entry, const Painted& painted);
  Version& paint(Entry& entry, double scale);

  Gpu& gpu_;
  rt::Rasteriser& rasteriser_;
  double pixelScale_;
  std::unordered_map<const rt::Picture*, Entry> entries_;
  long frame_ = 0;
  std::chrono::steady_clock::duration spentPainting_{};
  bool canImprove_ = false;
};

inline bool sameScale(double a, double b) { return std::abs(a - b) <= b * 1e-4; }

}  // namespace platform
