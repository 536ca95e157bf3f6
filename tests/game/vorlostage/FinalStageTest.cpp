#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/scenes/play/GameScene.h"
#include "game/stage30teki/Teki.h"
#include "game/vorlostage/VorloStage30.h"
#include "harness/GameSession.h"
#include "harness/ScoreRunSolver.h"
#include "runtime/assets/ClipData.h"

// The final stage's run is decided by its layout and its pictures: these prove that a player can win it with
// human timing and cannot win it by standing anywhere, and hold the pictures to what a fair hit test needs.

namespace vorlo {
namespace {

constexpr int kRow = VorloStage30::SH_STD_POSY;

class FinalStage : public testing::Test {
 protected:
  void enter(rt::DeviceFacts device = platform::linuxDesktop()) {
    game.machine.device.setFacts(std::move(device));
    game.enterStage(30);
  }
  VorloStage30& stage() const { return dynamic_cast<VorloStage30&>(game.playScene()->stage()); }
  /// Until the wait for the first move, when the enemies are drawn and the run is scheduled.
  void enterRun() {
    enter();
    game.await("the wait for the first move",
               [&] { return stage().stat() == VorloStage30::STAGE_STAT_GAMETAIKI; });
  }

  harness::GameSession game;
};

std::string playthrough() {
  std::ostringstream text;
  text << std::ifstream(std::filesystem::path("playthroughs") / "stage30-sky.play").rdbuf();
  return text.str();
}

TEST_F(FinalStage, NowhereIsSafeButThereIsAWayThroughWithRoomToBeLate) {
  enterRun();
  const scorerun::Course course = scorerun::survey(*stage().run(), kRow);
  const scorerun::Route standing = scorerun::holding(course, 0);
  for (int x = -120; x <= 760; ++x)
    EXPECT_TRUE(scorerun::firstHit(course, standing, {x, -120, 760, kRow})) << "safe at x " << x;
  // From the narrowest field to the widest.
  for (int edge : {0, 60, 120}) {
    for (int way : {-1, 1})
      EXPECT_TRUE(scorerun::firstHit(course, scorerun::holding(course, way), {320, -edge, 640 + edge, kRow}))
          << "holding " << way << " to " << edge << " px beyond the stage";
  }
  const scorerun::Field field{320, 0, 640, kRow};
  const auto solution = scorerun::solve(course, field);
  ASSERT_TRUE(solution) << "no way through";
  // A player who sees the gap coming may press or let go 200 ms early or late at any one turn.
  EXPECT_GE(scorerun::slack(course, solution->route, field), 6) << "a route only a machine can play";
  const std::string lines = scorerun::playthroughLines(solution->route);
  EXPECT_NE(playthrough().find(lines), std::string::npos) << "the playthrough's winning run is now:\n"
                                                          << lines;
}

TEST_F(FinalStage, EveryPictureIsFairToBeHitBy) {
  enterRun();
  const rt::Clip layout("score_run_layout");
  for (const auto& child : layout.children()) {
    const rt::Clip* art = child->asClip();
    ASSERT_TRUE(art && TekiKind::find(art->data().name)) << "the layout holds only enemies";
    EXPECT_EQ(art->scaleX(), 1);
    EXPECT_EQ(art->scaleY(), 1);
    EXPECT_EQ(art->rotation(), 0);
  }
  std::set<std::string_view> seen;
  for (const Teki* teki : stage().enemies()) {
    if (!seen.insert(teki->kind.name).second) continue;
    const auto& pictures = teki->art().pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const rt::BitmapData& picture = pictures[i];
      const std::string what = std::string(teki->kind.name) + " picture " + std::to_string(i + 1);
      // A fall of 6 px a step passes no thinner one, and a hit point is never more than 11 px from the next.
      EXPECT_GE(picture.width(), 12) << what;
      EXPECT_GE(picture.height(), 7) << what;
      // The whole box hits, so the art reaches every edge of it, but for a faint rim.
      const double w = picture.width(), h = picture.height(), rim = 4;
      for (const rt::Rect& edge :
           {rt::Rect{0, 0, w, rim}, {0, h - rim, w, rim}, {0, 0, rim, h}, {w - rim, 0, rim, h}})
        EXPECT_TRUE(picture.hitTest(edge)) << what << " leaves an edge empty";
    }
  }
}

// Rasterised on the frame that first shows them, a row entering together would cost a frame of 30 ms or more.
// The art they are cut from is never shown, so it is not rasterised at all.
TEST_F(FinalStage, EveryEnemysPictureIsMadeReadyBeforeTheRunAndItsArtIsNot) {
  game.launchToTitle();
  std::set<rt::PicturePtr> prepared, expected;
  const rt::Subscription preparing = game.runtime().picturesWanted.listen([&](const auto& uses) {
    for (const rt::PictureUse& use : uses) prepared.insert(use.picture);
  });
  const rt::Subscription expecting = game.runtime().picturesComing.listen([&](const auto& uses) {
    for (const rt::PictureUse& use : uses) expected.insert(use.picture);
  });
  enterRun();
  std::set<rt::PicturePtr> art;
  const rt::Clip layout("score_run_layout");
  for (const auto& child : layout.children()) {
    std::vector<rt::PictureUse> uses;
    child->listPictures(uses, 1);
    for (const rt::PictureUse& use : uses) art.insert(use.picture);
  }
  // But for a drawing or two that the stage shows elsewhere too, such as a sparkle.
  EXPECT_LT(std::ranges::count_if(art, [&](const auto& piece) { return prepared.contains(piece); }), 5)
      << "of " << art.size();
  for (const Teki* teki : stage().enemies()) {
    for (const rt::BitmapData& picture : teki->art().pictures)
      EXPECT_TRUE(expected.contains(picture.picture())) << teki->kind.name;
  }
}

TEST_F(FinalStage, WhatTheCodeNamesIsThereWhereverItIsReached) {
  enter();
  rt::Clip& hero = game.part("sh");
  for (const char* label : {"FRAME_UP", "FRAME_UP_LEFT", "FRAME_UP_RIGHT"}) {
    hero.gotoAndStop(label);
    EXPECT_NE(game.find("sh.atari_mark"), nullptr) << label;
  }
  rt::Clip& record = game.part("toHiscore_mc");
  for (int frame = 1; frame <= record.totalFrames(); ++frame) {
    record.gotoAndStop(frame);
    EXPECT_NE(game.find("toHiscore_mc._in._text"), nullptr) << "frame " << frame;
  }
  for (const char* path : {"heart_mc._in", "score_board._text", "hiscore_board._text", "point0_mc._text",
                           "point1_mc._text", "point2_mc._text"})
    EXPECT_NE(game.find(path), nullptr) << path;
  // Whatever the code starts comes to rest by itself.
  for (const char* path : {"stageText1_mc", "stageText2_mc", "sh_gameover", "sh_clear", "heart_mc._in",
                           "toHiscore_mc", "shugou1_mc", "shugou2_mc", "shugou3_mc", "shugou4_mc"}) {
    rt::Clip& clip = game.part(path);
    clip.gotoAndPlay(2);
    game.run(clip.totalFrames());
    EXPECT_FALSE(clip.isPlaying()) << path;
  }
}

// The pass points' boards only lend their pictures; left visible, one peeks out of the corner in the intro.
TEST_F(FinalStage, ThePassPointsBoardsAreNotSeen) {
  enter();
  for (const char* path : {"point0_mc", "point1_mc", "point2_mc"})
    EXPECT_FALSE(game.part(path).visible()) << path;
}

// Replays the playthrough's winning run through the pad until its first graze.
TEST_F(FinalStage, GrazeSoundsTakeTurnsFromTheSecond) {
  enter();
  game.await("the wait for the first move",
             [&] { return stage().stat() == VorloStage30::STAGE_STAT_GAMETAIKI; });
  game.soundsPlayed.clear();
  const auto kasuri = [&] {
    std::vector<std::string> heard;
    for (const std::string& sound : game.soundsPlayed)
      if (sound.starts_with("SE_Kasuri")) heard.push_back(sound);
    return heard;
  };
  std::istringstream lines(playthrough());
  std::string command, path;
  while (kasuri().empty() && lines >> command) {
    int frames = 0;
    if (command == "wait") {
      lines >> frames;
      game.run(frames);
    } else if (command == "hold") {
      lines >> path >> frames;
      game.finger.hold(path, frames);
    } else {
      std::getline(lines, command);
    }
  }
  const std::vector<std::string> heard = kasuri();
  ASSERT_GE(heard.size(), 3u);
  EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 3),
              testing::ElementsAre("SE_Kasuri2", "SE_Kasuri3", "SE_Kasuri4"))
      << "three sparkles to a graze";
}

