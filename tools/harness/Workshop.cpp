/*
 * Keeps one renderer and asset library for the whole process, built on the first call to either
 * function.
 */
#include "harness/Workshop.h"

#include <optional>

#include "platform/DataFolder.h"
#include "platform/PosixFiles.h"
#include "platform/graphics/CairoRasteriser.h"
#include "platform/screen/OffscreenScreen.h"

namespace harness {
namespace {

// The order of members counts: `library` is built from `files` and `rasteriser`, so both come
// before it and outlive it.
struct Workshop {
  platform::CairoRasteriser rasteriser;
  /// It only reads what came with the game.
  const platform::PosixFiles files{platform::dataFolder(), platform::dataFolder()};
  rt::Library library{files, rasteriser};
  std::optional<platform::OffscreenScreen> screen;
  rt::Rect screenShows;
};

Workshop& workshop() {
  static Workshop instance;
  return instance;
}

}  // namespace

rt::Library& sharedLibrary() { return workshop().library; }

rt::Image render(const rt::DrawList& list, const rt::Rect& visible) {
  Workshop& shop = workshop();
  // The screen is reused until a different area is asked for.
  if (!shop.screen || shop.screenShows != visible) {
    shop.screen.emplace(shop.rasteriser, static_cast<int>(visible.width), static_cast<int>(visible.height),
                        visible);
    shop.screenShows = visible;
  }
  return shop.screen->capture(list);
}

}  // namespace harness
