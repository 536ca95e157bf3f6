/*
 * Runs a whole game session over a save that is damaged between two runs. The panel's button must
 * stay usable while scenes change behind it, a restart without a tap must offer it again, and one
 * tap must bring back the progress kept in the backup.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "game/system/MySqlLite.h"
#include "game/system/StatusManager.h"
#include "harness/GameSession.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

using testing::HasSubstr;

constexpr auto kButton = "Main.StoragePanel.errBtn";

std::string panelText(const harness::GameSession& game) {
  return game.part<rt::TextField>("Main.StoragePanel.textF").text();
}

TEST(StoragePanel, ItsButtonWorksThroughASceneChangeAndBringsTheProgressBack) {
  harness::GameSession game;
  game.launchToTitle();
  game.main().stm->saveStageClearData(0);
  game.main().so->backupEXE();
  game.exit();
  game.machine.files.replace(game.saveFolder.path() + "/vorlo3DB.db", "garbage");
  std::filesystem::last_write_time(game.saveFolder.path() + "/vorlo3DB_BACKUP.db",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

  game.launch();
  EXPECT_THAT(panelText(game), testing::ContainsRegex("【[0-9]{4}年[1-9][0-9]?月[1-9][0-9]?日 [0-9]+時"));
  // The condition checks the button as well, so it is tested each time the wait looks at the
  // scene, not just once the title has started.
  game.await("the title behind the panel", [&] {
    EXPECT_TRUE(game.finger.canTap(kButton));
    return game.isSceneStarted("TitleScene");
  });

  game.launch();
  game.await("a closed curtain", [&] { return game.scene() != nullptr; });
  game.finger.tap(kButton);
  EXPECT_THAT(panelText(game), HasSubstr("復旧に成功しました"));
  EXPECT_EQ(game.find(kButton), nullptr);

  game.launchToTitle();
  EXPECT_EQ(game.find("Main.StoragePanel"), nullptr);
  EXPECT_TRUE(game.main().stm->isStageClear(0));
}

}  // namespace
}  // namespace vorlo
