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

// A plain fill is drawn as it stands, and what shows at no size needs nothing.
bool needsSprite(const rt::PictureUse& use) {
  return !std::holds_alternative<rt::Fill>(use.picture->source()) && use.scale > 0;
}

}  // namespace

SpriteCache::AllocatorTuning::AllocatorTuning() {
  // Left to adapt, the allocator lets every painting thread keep the most pixels that it ever held; a
  // threshold of our own stops that. A sprite's pixels stay mapped on their own: served from the threads'
  // arenas, as with a mapping threshold of 2 MB, drawing took twice as long once a second renderer had come
  // and gone, as when a window moves to a display of another density.
  mallopt(M_TRIM_THRESHOLD, 768 << 10);
  // And it gives each thread that finds the others' arenas busy one of its own, which keeps what it held
  // too: the peak of memory was 98 MB with as many as it liked, and 91 MB with ten.
  mallopt(M_ARENA_MAX, kThreads + 2);
}

SpriteCache::SpriteCache(rt::Rasteriser& rasteriser, double pixelScale)
    : rasteriser_(rasteriser),
      pixelScale_(pixelScale),
      painter_([this](const std::stop_token& stop) { paintBehind(stop); }) {}

void SpriteCache::prepare(const std::vector<rt::PictureUse>& uses) {
  giveUpBehind();
  expected_.clear();
  keepOnly(uses, false);
}

void SpriteCache::relist(const std::vector<rt::PictureUse>& uses) {
  std::vector<rt::PictureUse> all = uses;
  all.insert(all.end(), expected_.begin(), expected_.end());
  keepOnly(std::move(all), true);
}

void SpriteCache::keepOnly(std::vector<rt::PictureUse> uses, bool behind) {
  struct Wanted {
    std::set<double> scales;
    bool mayWait = true;
  };
  std::unordered_map<rt::PicturePtr, Wanted> wanted;
  for (const rt::PictureUse& use : uses) {
    if (!needsSprite(use)) continue;
    wanted[use.picture].mayWait &= use.mayWait || behind;
  }
  std::erase_if(entries_, [&](const auto& entry) { return !wanted.contains(entry.second.picture.lock()); });
  std::vector<const rt::Picture*> pictures;
  for (const auto& [picture, want] : wanted) pictures.push_back(picture.get());
  forgetOrdersBut(pictures);

  // Measuring is worth the threads only for what is new.
  std::erase_if(pictures, [](const rt::Picture* picture) { return picture->isMeasured(); });
  workers_.run(pictures.size(), [&](std::size_t index) { pictures[index]->bounds(); });
  for (const auto& [picture, scale, turns, mayWait] : uses) {
    if (const auto found = wanted.find(picture); found != wanted.end() && scale > 0)
      found->second.scales.insert(texelScale(*picture, scale * pixelScale_, !turns));
  }

  Orders missing, later;
  for (const auto& [picture, want] : wanted) {
    for (Version& version : entryOf(picture).versions) version.kept = false;
    keep(picture, want.scales, want.mayWait ? later : missing);
  }
  paintNow(std::move(missing));
  order(std::move(later));
}

void SpriteCache::expect(const std::vector<rt::PictureUse>& uses) {
  expected_.insert(expected_.end(), uses.begin(), uses.end());
  Orders later;
  for (const rt::PictureUse& use : uses) {
    if (needsSprite(use))
      keep(use.picture, {texelScale(*use.picture, use.scale * pixelScale_, !use.turns)}, later);
  }
  order(std::move(later));
}

void SpriteCache::keep(const rt::PicturePtr& picture, const std::set<double>& scales, Orders& missing) {
  Entry& entry = entryOf(picture);
  for (const double scale : scalesToPrepare(*picture, scales)) {
    if (Version* has = entry.closestTo(scale); has && sameScale(has->sprite.scale(), scale)) {
      has->kept = true;
    } else if (!isOrdered(*picture, scale)) {
      missing.push_back({picture, scale, true});
    }
  }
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
  Orders painted;
  {
    const std::scoped_lock lock(behind_);
    sharpened_ = false;
    painted.swap(painted_);
  }
  takeIn(std::move(painted), false);
  std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
  for (auto& [picture, entry] : entries_) {
    entry.scalesBefore.swap(entry.scalesNow);
    entry.scalesNow.clear();
    std::erase_if(entry.versions, [&](const Version& version) {
      return !version.kept && frame_ - version.usedIn > kFramesKeptUnused;
    });
  }
}

