#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "game/lib/Pro.h"
#include "game/saves/PowerCutDisk.h"
#include "game/system/MySqlLite.h"
#include "game/system/OneSQL.h"
#include "game/system/StatusManager.h"
#include "game/system/store/StorageMessages.h"

namespace vorlo {
namespace {

namespace messages = storage_messages;
using testing::StartsWith;

const std::string kUser = std::string(PowerCutDisk::kStorage) + "/vorlo3DB.db";
const std::string kBackup = std::string(PowerCutDisk::kStorage) + "/vorlo3DB_BACKUP.db";
const std::string kStores[] = {"vorlo3", StatusManager::SO_NAME};
constexpr int kStages = 31;

/// Tables as large as the game's.
const Pro& tables() {
  static const Pro pro = [] {
    Pro::Texts texts;
    for (int stage = 0; stage < kStages; ++stage) {
      texts.stageNames += "stage\r";
      for (int card = 0; card < 2 + stage % 4; ++card)
        texts.cards += std::to_string(stage) + ",card,1," + std::to_string(card % 3) + ",hint\r";
    }
    Pro made;
    made._init(texts);
    return made;
  }();
  return pro;
}

/// A row as a line of its own.
std::string line(const std::string& store, const std::string& key, const EncodedValue& value) {
  std::string text = value.text;
  std::ranges::replace(text, '\n', ';');
  std::ranges::replace(text, '\t', ',');
  return store + " " + key + " " + value.tag + " " + text + "\n";
}

/// The rows of both stores in a database file, as another program would read them.
std::string rowsIn(const std::string& path) {
  sql::Connection connection(path, sql::Connection::Mode::Read);
  std::string rows;
  for (const std::string& store : kStores) {
    const std::string table = "etc_data_" + store;
    if (connection.queryText("SELECT count(*) FROM sqlite_master WHERE name = '" + table + "'") == "0")
      continue;
    sql::Statement query(connection, "SELECT key, type, value FROM " + table + " ORDER BY key");
    while (query.nextRow()) rows += line(store, query.column(0), {query.column(2), query.column(1)});
  }
  return rows;
}

/// The lines of `settled` that `opened` lacks, and those it has instead.
std::string difference(const std::string& settled, const std::string& opened) {
  const auto lines = [](const std::string& rows) {
    std::vector<std::string> lines;
    for (std::size_t from = 0, to = 0; from < rows.size(); from = to + 1) {
      to = rows.find('\n', from);
      lines.push_back(rows.substr(from, to - from));
    }
    std::ranges::sort(lines);
    return lines;
  };
  const auto before = lines(settled), after = lines(opened);
  std::string difference;
  std::vector<std::string> only;
  std::ranges::set_difference(before, after, std::back_inserter(only));
  for (const auto& row : std::exchange(only, {})) difference += "  lost: " + row + "\n";
  std::ranges::set_difference(after, before, std::back_inserter(only));
  for (const auto& row : only) difference += "  instead: " + row + "\n";
  return difference;
}

/// The game as far as its saves go, started as `Main` starts it.
struct Game {
  explicit Game(rt::Files& files)
      : oneSQL(files, "vorlo3", [this](const StorageNotice& shown) { notice = shown; }),
        so(oneSQL.getLocal("vorlo3")),
        stm(oneSQL, tables()) {}

  /// What both stores hold, in the form of `rowsIn`.
  std::string rows() {
    std::string rows;
    for (const std::string& store : kStores) {
      for (const auto& [key, value] : oneSQL.getLocal(store).data) {
        if (const auto encoded = encode(value)) rows += line(store, key, *encoded);
      }
    }
    return rows;
  }

  StorageNotice notice;
  OneSQL oneSQL;
  MySqlLite& so;
  StatusManager stm;
};

/// A player's saves over a few power cuts, all of it decided by one seed: first starts, play with its
/// flushes, scene changes that renew the backup, trips to the background and exits, and now and then a save
/// that is damaged and restored from the backup. After each cut the game starts on what is left, and must
/// open every change that had settled before it, or show the panel that offers the backup when the save was
/// damaged.
class Life {
 public:
  explicit Life(std::uint64_t seed) : random_(seed), disk_(seed) {}

  void live(int cuts) {
    for (int cut = 0; cut < cuts; ++cut) {
      // About as many changes as a first start and a few more with some play take.
      disk_.cutBefore(disk_.changes() + random_() % 500);
      while (!disk_.isCut()) {
        run();
        if (testing::Test::HasFatalFailure()) return;
      }
      game_.reset();
      cuts_ += "\n  before the " + disk_.cutAt();
      disk_.powerBack(random_);
      startedSinceCut_ = false;
    }
    run();
  }

  /// Where the power went, for a failure to name.
  const std::string& cuts() const { return cuts_; }

 private:
  /// From a start to an exit, or to the cut.
  void run() {
    // Not with the cut as well: nothing could tell a save that came back older from one that is.
    if (!damaged_ && startedSinceCut_ && random_() % 10 == 0) damage();
    launch();
    if (testing::Test::HasFatalFailure() || !game_) return;
    const int actions = 1 + static_cast<int>(random_() % 20);
    for (int action = 0; action < actions && !disk_.isCut(); ++action) act();
    if (disk_.isCut()) return;
    stamp();  // as the game does before it exits
    game_.reset();
  }

  /// Damages the save, if the backup could stand in for it.
  void damage() {
    if (!disk_.facts(kBackup) || !SaveFiles(disk_, "vorlo3").backupIsSound()) return;
    damaged_ = rowsIn(kBackup);
    disk_.scribble(kUser);
  }

