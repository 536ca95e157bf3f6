#include "platform/screen/SpriteCache.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Areas are in stage units, so that every window makes the same choices.
constexpr double kSmallArea = 250 * 250;
constexpr double kLargeArea = 400 * 400;
constexpr double kMostMagnifiedArea = 1300 * 1300;
// How far a sprite may be stretched or shrunk before it shows.
constexpr double kMostStretch = 1.15;
constexpr double kMostShrink = 1.6;
/// Filtered from this many texels a pixel, a turned sprite is as crisp as one that lies on the pixels.
constexpr double kFineness = 1.6;
constexpr long kFramesKeptUnused = 120;

}  // namespace

SpriteCache::AllocatorTuning::AllocatorTuning() {
  // Left to adapt, the allocator lets every painting thread keep the most pixels that it ever held.
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TRIM_THRESHOLD, 768 << 10);
  // And it gives each thread that finds the others' arenas busy one of its own, which keeps what it held
  // too: the peak of memory was 98 MB with as many as it liked, and 91 MB with ten.
  mallopt(M_ARENA_MAX, kThreads + 2);
}

SpriteCache::SpriteCache(rt::Rasteriser& rasteriser, double pixelScale)
    : rasteriser_(rasteriser), pixelScale_(pixelScale) {}

void SpriteCache::prepare(const std::vector<rt::PictureUse>& uses) {
  givingUp_ = true;
  sharpening_ = {};
  givingUp_ = false;
  std::unordered_map<rt::PicturePtr, std::set<double>> wanted;
  for (const rt::PictureUse& use : uses) {
    if (!std::holds_alternative<rt::Fill>(use.picture->source()) && use.scale > 0) wanted[use.picture];
  }
  std::erase_if(entries_, [&](const auto& entry) { return !wanted.contains(entry.second.picture.lock()); });

  std::vector<const rt::Picture*> pictures;
  for (const auto& [picture, scales] : wanted) pictures.push_back(picture.get());
  workers_.run(pictures.size(), [&](std::size_t index) { pictures[index]->bounds(); });
  for (const auto& [picture, scale, turns] : uses) {
    if (const auto found = wanted.find(picture); found != wanted.end() && scale > 0)
      found->second.insert(texelScale(*picture, scale * pixelScale_, !turns));
  }

  Orders missing;
  for (const auto& [picture, scales] : wanted) {
    Entry& entry = entryOf(picture);
    for (Version& version : entry.versions) version.kept = false;
    for (const double scale : scalesToPrepare(*picture, scales)) {
      if (Version* has = entry.closestTo(scale); has && sameScale(has->sprite.scale(), scale)) {
        has->kept = true;
      } else {
        missing.push_back({picture, scale});
      }
    }
  }
  paintNow(std::move(missing));
}

std::vector<double> SpriteCache::scalesToPrepare(const rt::Picture& picture,
                                                 const std::set<double>& used) const {
  const double own = pixelScale_, most = *used.rbegin();
  // A large picture gets no later chance to be exact at its own size.
  if (most <= own || areaOf(picture, own) <= kLargeArea || !used.contains(own)) return {most};
  if (most <= own * kMostStretch) return {own};
  return {own, most};
}

void SpriteCache::beginFrame() {
  ++frame_;
  mayComeToRest_ = false;
  if (canImprove()) takeIn(sharpening_.get(), false);
  std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
  for (auto& [picture, entry] : entries_) {
    entry.scalesBefore.swap(entry.scalesNow);
    entry.scalesNow.clear();
    std::erase_if(entry.versions, [&](const Version& version) {
      return !version.kept && frame_ - version.usedIn > kFramesKeptUnused;
    });
  }
}

const Sprite& SpriteCache::sprite(const rt::PicturePtr& picture, double scale, bool upright) {
  Entry& entry = entryOf(picture);
  scale = texelScale(*picture, scale, upright);
  entry.scalesNow.push_back(scale);
  // What first shows small is often about to zoom in to its own size.
  if (entry.versions.empty()) paintNow({{picture, std::max(scale, pixelScale_)}});

  Version& version = *entry.closestTo(scale);
  version.usedIn = frame_;
  if (const auto better = betterScale(entry, version.sprite.scale(), scale, upright)) {
    const auto isIt = [&](const Order& wish) {
      return wish.picture == picture && sameScale(wish.scale, *better);
    };
    if (std::ranges::none_of(wishes_, isIt)) wishes_.push_back({picture, *better});
  }
  return version.sprite;
}

