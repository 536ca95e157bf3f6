// The program that players run, on a real X server.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "game/system/store/Sqlite.h"
#include "harness/Aim.h"
#include "harness/GameSession.h"
#include "runtime/core/Log.h"
#include "window/VirtualDesktop.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;

/// The real game, and a windowless twin that is played alongside to find out where things are. The game
/// runs on the real clock, so each gesture is repeated until its debug log says that it has worked.
class RealWindow : public testing::Test {
 protected:
  RealWindow() { twin.launch(); }

  void await(const std::string& line) {
    repeatUntil(line, [] {});
  }

  // The twin supplies the point: once its finger can tap the part, the same stage point serves in
  // the real window, whatever size that has.
  void tapUntil(const std::string& line, const std::string& path) {
    twin.await(path, [&] { return twin.finger.canTap(path); });
    const rt::Point at = twin.finger.aimAt(path);
    dragUntil(line, at, at);
  }

  void pickUp(const std::string& path) {
    tapUntil("ItemGetPop is open", path);
    tapUntil("ItemGetPop is closed", "ItemGetPop._in.close_btn");
  }

  void use(const std::string& item, const std::string& zone) {
    twin.run(12);
    // The item hangs above the finger, so the release is that much below the zone's centre.
    dragUntil(item + " is used", twin.finger.aimAt("/itemCtrl._in.icon0"),
              twin.part(zone).globalBounds().center() + harness::kFingerBelowItem);
  }

  // The order counts: the environment needs the folder and the display, and the game needs the
  // environment. They go in reverse, so the game is stopped before its display and its saves are
  // taken away.
  const harness::TempFolder home;
  VirtualDesktop desktop;
  const std::vector<std::string> environment{"DISPLAY=" + desktop.name(), "SDL_VIDEODRIVER=x11",
                                             "SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + home.path(),
                                             "VORLO_LOG=1"};
  Process game{{"./vorlo3"}, environment};
  harness::GameSession twin;

 private:
  void dragUntil(const std::string& line, rt::Point from, rt::Point to) {
    repeatUntil(
        line, [&] { desktop.drag(from, to); },
        [&] {
          twin.finger.press(from);
          twin.run();
          twin.finger.release(to);
        });
  }

  // The twin goes first, until its own log says the line; then the gesture is repeated in the real
  // window until the game prints it. Both have then reached the same place, and the next point can
  // be taken from the twin.
  void repeatUntil(
      const std::string& line, const std::function<void()>& gesture,
      const std::function<void()>& twinGesture = [] {}) {
    bool twinIsThere = false;
    // This hears the twin alone, which logs in this process; the real game's log comes through its
    // pipe.
    const auto listening = rt::logged.listen([&](std::string_view said) { twinIsThere |= said == line; });
    twin.await(
        line,
        [&] {
          twinGesture();
          return twin.until([&] { return twinIsThere; }, 24);
        },
        100);

    for (int tries = 0; tries < 60; ++tries) {
      gesture();
      // Other lines are dropped on the way, so a line already gone by cannot be awaited later. A
      // second of silence ends the loop and brings the next gesture.
      while (const auto said = game.readLine(1s)) {
        if (*said == line) return;
      }
    }
    throw std::runtime_error("the game never said: " + line);
  }
};

TEST_F(RealWindow, AClearMadeWithTheMouseIsInTheSaveOnceTheWindowHasClosed) {
  await("TitleScene has started");
  const rt::Rect box = desktop.windowBox();
  EXPECT_EQ(box.width * 1120, box.height * 640);
  EXPECT_LT(box.height, 1080);

  twin.run(120);
  tapUntil("GameScene has started", "/SelectPanel0.stage0");
  tapUntil("HowToPlayPop is closed", "HowToPlayPop.close_btn");
  pickUp("iceShoes_tap");
  use("ICESHOES", "itemUse_area");
  pickUp("door_tap");
  use("MIZU", "itemUse_area2");
  tapUntil("ClearPop is open", "susumu_btn");

  desktop.closeWindow();
  // Waiting for the exit comes first, so the save is read when the game has finished writing.
  EXPECT_EQ(game.exitCode(), 0);
  vorlo::sql::Connection save(home.path() + "/vorlo3/vorlo3DB.db", vorlo::sql::Connection::Mode::Read);
  const auto stored = [&](const std::string& key) {
    return save.queryText("SELECT value FROM etc_data_vorlo_data WHERE key = '" + key + "'");
  };
  // The stage played is marked and the next is not.
  EXPECT_THAT(stored("stageClearFlgs"), testing::StartsWith("1\n0\n"));
  EXPECT_THAT(stored("collectionReleaseFlgs"), testing::StartsWith("0\t0\t0\t1\t\n"));
}

