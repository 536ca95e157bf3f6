/*
 * Takes pictures of a game at settled moments and compares two folders of such pictures. ShotTaker
 * listens to each passed frame, notes when a scene or stage is due, and draws the game's current
 * display list to a numbered PNG when its moment comes. compareShots() pairs files by name, so two
 * runs are comparable only if their cases reach the same places in the same order.
 */
#include "playtest/Shots.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

#include "game/scenes/play/GameScene.h"
#include "game/system/SceneController.h"
#include "harness/GameSession.h"
#include "harness/Workshop.h"
#include "platform/graphics/Png.h"
#include "platform/screen/OffscreenScreen.h"
#include "runtime/core/Strings.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// The records book fills its page as its curtain goes.
constexpr int kFramesToSettle = 24;

/// Three figures, so that they sort in order even in the whole game.
std::string numbered(int number) {
  const std::string figures = std::to_string(number);
  // 7 becomes 007 and 1234 stays as it is. The size test comes first because 3 minus a larger
  // unsigned size would wrap to a huge count.
  return std::string(figures.size() < 3 ? 3 - figures.size() : 0, '0') + figures;
}

struct Shot {
  int width = 0, height = 0;
  /// Each pixel's four channels; the last is nothing in a file without alpha.
  std::vector<std::array<unsigned char, 4>> pixels;
};

// Nothing comes back for a file that is missing or is no readable PNG. Cairo then hands out a
// surface with an error status rather than null, so the status has to be asked before the pixels.
std::optional<Shot> readShot(const fs::path& file) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  cairo_surface_flush(surface.get());
  Shot shot{cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
  const bool alpha = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      // Rows are found by stride, as cairo may pad them beyond width * 4 bytes.
      const unsigned char* pixel = data + static_cast<std::ptrdiff_t>(y) * stride + x * 4;
      shot.pixels.push_back({pixel[0], pixel[1], pixel[2], pixel[3]});
      // Without alpha the fourth byte is undefined in cairo's format and could make equal pictures
      // differ.
      if (!alpha) shot.pixels.back()[3] = 0;
    }
  }
  return shot;
}

// Looks at the folder itself, not at those inside it. A folder that cannot be opened throws.
std::set<std::string> shotsIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
  }
  return names;
}

struct Difference {
  long pixels = 0;
  int most = 0;  ///< levels, in the channel that differs most
};

// Both shots must have the same size, which compareShots() checks first. A pixel counts once
// however many channels differ: {10, 10, 10, 0} against {10, 12, 11, 0} adds one pixel and a
// `most` of 2.
Difference differenceOf(const Shot& before, const Shot& after) {
  Difference difference;
  for (std::size_t at = 0; at < before.pixels.size(); ++at) {
    int most = 0;
    for (std::size_t channel = 0; channel < 4; ++channel)
      most = std::max(most, std::abs(before.pixels[at][channel] - after.pixels[at][channel]));
    difference.pixels += most > 0;
    difference.most = std::max(difference.most, most);
  }
  return difference;
}

}  // namespace

std::optional<rt::Point> readWindow(std::string_view text) {
  const std::size_t by = text.find('x');
  if (by == std::string_view::npos) return std::nullopt;
  const auto width = rt::toInt(text.substr(0, by)), height = rt::toInt(text.substr(by + 1));
  // Zero and negative sizes are refused, since shoot() derives the picture's size from them.
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return rt::Point(*width, *height);
}

// The settings and the game are held by reference and must outlive this object. The listener
// captures `this`, so the object must also stay where it was made.
ShotTaker::ShotTaker(const ShotSettings& settings, harness::GameSession& game, std::string name)
    : settings_(settings),
      game_(game),
      name_(std::move(name)),
      frames_(game.framePassed.listen([this] { onFrame(); })) {}

void ShotTaker::shootEnding() {
  if (game_.isRunning()) shoot("end");
}

