#include <gmock/gmock.h>

#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"
#include "playtest/Case.h"

// The window paints again only what changed, over and under what it keeps of what stood still. Frame by frame
// through the game's own places, what it shows must be a whole repaint of the same list.

namespace vorlo {
namespace {

/// Follows the game as the window does, and holds each frame that it draws to a whole repaint.
class ProvingScreen : public platform::OffscreenScreen {
 public:
  ProvingScreen(int width, int height)
      : OffscreenScreen(harness::sharedLibrary().rasteriser(), width, height) {}

  void follow(harness::GameSession& game) {
    launched_ = game.launched.listen([this, &game] {
      following_ = OffscreenScreen::follow(game.runtime());
      game.drive(&rt::Runtime::prepare);
    });
    frames_ = game.framePassed.listen([this, &game] {
      game.runtime().record(list_);
      if (list_ == drawn_) return;
      const rt::Image shown = platform::copyOf(renderer_->draw(list_));
      const rt::Image whole = renderer_->paintedWhole();
      std::size_t apart = 0;
      for (std::size_t i = 0; i < whole.pixels.size(); ++i) apart += shown.pixels[i] != whole.pixels[i];
      if (apart > 0) ++framesApart;
      ++framesDrawn;
      for (const rt::Rect& box : renderer_->changed().boxes()) pixelsPainted += box.width * box.height;
      drawn_ = list_;
      sleep(5);
    });
  }

  int framesDrawn = 0, framesApart = 0;
  double pixelsPainted = 0;

 private:
  rt::Subscription launched_, frames_;
  std::vector<rt::Subscription> following_;
  rt::DrawList list_, drawn_;
};

struct Place {
  const char* playthrough;
  int width, height;
  /// Of the window, the most that its frames are handed on average: a whole repaint is 1.
  double mostPainted;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.playthrough; }

class Painting : public testing::TestWithParam<Place> {};

TEST_P(Painting, EveryFrameIsAWholeRepaint) {
  const auto& [playthrough, width, height, mostPainted] = GetParam();
  const std::string file = std::string("playthroughs/") + playthrough + ".play";
  const playtest::Case played = playtest::readCases(*playtest::readPlaythrough(file)).front();
  playtest::Setup setup = played.setup;
  setup.auditsCues = false;
  playtest::Player player(setup);
  player.files = {file};
  ProvingScreen screen(width, height);
  screen.follow(player.game);
  EXPECT_FALSE(playtest::playSteps(played, player));
  EXPECT_EQ(screen.framesApart, 0) << "of " << screen.framesDrawn;
  EXPECT_LT(screen.pixelsPainted / screen.framesDrawn / (width * height), mostPainted);
}

// The title and the select with its scrolling backdrop, the how-to-play cartoon and its masks, three stages
// with their popups, the records book with its turning pages and cards; popups that fade in and out, on a
// window of another shape with bars; and the final stage's scrolling street.
INSTANTIATE_TEST_SUITE_P(Places, Painting,
                         testing::Values(Place{"first-launch", 320, 560, 0.75},
                                         Place{"play-scene", 330, 540, 0.75},
                                         Place{"stage30-sky", 320, 560, 0.9}));

}  // namespace
}  // namespace vorlo