// As a tiling window manager would have it, wider or narrower than the stage.
TEST_F(RealWindow, AWindowOfAnotherSizeShowsTheWholeStageBetweenBarsAndTakesTouchesOnIt) {
  await("TitleScene has started");
  twin.run(120);
  for (const auto& [width, height] : {std::pair(1000, 700), std::pair(500, 1060)}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    desktop.resizeWindow(width, height);
    const rt::Rect stage = desktop.stageBox();
    // The tolerance is one pixel of width, which counts 1120 here.
    EXPECT_NEAR(stage.width * 1120, stage.height * 640, 1120);
    EXPECT_TRUE(stage.width == width || stage.height == height);

    // The title's own colours fill the stage up to its edges, and nothing else reaches the bars.
    const rt::Point edges[] = {{stage.x + 2, stage.center().y},
                               {stage.right() - 3, stage.center().y},
                               {stage.center().x, stage.y + 2},
                               {stage.center().x, stage.bottom() - 3}};
    // Opposite corners touch both bars, whether these are at the sides or above and below.
    const rt::Point bars[] = {{1, 1}, {width - 2.0, height - 2.0}};
    rt::Image shown;
    const auto blackAt = [&](rt::Point at) {
      return (shown.at(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xffffff) == 0;
    };
    const auto fits = [&] {
      // The width is compared first, so the empty picture of the start is not searched for pixels.
      return shown.width == width && std::ranges::none_of(edges, blackAt) &&
             std::ranges::all_of(bars, blackAt);
    };
    // The game redraws in its own time: up to 100 looks, 50 ms apart.
    for (int tries = 0; tries < 100 && !fits(); ++tries) {
      std::this_thread::sleep_for(50ms);
      shown = desktop.capture();
    }
    EXPECT_TRUE(fits());
  }
  tapUntil("GameScene has started", "/SelectPanel0.stage0");
}

TEST_F(RealWindow, ASecondCopyOnTheSameSavesSaysSoInABoxOfItsOwnAndLeavesTheFirstPlaying) {
  await("TitleScene has started");
  const rt::Rect first = desktop.windowBox();
  Process second({"./vorlo3"}, environment);
  // The box is a window of its own on top of the first, so `windowBox` changes when it appears,
  // and `closeWindow` then goes to the box.
  for (int tries = 0; desktop.windowBox() == first; ++tries) {
    ASSERT_LT(tries, 200) << "no box came up";
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(desktop.windowBox().width, 480);
  desktop.closeWindow();
  EXPECT_THAT(second.readLine(10s), testing::Optional(testing::HasSubstr("running already")));
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_EQ(desktop.windowBox(), first);
  // The box took the focus, and with no window manager nobody gives it back: a press must do so.
  tapUntil("GameScene has started", "/SelectPanel0.stage0");
}

TEST(RealProgram, SaysWhyItCannotStart) {
  const harness::TempFolder folder;
  const std::string noFonts = folder.path() + "/fonts.conf";
  std::ofstream(noFonts) << "<fontconfig/>";
  // A copy looks for its data beside itself, where there is only a faulty sheet.
  std::filesystem::copy("vorlo3", folder.path());
  std::filesystem::create_directories(folder.path() + "/data/assets/ui");
  std::ofstream(folder.path() + "/data/assets/ui/kit.svg") << "<svg>\n<g></svg>";

  const struct {
    std::string program, setting, message;
  } cases[] = {{"./vorlo3", "SDL_VIDEODRIVER=x11", "display"},
               {"./vorlo3", "FONTCONFIG_FILE=" + noFonts, "Noto Sans CJK"},
               {folder.path() + "/vorlo3", "VORLO=", "assets/ui/kit.svg:2"}};
  for (const auto& [program, setting, message] : cases) {
    // `env` takes its settings in order, so the row's own comes last and overrides an earlier one
    // of the same name.
    Process game({program},
                 {"DISPLAY=", "SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + folder.path(), setting});
    EXPECT_THAT(game.readLine(30s), testing::Optional(testing::HasSubstr(message)));
    // One line and no more: the output has to end after the message.
    EXPECT_EQ(game.readLine(30s), std::nullopt);
    EXPECT_EQ(game.exitCode(), 1);
  }
}

}  // namespace
}  // namespace window_test
