/*
 * Keeps pictures as textures at a few chosen scales and decides when a sharper one is worth
 * painting. Pictures known in advance are rasterised on several threads, while the calling thread
 * uploads the results. After that each frame begins with beginFrame, which ages out unused
 * versions and sets aside the scales drawn last time. Each request for a sprite then takes the
 * closest version, and compares its scale with those set aside to tell a picture at rest from one
 * that is zooming.
 */
#include "platform/screen/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/graphics/Pixels.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Areas are in stage units, so that every window makes the same choices.
constexpr double kLargeArea = 400 * 400;
constexpr double kMostMagnifiedArea = 1300 * 1300;
// How far a sprite may be stretched or shrunk before it shows.
constexpr double kMostStretch = 1.15;
constexpr double kMostShrink = 1.6;
// Checked before a painting starts and not during it, so the last one in a frame may overrun it.
constexpr auto kSharpeningBudget = 1500us;
// A version last used in frame 10 goes at the start of frame 131, unless it is kept.
constexpr long kFramesKeptUnused = 120;
// Counts the calling thread, so at most five others are started. Where the number of cores is
// unknown and reported as 0, the calling thread does everything.
constexpr unsigned kMostThreads = 6;

double areaOf(const rt::Picture& picture) { return picture.bounds().width * picture.bounds().height; }

// The length of a drawing's source stands in for the time it takes to paint. Everything else
// counts as 0 and so goes last.
std::size_t effortOf(const rt::Picture& picture) {
  const auto* drawing = std::get_if<rt::Svg>(&picture.source());
  return drawing ? drawing->document.size() : 0;
}

using Task = std::function<void(std::size_t)>;

// For every index below `count`, runs `work` on one of a few cores and then, soon after, `collect` on this
// thread. What they throw comes out here.
void inParallel(std::size_t count, const Task& work, const Task& collect) {
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::vector<std::size_t> done;
  const auto workOnNext = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    work(index);
    const std::scoped_lock lock(mutex);
    done.push_back(index);
    return true;
  };
  const auto takeDone = [&] {
    const std::scoped_lock lock(mutex);
    return std::exchange(done, {});
  };

  // Declared after all that the threads use: should this thread throw, the futures' destructors
  // wait for the threads before the rest is destroyed.
  std::vector<std::future<void>> others;
  for (unsigned i = 1; i < std::min(kMostThreads, std::thread::hardware_concurrency()); ++i) {
    others.push_back(std::async(std::launch::async, [&] {
      while (workOnNext()) continue;
    }));
  }
  while (workOnNext()) std::ranges::for_each(takeDone(), collect);
  // Waits for each thread and rethrows what it threw. Nothing is added to the done list after
  // this, so the last collection misses nothing.
  for (std::future<void>& other : others) other.get();
  std::ranges::for_each(takeDone(), collect);
}

}  // namespace

TextureCache::TextureCache(Gpu& gpu, rt::Rasteriser& rasteriser, double pixelScale)
    : gpu_(gpu), rasteriser_(rasteriser), pixelScale_(pixelScale) {
  // Left to adapt, the allocator lets every painting thread keep the most pixels that it ever held.
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
}