void SpriteCache::paintFirstShown(const std::vector<rt::PictureUse>& shown) {
  Orders missing;
  for (const auto& [picture, scale, turns, mayWait] : shown) {
    const auto isIt = [&](const Order& order) { return order.picture == picture; };
    if (!entryOf(picture).versions.empty() || std::ranges::any_of(missing, isIt)) continue;
    missing.push_back({picture, std::max(texelScale(*picture, scale, !turns), pixelScale_)});
  }
  paintNow(std::move(missing));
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
    if (std::ranges::none_of(wishes_, isIt) && !isOrdered(*picture, *better))
      wishes_.push_back({picture, *better});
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
  {
    const std::scoped_lock lock(behind_);
    if (sharpening_ > 0) return;  // a later frame will wish again
  }
  order(std::move(wishes));
}

bool SpriteCache::canImprove() const { return mayComeToRest_ || sharpened_; }

void SpriteCache::awaitSharpening() {
  std::unique_lock lock(behind_);
  done_.wait(lock, [this] { return sharpening_ == 0; });
}

void SpriteCache::awaitAll() {
  std::unique_lock lock(behind_);
  done_.wait(lock, [this] { return queue_.empty() && !painting_; });
}

void SpriteCache::awaitExpected(std::chrono::duration<double, std::milli> most) {
  std::unique_lock lock(behind_);
  done_.wait_for(lock, most, [this] { return std::ssize(queue_) + painting_ == sharpening_; });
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

// What was painted behind the frames may have been needed, and painted, first, or no longer be wanted.
void SpriteCache::takeIn(Orders painted, bool kept) {
  for (Order& order : painted) {
    const bool wanted = std::erase(ordered_, std::pair(order.picture.get(), order.scale)) > 0;
    if (!kept && order.expected && !wanted) continue;
    Entry& entry = entryOf(order.picture);
    if (Version* has = entry.closestTo(order.scale); has && sameScale(has->sprite.scale(), order.scale)) {
      has->kept |= order.expected;
    } else {
      entry.versions.push_back({std::move(*order.sprite), frame_, kept || order.expected});
    }
  }
}

bool SpriteCache::isOrdered(const rt::Picture& picture, double scale) const {
  return std::ranges::any_of(ordered_, [&](const auto& ordered) {
    return ordered.first == &picture && sameScale(ordered.second, scale);
  });
}

void SpriteCache::order(Orders orders) {
  if (orders.empty()) return;
  const std::scoped_lock lock(behind_);
  for (Order& order : orders) {
    ordered_.emplace_back(order.picture.get(), order.scale);
    if (order.expected) {
      queue_.push_back(std::move(order));
    } else {
      ++sharpening_;
      queue_.push_front(std::move(order));
    }
  }
  posted_.notify_one();
}

// One at a time: with more threads behind them, the frames' own logic ran slower.
void SpriteCache::paintBehind(const std::stop_token& stop) {
  std::unique_lock lock(behind_);
  while (posted_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    Order order = std::move(queue_.front());
    queue_.pop_front();
    painting_ = true;
    lock.unlock();
    order.sprite.emplace(*order.picture, order.scale);
    paintBands(order);
    lock.lock();
    painting_ = false;
    if (!order.expected) {
      --sharpening_;
      sharpened_ = true;
    }
    if (!givingUp_) painted_.push_back(std::move(order));
    done_.notify_all();
  }
}

void SpriteCache::forgetOrdersBut(const std::vector<const rt::Picture*>& wanted) {
  const std::set<const rt::Picture*> keeps(wanted.begin(), wanted.end());
  std::erase_if(ordered_, [&](const auto& ordered) { return !keeps.contains(ordered.first); });
  const std::scoped_lock lock(behind_);
  std::erase_if(queue_, [&](const Order& order) {
    const bool unwanted = !keeps.contains(order.picture.get());
    if (unwanted && !order.expected) --sharpening_;
    return unwanted;
  });
  done_.notify_all();
}

void SpriteCache::giveUpBehind() {
  std::unique_lock lock(behind_);
  givingUp_ = true;
  queue_.clear();
  done_.wait(lock, [this] { return !painting_; });
  givingUp_ = false;
  painted_.clear();
  ordered_.clear();
  sharpening_ = 0;
  sharpened_ = false;
}

}  // namespace platform