std::optional<double> SpriteCache::betterScale(const Entry& entry, double has, double needs, bool upright) {
  if (sameScale(has, needs)) return {};
  const rt::PicturePtr picture = entry.picture.lock();
  const bool steady =
      std::ranges::any_of(entry.scalesBefore, [&](double old) { return sameScale(old, needs); });
  const bool large = areaOf(*picture, needs) > kLargeArea, blurred = needs > has * kMostStretch;

  if (large ? blurred : upright) {
    if (steady) return needs;
    mayComeToRest_ = true;
  }
  if (large || (!blurred && has <= needs * kMostShrink)) return {};
  // A zoom passes through a few fixed scales, two to an octave.
  const double step = std::ceil(2 * std::log2(needs / pixelScale_) - 0.01);
  return pixelScale_ * std::exp2(step / 2);
}

void SpriteCache::endFrame() {
  Orders wishes = std::exchange(wishes_, {});
  if (wishes.empty() || sharpening_.valid()) return;  // a later frame will wish again
  sharpening_ = std::async(std::launch::async, [this, orders = std::move(wishes)]() mutable {
    for (Order& order : orders) {
      order.sprite.emplace(*order.picture, order.scale);
      paintBands(order);
    }
    return std::move(orders);
  });
}

bool SpriteCache::canImprove() const {
  return mayComeToRest_ ||
         (sharpening_.valid() && sharpening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void SpriteCache::awaitSharpening() const {
  if (sharpening_.valid()) sharpening_.wait();
}

std::size_t SpriteCache::size() const {
  std::size_t count = 0;
  for (const auto& [picture, entry] : entries_) count += entry.versions.size();
  return count;
}

SpriteCache::Version* SpriteCache::Entry::closestTo(double scale) {
  const auto misfit = [scale](const Version& version) {
    const double octaves = std::log(version.sprite.scale() / scale);
    return octaves < 0 ? -octaves / std::log(kMostStretch) : octaves / std::log(kMostShrink);
  };
  return versions.empty() ? nullptr : &*std::ranges::min_element(versions, {}, misfit);
}

SpriteCache::Entry& SpriteCache::entryOf(const rt::PicturePtr& picture) {
  Entry& entry = entries_[picture.get()];
  if (entry.picture.expired()) entry = {picture};  // new, or at a dead one's address
  return entry;
}

// The scale at which to rasterise what is shown at `scale`.
double SpriteCache::texelScale(const rt::Picture& picture, double scale, bool upright) const {
  if (picture.bounds().empty()) return scale;
  if (!upright && areaOf(picture, scale) <= kSmallArea) scale *= kFineness;
  return std::min(scale,
                  pixelScale_ * std::max(1.0, std::sqrt(kMostMagnifiedArea / areaOf(picture, pixelScale_))));
}

double SpriteCache::areaOf(const rt::Picture& picture, double scale) const {
  return picture.bounds().width * picture.bounds().height * std::pow(scale / pixelScale_, 2);
}

void SpriteCache::paintNow(Orders orders) {
  // The largest go first, or one of them would be left running alone at the end.
  std::ranges::sort(orders, std::greater(),
                    [this](const Order& order) { return areaOf(*order.picture, order.scale); });
  // The fonts serve one thread at a time, so all the text is one job, and the first. A drawing is read once
  // for each run of its bands, and there are as many runs as threads to share them.
  struct Run {
    Order* order;
    int first, end;
  };
  std::vector<std::vector<Run>> jobs(1);
  for (Order& order : orders) {
    const int bands = order.sprite.emplace(*order.picture, order.scale).bands();
    if (std::holds_alternative<rt::TextRun>(order.picture->source())) {
      jobs.front().push_back({&order, 0, bands});
      continue;
    }
    const int length = (bands + kThreads - 1) / kThreads;
    for (int first = 0; first < bands; first += length)
      jobs.push_back({{&order, first, std::min(first + length, bands)}});
  }
  if (jobs.front().empty()) jobs.erase(jobs.begin());
  workers_.run(jobs.size(), [&](std::size_t index) {
    for (const auto& [order, first, end] : jobs[index]) paintBands(*order, first, end);
  });
  takeIn(std::move(orders), true);
}

void SpriteCache::paintBands(Order& order, int first, int end) {
  Sprite& sprite = *order.sprite;
  const auto painter = rasteriser_.partPainter(*order.picture, order.scale);
  const int step = sprite.bandsInPart(*painter);
  end = std::min(end, sprite.bands());
  for (int band = first; band < end && !givingUp_; band += step)
    sprite.paintBands(band, std::min(band + step, end), *painter);
}

void SpriteCache::takeIn(Orders painted, bool kept) {
  for (Order& order : painted)
    entryOf(order.picture).versions.push_back({std::move(*order.sprite), frame_, kept});
}

}  // namespace platform