void TextureCache::prepare(const std::vector<rt::PictureUse>& uses) {
  std::unordered_map<rt::PicturePtr, std::set<double>> wanted;
  for (const auto& [picture, scale] : uses) {
    if (std::holds_alternative<rt::Fill>(picture->source()) || scale <= 0) continue;
    // From here on scales are in texels a unit. Every set has at least one scale and is sorted,
    // which scalesToPrepare relies on to find the largest.
    wanted[picture].insert(scale * pixelScale_);
  }
  // The entry of a dead picture locks to null, which is never wanted, so it goes too.
  std::erase_if(entries_, [&](const auto& entry) { return !wanted.contains(entry.second.picture.lock()); });

  struct Job {
    Entry& entry;
    const std::set<double>& scales;
    std::vector<Painted> painted;
  };
  std::vector<Job> jobs;
  // The longest jobs go first, or one of them would be left running alone at the end.
  std::multimap<std::size_t, rt::PicturePtr, std::greater<>> byEffort;
  for (const auto& [picture, scales] : wanted) byEffort.emplace(effortOf(*picture), picture);
  // Entries are made here, on one thread, because the workers must not change the map. References
  // into an unordered_map survive its growth.
  for (const auto& [effort, picture] : byEffort) jobs.push_back({entryOf(picture), wanted[picture]});

  const auto paintMissing = [&](std::size_t index) {
    auto& [entry, scales, painted] = jobs[index];
    const rt::PicturePtr picture = entry.picture.lock();
    // A version that is not marked again below is not dropped at once; it ages out like any other.
    for (Version& version : entry.versions) version.kept = false;
    for (const double scale : scalesToPrepare(*picture, scales)) {
      if (Version* has = entry.closestTo(scale); has && sameScale(has->sprite.scale, scale)) {
        has->kept = true;
      } else {
        painted.push_back(rasterise(*picture, scale));
      }
    }
  };
  // Runs on the thread that called prepare, once the job's painting is over, so nothing else
  // touches the entry. The exchange lets the pixels go right after their upload instead of holding
  // them until all jobs end.
  const auto upload = [&](std::size_t index) {
    for (const Painted& done : std::exchange(jobs[index].painted, {}))
      add(jobs[index].entry, done).kept = true;
  };
  inParallel(jobs.size(), paintMissing, upload);
}

std::vector<double> TextureCache::scalesToPrepare(const rt::Picture& picture,
                                                  const std::set<double>& used) const {
  // With pixelScale_ 2, a picture of 500 by 500 units is large. Used at 2 and 2.2 it is prepared
  // at 2 alone, as 2.2 is within the stretch allowed; used at 2 and 3 it gets both. A small one
  // used at 2 and 3 gets only 3.
  const double own = capped(picture, pixelScale_), most = capped(picture, *used.rbegin());
  // A large picture gets no later chance to be exact at its own size.
  if (most <= own || !isLarge(picture, own) || !used.contains(pixelScale_)) return {most};
  if (most <= own * kMostStretch) return {own};
  return {own, most};
}

void TextureCache::beginFrame() {
  ++frame_;
  spentPainting_ = {};
  canImprove_ = false;
  std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
  for (auto& [picture, entry] : entries_) {
    entry.scalesBefore.swap(entry.scalesNow);
    entry.scalesNow.clear();
    std::erase_if(entry.versions, [&](const Version& version) {
      return !version.kept && frame_ - version.usedIn > kFramesKeptUnused;
    });
  }
}

Sprite TextureCache::sprite(const rt::PicturePtr& picture, double scale, bool upright) {
  Entry& entry = entryOf(picture);
  scale = capped(*picture, scale);
  // Recorded after capping, so that the next frame compares like with like.
  entry.scalesNow.push_back(scale);
  Version* version = entry.closestTo(scale);
  if (!version) {
    // What first shows small is often about to zoom in to its own size.
    version = &paint(entry, std::max(scale, capped(*picture, pixelScale_)));
    // Something has to show, so this painting ignores the budget, though its time counts against
    // it.
    version->kept = true;
  }
  if (const auto better = betterScale(entry, version->sprite.scale, scale, upright)) {
    if (spentPainting_ < kSharpeningBudget) {
      version = &paint(entry, *better);
    } else {
      canImprove_ = true;
    }
  }
  version->usedIn = frame_;
  return version->sprite;
}

std::optional<double> TextureCache::betterScale(const Entry& entry, double has, double needs, bool upright) {
  if (sameScale(has, needs)) return {};
  const rt::PicturePtr picture = entry.picture.lock();
  const bool steady =
      std::ranges::any_of(entry.scalesBefore, [&](double old) { return sameScale(old, needs); });
  const bool large = isLarge(*picture, needs), blurred = needs > has * kMostStretch;

  // A large picture is repainted only when it would look blurred, a small upright one whenever it
  // is not exact, and both only once the scale has held for two frames.
  if (large ? blurred : upright) {
    if (steady) return needs;
    canImprove_ = true;  // if it turns out to have come to rest
  }
  if (large || (!blurred && has <= needs * kMostShrink)) return {};
  // A zoom passes through a few fixed scales, two to an octave.
  const double step = std::ceil(2 * std::log2(needs / pixelScale_) - 0.01);
  // With pixelScale_ 1, a need of 1.3 rounds up to step 1, a scale of about 1.41. The 0.01 keeps a
  // need just above a step from moving on to the next.
  return capped(*picture, pixelScale_ * std::exp2(step / 2));
}

