/*
 * Plays the title's stage select and the records book through taps and frames, and checks what
 * shows, what sounds and what is saved. Each test starts from a game launched to the title.
 * StageSelect writes progress into the status manager and then enters the title anew, where stamps
 * and openings are played; RecordsBook swaps in small tables and saves two cards before it opens
 * the book. Many frame counts mark the edge of an animation, so a change of timing in the game has
 * to be followed here.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/system/AdManager.h"
#include "game/system/IFScene.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "game/user_interface/PopUp.h"
#include "harness/GameSession.h"
#include "runtime/Records.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Screens : public testing::Test {
 protected:
  void SetUp() override { game.launchToTitle(); }

  StatusManager& stm() { return *game.main().stm; }
  std::string text(const std::string& path) { return game.part<rt::TextField>(path).text(); }
  // False both for a part that is hidden and for one that does not exist, so a mistyped path would
  // satisfy an EXPECT_FALSE.
  bool shown(const std::string& path) { return game.find(path) && game.find(path)->shown(); }

  harness::GameSession game;
};

class StageSelect : public Screens {
 protected:
  // Frames to run before the select is taken to be at rest.
  static constexpr int kSettled = 90;

  /// As the play scene leaves it: that stage selected, and the title starting.
  void returnFrom(int displayNo) {
    // The selection and the last stage played are set before the scene changes, so that the new
    // title finds them when it starts.
    stm().setSelectStageNo(displayNo);
    game.main().lastPlayStageNo = displayNo;
    game.main().sceneController->toScene(SceneClass::TitleScene);
    game.awaitScene("TitleScene");
    // Leaves only the sounds made after the title has arrived for the tests to compare.
    game.soundsPlayed.clear();
  }
  /// Clears and opens stages as if the player had been shown each in turn.
  void clearFirst(int count) {
    for (int no = 0; no < count; ++no) {
      stm().saveStageClearData(no);
      stm().saveStageClearAtTitleScene(no);
      stm().saveStageReleaseAtTitleScene(no);
      // The last clear is left for the title to act on: after clearFirst(2), stage 6 has yet to
      // spin open.
      if (no + 1 < count) stm().checkStageNewRelease();
    }
  }
};

TEST_F(StageSelect, TheLogoGreetsOnlyAfterALaunchOrALongAbsence) {
  returnFrom(13);
  EXPECT_FALSE(shown("/start_btn"));
  game.run(kSettled);
  // Six stages make a page, so stage 13 is on panel 2; panels count from 0 and the label from 1.
  EXPECT_EQ(text("/pageNo_mc._text"), "第3页");
  EXPECT_EQ(game.part("/SelectPanel2").x(), 0);
  EXPECT_THAT(game.soundsPlayed, IsEmpty());

  game.suspend(900);
  game.awaitScene("TitleScene");
  EXPECT_TRUE(shown("/start_btn"));
}

// Only the selected stage's page shows as the select opens; the other pages are painted meanwhile.
TEST_F(StageSelect, OnlyThePageThatOpensIsReadyWithTheCurtainAndOnlyItsNeighboursBehindIt) {
  std::map<rt::PicturePtr, bool> mayWait;
  const auto note = [&](const auto& uses) {
    // Each announcement replaces the one before, so the map holds just the latest list.
    mayWait.clear();
    // A picture may be listed more than once. It starts as able to wait, and a single use that
    // cannot wait turns it false for good.
    for (const rt::PictureUse& use : uses)
      mayWait.try_emplace(use.picture, true).first->second &= use.mayWait;
  };
  // Both signals feed the same map, and both are subscribed before the title starts, so that its
  // first list is caught.
  const rt::Subscription preparing = game.runtime().picturesWanted.listen(note);
  const rt::Subscription relisting = game.runtime().picturesRelisted.listen(note);
  returnFrom(13);
  game.run(kSettled);
  const auto icon = [&](int displayNo) {
    return game.main().bitmapDataMaster->getStageIcon(displayNo).picture();
  };
  // Stages 13 and 17 are both on panel 2, which opens. Stage 11 is on panel 1 beside it, and 24 is
  // on panel 4.
  EXPECT_FALSE(mayWait.at(icon(13)));
  EXPECT_FALSE(mayWait.at(icon(17)));
  EXPECT_TRUE(mayWait.at(icon(11)));
  EXPECT_FALSE(mayWait.contains(icon(24))) << "two pages on";

  game.finger.tap("/next_btn");
  game.run(kSettled);
  // Panel 3 now shows, which makes panel 4 a neighbour and puts panel 1 two pages away.
  EXPECT_TRUE(mayWait.at(icon(24)));
  EXPECT_FALSE(mayWait.contains(icon(11)));
}

TEST_F(StageSelect, AClearIsStampedOnceAndThenTheNextStageSpinsOpen) {
  stm().saveStageClearData(0);
  returnFrom(0);
  game.await("the stamp", [&] { return shown("/SelectPanel0.stage0.clear_mc"); });
  game.finger.tap("/SelectPanel0.stage1");
  EXPECT_EQ(stm().selectStageNo(), 0) << "taps wait for the stamp";
  // The two runs pin the moment: after 24 frames only the stamp has sounded, and the next step
  // brings the release.
  game.run(24);
  EXPECT_THAT(game.soundsPlayed, ElementsAre("SE_Stamp"));
  game.run();
  EXPECT_THAT(game.soundsPlayed, ElementsAre("SE_Stamp", "SE_Release"));

  game.finger.tap("/SelectPanel0.stage5");
  EXPECT_EQ(stm().selectStageNo(), 0) << "the first page waits for the spin too";
  // Pins the end of the spin in the same way: the lock is still there after 23 frames and gone a
  // step later.
  game.run(23);
  EXPECT_TRUE(shown("/SelectPanel0.stage5.lock_mc"));
  game.run();
  EXPECT_FALSE(shown("/SelectPanel0.stage5.lock_mc"));
  EXPECT_EQ(game.part("/SelectPanel0.stage5").scaleX(), 1);
  game.finger.tap("/SelectPanel0.stage5");
  EXPECT_EQ(stm().selectStageNo(), 5);

  // On a second return the stamp is there from the start and nothing sounds, since the clear and
  // the opening are remembered as shown.
  returnFrom(0);
  EXPECT_TRUE(game.part("/SelectPanel0.stage0.clear_mc").visible());
  game.run(kSettled);
  EXPECT_THAT(game.soundsPlayed, IsEmpty());
}

TEST_F(StageSelect, AStageOnAnotherPageSpinsWhenThePlayerGetsThere) {
  clearFirst(2);
  returnFrom(1);
  game.run(kSettled);
  EXPECT_FALSE(stm().isStageReleaseAtTitleScene(6));
  EXPECT_FALSE(shown("/prev_btn"));

  game.soundsPlayed.clear();
  game.finger.tap("/next_btn");
  game.finger.tap("/next_btn");  // during the slide
  game.run(5);
  // One click for two taps: the tap during the slide is ignored, and the page moves on by one.
  EXPECT_THAT(game.soundsPlayed, ElementsAre("SE_Click", "SE_Release"));
  EXPECT_EQ(text("/pageNo_mc._text"), "第2页");
  EXPECT_FALSE(shown("/SelectPanel0"));

  // The locked stage is tapped last, so if it could be chosen it would replace 6 as the selection.
  game.finger.tap("/SelectPanel1.stage6");
  game.finger.tap("/SelectPanel1.stage7");
  EXPECT_EQ(stm().selectStageNo(), 6) << "a spinning stage can be chosen here, a locked one cannot";
}

TEST_F(StageSelect, TheFinalStageOpensLastAndShowsItsScoreOnceCleared) {
  // Clears stages 0 to 29, which leaves the opening of stage 30 to the title.
  clearFirst(30);
  returnFrom(30);
  game.run(kSettled);
  EXPECT_THAT(game.soundsPlayed, Contains("SE_Release"));
  EXPECT_FALSE(shown("/next_btn"));
  EXPECT_FALSE(shown("/SelectPanel5.stage30.haikei.score_board"));

  stm().saveStageClearData(30);
  stm().setHiscore(1234);
  returnFrom(30);
  EXPECT_EQ(text("/SelectPanel5.stage30.haikei.score_board._text"), "1234");
}

/// A book of 31 cards, all of the stage in the fifth place, of which the player owns 11 and 30.
class RecordsBook : public Screens {
 protected:
  void SetUp() override {
    Screens::SetUp();
    // The order puts custom number 3 in the fifth place, so the cards' first cell and the stage
    // number shown to the player differ.
    Pro::Texts tables{.stageNames = "a\rb\rc\rd\re", .stageOrder = "0\r1\r2\r4\r3"};
    for (int i = 0; i < 31; ++i) tables.cards += "3,card" + std::to_string(i) + ",1,1,look up\r";
    *game.main().pro = {};
    // The new tables go into the same Pro object, assigned in place, so whoever already points to
    // it sees them.
    game.main().pro->_init(tables);
    stm().saveCollection(11);
    stm().saveCollection(30);
    // Ahead of the book's own listener, so that it can take the book's spare time.
    starving_ = game.runtime().spareTime.listen([this](bool& used) { used = used || starved; });
    game.main().sceneController->addScene(SceneClass::DataScene);
    game.awaitScene("DataScene");
    // Gives the book time to settle and to take the pictures of the pages near the first.
    game.run(40);
  }
  void open(const std::string& slot, const std::string& popUp) {
    game.finger.tap("/DataPanel." + slot);
    game.await(popUp, [&] { return game.isPopUpOpen(popUp); });
  }
  void turnPage() {
    game.finger.tap("/next_btn");
    game.run(15);
  }
  /// In the card's slot: its picture and its frame, once they are taken.
  long bitmapsOf(int cardNo) {
    // The pages share one name, so they are gathered in child order and picked by index: 12 cards
    // make a page, which puts card 30 on page 2 in slot 6.
    std::vector<rt::Container*> pages;
    for (const auto& child : game.scene()->children()) {
      if (child->name() == "DataPanel") pages.push_back(dynamic_cast<rt::Container*>(child.get()));
    }
    const auto& slot = pages.at(cardNo / 12)->part<rt::Container>("icon" + std::to_string(cardNo % 12));
    return std::ranges::count_if(slot.children(), [](const auto& child) {
      return dynamic_cast<const rt::Bitmap*>(child.get()) != nullptr;
    });
  }

  // While true, the listener reports the spare time as used up, so the book gets none.
  bool starved = false;
  rt::Subscription starving_;
};

// A full book would be slow to open, reading every stage's cards: a card's picture is taken only as its
// page comes near, in the time between frames.
TEST_F(RecordsBook, TakesTheCardsPicturesAsTheirPagesComeNear) {
  EXPECT_EQ(bitmapsOf(11), 2) << "on the page beside the first";
  EXPECT_EQ(bitmapsOf(30), 0) << "two pages on";
  turnPage();
  EXPECT_EQ(bitmapsOf(30), 2);
}

TEST_F(RecordsBook, APageTurnedToBeforeThereWasTimeHasItsPicturesAtOnce) {
  // Set once the book is open, so the pages taken by then keep their pictures and card 30 still
  // has none.
  starved = true;
  turnPage();
  EXPECT_EQ(bitmapsOf(30), 0);
  game.finger.tap("/next_btn");
  // A single frame is enough, although spare time is still refused: the page being turned to does
  // not wait for it.
  game.run(1);
  EXPECT_EQ(bitmapsOf(30), 2);
}

TEST_F(RecordsBook, TurnsByItselfToTheCardInTheBrowser) {
  open("icon11", "CollectionPop");
  EXPECT_EQ(text("CollectionPop.card_mc.no_text"), "No.012");
  EXPECT_FALSE(shown("CollectionPop.prev_btn"));

  // Goes to the next card the player owns, from 11 straight to 30, and the book behind turns page
  // by page to follow: the second page first, then the third.
  game.finger.tap("CollectionPop.next_btn");
  game.run(10);
  EXPECT_EQ(text("/pageNo_mc._text"), "第2页");
  EXPECT_EQ(text("CollectionPop.card_mc.title_text"), "card30");
  EXPECT_FALSE(shown("CollectionPop.next_btn"));
  game.run(3);
  EXPECT_EQ(text("/pageNo_mc._text"), "第3页");
  EXPECT_EQ(text("/DataPanel.icon0.iconNo_text"), "No.013") << "the page that is sliding away";

  game.finger.tap("CollectionPop.prev_btn");  // in the middle of the book's slide
  // Turning back starts while the slide is under way, and the book must still come to rest exactly
  // on the first page.
  game.run(22);
  EXPECT_EQ(text("/pageNo_mc._text"), "第1页");
  EXPECT_TRUE(shown("/DataPanel"));
  EXPECT_EQ(game.part("/DataPanel").x(), 0);
}

TEST_F(RecordsBook, ItsPopUpsLieEachInFrontOfTheOnesBefore) {
  std::vector<int> depths;
  for (const char* name : {"CollectionPop", "CollectionHintPop", "AdMovieHelpPop", "AdMovieFailPop",
                           "CollectionHintReleasePop", "SharePop", "LineAtPop"}) {
    const PopUp* popUp = game.popUp(name);
    // Asserted, since the pointer is dereferenced next.
    ASSERT_NE(popUp, nullptr) << name;
    depths.push_back(game.scene()->childIndex(*popUp));
  }
  // Sorted with no two neighbours equal, so each depth is strictly greater than the one before.
  EXPECT_TRUE(std::ranges::is_sorted(depths) && std::ranges::adjacent_find(depths) == depths.end());
}

TEST_F(RecordsBook, ATipIsSpentOnlyOnAHintThatIsStillLocked) {
  game.main().adManager->setFreeTips(2);
  open("icon0", "CollectionHintPop");
  EXPECT_FALSE(shown("CollectionHintPop._in.hint"));

  // The second tap stands for one that was on its way before the first hid the button.
  const rt::Point button = game.finger.aimAt("CollectionHintPop._in.hint_btn");
  // Tapped by position and not by path, so that the same spot can be tapped again later.
  game.finger.tap(button);
  game.await("the hint", [&] { return game.isPopUpOpen("CollectionHintPop"); });
  // Puts the pop-up back as it looked before the first tap, so the second reaches the button and
  // only the saved state can tell that the hint is open.
  game.part("CollectionHintPop._in.hint_btn").show();
  game.part("CollectionHintPop._in.hint").hide();
  game.finger.tap(button);

  EXPECT_TRUE(stm().isCollectionHintReleased(0));
  EXPECT_EQ(text("CollectionHintPop._in.hint.hint_text"), "〔ステージ5〕look up");
  // Reads the saved record: 2 tips less 1, so the second tap cost nothing and the first was
  // written down.
  EXPECT_EQ(rt::Record("freetipcount").integer("freetipcount"), 1);
}

}  // namespace
}  // namespace vorlo