  void launch() {
    disk_.boot();
    game_.emplace(disk_);
    if (!game_->notice.message.empty()) return restore();
    const std::string opened = game_->rows();
    const auto begin = states_.begin() + static_cast<std::ptrdiff_t>(settled_);
    const bool isSettled = std::find(begin, states_.end(), opened) != states_.end();
    const bool isRestored = restored_ && opened == *damaged_;
    ASSERT_TRUE(isSettled || isRestored) << "It opened what is not all that had settled:\n"
                                         << difference(states_[settled_], opened);
    if (!startedSinceCut_) {
      // The game's own check at the opening is a quick one.
      ASSERT_EQ(sql::Connection(kUser, sql::Connection::Mode::Read).queryText("PRAGMA integrity_check"),
                "ok");
    }
    // What opened is on the disk; it may not be lost either.
    startedSinceCut_ = true;
    states_ = {opened};
    settled_ = 0;
    damaged_.reset();
    restored_ = restoreSettled_ = false;

    game_->stm._init();
    saved();
    if (game_->so.integer("ini") == 0) {
      game_->so.data["ini"] = 1;
      game_->so.data["op"] = 0;
      game_->so.data["ed"] = 0;
      game_->so.flush();
      saved();
    }
  }

  /// The panel for a damaged save, whose button brings the backup back.
  void restore() {
    ASSERT_TRUE(damaged_) << "A panel with nothing wrong: " << game_->notice.message;
    ASSERT_FALSE(restoreSettled_) << "The save that was restored does not open";
    ASSERT_THAT(game_->notice.message, StartsWith("<br> エラーコード：1"));
    ASSERT_EQ(game_->notice.buttonLabel, messages::kRestoreButton);
    std::exchange(game_->notice, {}).onButton();
    ASSERT_EQ(game_->notice.message, messages::kRestored);
    restored_ = true;
    restoreSettled_ = !disk_.isCut();
    if (restoreSettled_) {
      states_ = {*damaged_};
      settled_ = 0;
    }
    game_.reset();
  }

  void act() {
    StatusManager& stm = game_->stm;
    const auto stage = [&] { return static_cast<int>(random_() % kStages); };
    switch (random_() % 13) {
      case 0:
      case 1: stm.saveStageClearData(stage()); break;
      case 2: stm.checkStageNewRelease(); break;
      case 3: stm.saveStageClearAtTitleScene(stage()); break;
      case 4: stm.releaseStageHint(stage(), static_cast<int>(random_() % 3)); break;
      case 5: stm.saveCollection(static_cast<int>(random_() % tables().COLLECTION_NUM())); break;
      case 6: stm.setHiscore(static_cast<int>(random_() % 100'000)); break;
      case 7: stm.setSelectStageNo(stage()); break;
      case 8:
        game_->so.data["soundNg"] = static_cast<std::int64_t>(random_() % 2);
        game_->so.flush();
        break;
      case 9:
      case 10:
      case 11:
        // A scene change.
        game_->oneSQL.backupEXE();
        return settled();
      default: return stamp();  // to the background
    }
    saved();
  }

  void stamp() {
    game_->so.data["lastAppData"] = static_cast<std::int64_t>(++seconds_);
    game_->so.flush();
    saved();
    game_->oneSQL.settle();
    settled();
  }

  /// After each flush: one more state that the disk may show.
  void saved() {
    std::string rows = game_->rows();
    if (rows != states_.back()) states_.push_back(std::move(rows));
  }

  void settled() {
    if (!disk_.isCut()) settled_ = states_.size() - 1;
  }

  std::mt19937_64 random_;
  PowerCutDisk disk_;
  const PowerCutDisk::Vfs vfs_{disk_};
  std::optional<Game> game_;
  /// The states of the stores after each flush since the last start, in order, and how many of them had
  /// certainly reached the disk.
  std::vector<std::string> states_{""};
  std::size_t settled_ = 0;
  /// The backup's rows once the save has been damaged, and whether the player has had them restored, and
  /// before the cut.
  std::optional<std::string> damaged_;
  bool restored_ = false, restoreSettled_ = false;
  bool startedSinceCut_ = true;
  std::int64_t seconds_ = 1'700'000'000;
  std::string cuts_;
};

// A first start makes the folder of the saves, which a cut takes away with all of them unless the folder
// above it is synced too.
TEST(PowerCut, LeavesTheFolderThatAFirstStartMade) {
  PowerCutDisk disk(1);
  const PowerCutDisk::Vfs vfs(disk);
  disk.boot();
  std::string rows;
  {
    Game game(disk);
    game.stm._init();
    game.stm.saveStageClearData(3);
    game.oneSQL.settle();
    rows = game.rows();
  }
  disk.powerBack();
  disk.boot();
  EXPECT_EQ(Game(disk).rows(), rows);
}

/// `VORLO_POWER_CUTS=COUNT` lives so many lives, and `COUNT@SEED` from that seed on, as a failure names it.
std::pair<std::uint64_t, std::uint64_t> lives() {
  const char* asked = std::getenv("VORLO_POWER_CUTS");
  if (!asked) return {300, 1};
  const std::string text = asked;
  const auto at = text.find('@');
  return {std::stoull(text.substr(0, at)), at == std::string::npos ? 1 : std::stoull(text.substr(at + 1))};
}

TEST(PowerCut, LosesNothingThatHadSettled) {
  const auto [count, first] = lives();
  for (std::uint64_t seed = first; seed < first + count; ++seed) {
    Life life(seed);
    life.live(2);
    if (testing::Test::HasFatalFailure()) {
      FAIL() << "VORLO_POWER_CUTS=1@" << seed << " lives this life again. The power went" << life.cuts();
    }
  }
}

}  // namespace
}  // namespace vorlo