Texture TextureCache::silhouette(const rt::PicturePtr& picture, const Sprite& sprite) {
  // The sprite must come from this cache and its version must still be there. The silhouette is
  // made on first use and lives as long as that version.
  Texture& texture = entryOf(picture).closestTo(sprite.scale)->silhouette;
  if (!texture) {
    rt::Image image = withMargin(rasteriser_.paint(*picture, sprite.scale));
    transformColors(image, rt::ColorTransform::tint(0xffffff, 1));
    texture = gpu_.upload(folded(image));
  }
  return texture;
}

std::size_t TextureCache::bytes() const {
  std::size_t sum = 0;
  for (const auto& [picture, entry] : entries_) {
    for (const Version& version : entry.versions)
      sum += version.sprite.texture.bytes() + version.silhouette.bytes();
  }
  return sum;
}

TextureCache::Version* TextureCache::Entry::closestTo(double scale) {
  // Being 1.15 times too small counts as much as being 1.6 times too large. For a need of 1, a
  // version at 1.3 (0.56) beats one at 0.9 (0.75).
  const auto misfit = [scale](const Version& version) {
    const double octaves = std::log(version.sprite.scale / scale);
    return octaves < 0 ? -octaves / std::log(kMostStretch) : octaves / std::log(kMostShrink);
  };
  return versions.empty() ? nullptr : &*std::ranges::min_element(versions, {}, misfit);
}

TextureCache::Entry& TextureCache::entryOf(const rt::PicturePtr& picture) {
  Entry& entry = entries_[picture.get()];
  if (entry.picture.expired()) entry = {picture};  // new, or at a dead one's address
  return entry;
}

double TextureCache::capped(const rt::Picture& picture, double scale) const {
  const rt::Rect& bounds = picture.bounds();
  if (bounds.empty()) return scale;
  constexpr int kMarginAndRounding = 6;
  const double bySide =
      (gpu_.largestTextureSide() - kMarginAndRounding) / std::max(bounds.width, bounds.height);
  // By area, a picture of 650 by 650 units may reach twice pixelScale_, and one beyond 1300 by
  // 1300 stops at pixelScale_ itself. Only the texture's side can force it lower.
  const double byArea = pixelScale_ * std::max(1.0, std::sqrt(kMostMagnifiedArea / areaOf(picture)));
  return std::min({scale, bySide, byArea});
}

bool TextureCache::isLarge(const rt::Picture& picture, double scale) const {
  return areaOf(picture) * std::pow(scale / pixelScale_, 2) > kLargeArea;
}

// Changes no entry and uploads nothing, so prepare can run it on its workers.
TextureCache::Painted TextureCache::rasterise(const rt::Picture& picture, double scale) const {
  const rt::Image image = withMargin(rasteriser_.paint(picture, scale));
  // SDL's software renderer would leave seams at the folds.
  return {{scale, boxOf(image), opaqueCore(image)}, gpu_.isSoftware() ? unfolded(image) : folded(image)};
}

TextureCache::Version& TextureCache::add(Entry& entry, const Painted& painted) {
  Sprite sprite = painted.sprite;
  if (!sprite.box.empty()) sprite.texture = gpu_.upload(painted.pixels);
  // Counting as used now gives it the full span before it can age out.
  return entry.versions.emplace_back(Version{.sprite = std::move(sprite), .usedIn = frame_});
}

TextureCache::Version& TextureCache::paint(Entry& entry, double scale) {
  const auto began = std::chrono::steady_clock::now();
  // The picture must be alive, which the caller's own pointer ensures. The upload is timed along
  // with the painting.
  Version& version = add(entry, rasterise(*entry.picture.lock(), scale));
  spentPainting_ += std::chrono::steady_clock::now() - began;
  return version;
}

}  // namespace platform