// The pad goes on calling while a finger rests on it after it has closed.
TEST_F(FinalStage, OnlyTheRunTakesDirections) {
  enter();
  VorloStage30& final = stage();
  final.ctrl_left();
  EXPECT_EQ(final.clip().part("sh").x(), VorloStage30::SH_STD_POSX) << "in the intro";
  game.await("the wait for the first move",
             [&] { return final.stat() == VorloStage30::STAGE_STAT_GAMETAIKI; });
  final.ctrl_left();
  final.ctrl_right();
  EXPECT_EQ(final.stat(), VorloStage30::STAGE_STAT_GAME);
  EXPECT_EQ(final.clip().part("sh").x(), VorloStage30::SH_STD_POSX) << "both held cancel out";
  EXPECT_EQ(final.clip().part("sh").currentLabel(), "FRAME_UP_RIGHT");
}

TEST_F(FinalStage, TheFieldEndsAtTheEdgesOfWhatIsSeen) {
  rt::DeviceFacts wide = platform::iosPhone();
  wide.screenWidth = 2048;
  wide.screenHeight = 1536;
  enter(wide);
  EXPECT_EQ(game.main().stdX, -120);
  EXPECT_EQ(stage().fieldLeft(), -120);
  EXPECT_EQ(stage().fieldRight(), 760) << "not the width of the display";
}

}  // namespace
}  // namespace vorlo