void ShotTaker::onFrame() {
  if (!game_.isRunning()) return;
  // Each change of scenes, or return to one that waited, is a new arrival.
  if (!game_.main().sceneController->is_start()) {
    sceneDue_ = stageDue_ = true;
    // Drops a countdown that the scene being left had not finished, which would otherwise shoot
    // the next scene too early.
    framesToShot_ = 0;
    return;
  }
  const rt::DisplayObject* curtain = game_.find("Main.loading");
  const vorlo::GameScene* stage = game_.playScene();
  // A stage is shot as its play begins, once its title has gone; any other scene once it has settled.
  if (sceneDue_ && (!curtain || !curtain->shown())) {
    sceneDue_ = false;
    if (!stage) framesToShot_ = kFramesToSettle;
  }
  // The frame that starts the countdown already counts: 24 drops to 23 at once, and the shot falls
  // 23 frames later. At 0 the first test keeps the counter from going below.
  if (framesToShot_ > 0 && --framesToShot_ == 0) shoot(std::string(game_.scene()->className()));
  if (stageDue_ && stage && stage->stageStartFlg()) {
    stageDue_ = false;
    shoot("stage" + std::to_string(stage->stageCustomNo));
  }
}

void ShotTaker::shoot(const std::string& what) {
  const rt::Rect visible = game_.visibleArea();
  // The smaller ratio makes the whole 640 x 1120 stage fit: a window of 1280 x 1120 gives min(2,
  // 1) = 1. The picture covers the visible area at that density, so it need not have the window's
  // own size.
  const double density = std::min(settings_.window.x / 640, settings_.window.y / 1120);
  // A screen of its own each time, so that no shot depends on the sprites that the ones before it left.
  platform::OffscreenScreen screen(harness::sharedLibrary().rasteriser(),
                                   static_cast<int>(std::lround(visible.width * density)),
                                   static_cast<int>(std::lround(visible.height * density)), visible);
  rt::DrawList list;
  game_.runtime().record(list);
  platform::savePng(
      screen.capture(list),
      (fs::path(settings_.folder) / (name_ + "." + numbered(++taken_) + "-" + what + ".png")).string());
}

bool compareShots(const std::string& before, const std::string& after, std::ostream& out) {
  std::set<std::string> names = shotsIn(before);
  const std::set<std::string> afterNames = shotsIn(after);
  // The union of both listings, so that a shot present on one side only is reported too.
  names.insert(afterNames.begin(), afterNames.end());
  int same = 0, withinALevel = 0, more = 0, unmatched = 0;
  for (const std::string& name : names) {
    const std::optional<Shot> was = readShot(fs::path(before) / name);
    const std::optional<Shot> is = readShot(fs::path(after) / name);
    if (!was || !is) {
      ++unmatched;
      out << name << ": "
          << (was  ? "not in " + after
              : is ? "not in " + before
                   : "unreadable in both")
          << '\n';
    } else if (was->width != is->width || was->height != is->height) {
      // A change of size fails the comparison outright, and this branch keeps differenceOf() from
      // pairing pixels of unequal pictures.
      ++more;
      out << name << ": " << was->width << " x " << was->height << " against " << is->width << " x "
          << is->height << '\n';
    } else if (const Difference difference = differenceOf(*was, *is); difference.pixels == 0) {
      ++same;
    } else {
      // A shot that is off by one level at most is still listed but does not make the result
      // false.
      ++(difference.most <= 1 ? withinALevel : more);
      out << name << ": " << difference.pixels << " of " << was->pixels.size() << " pixels differ, by up to "
          << difference.most << (difference.most == 1 ? " level\n" : " levels\n");
    }
  }
  out << names.size() << " shots: " << same << " the same, " << withinALevel << " within one level, " << more
      << " differ more, " << unmatched << " unmatched" << std::endl;
  return more == 0 && unmatched == 0;
}

}  // namespace playtest
