/*
 * Follows progress from single values in memory to rows in a database and back over restarts. The
 * value tests call `encode` and `decode` alone, while `Store` and `Progress` work on real files
 * and look at them through a second connection. `Progress` adds a `StatusManager` over tables that
 * each test can resize, which stands for changing the version of the game. Calling `launch` or
 * `start` again is the restart: it destroys the running `OneSQL`, so a store reference from before
 * it must not be used afterwards.
 */
#include <cmath>

#include "game/lib/Pro.h"
#include "game/saves/SaveFixture.h"
#include "game/system/StatusManager.h"
#include "runtime/Records.h"

namespace vorlo {
namespace {

using namespace std::string_literals;
using std::vector;
using testing::ElementsAre;

TEST(StoreValue, IsWrittenInTheSaveFormatAndReadsBack) {
  // Each element carries its own terminator, so empty ones still count: a tab after every cell, a
  // newline after every row. `{{0, 0, 0}, {}, {1}}` becomes three zeros with a tab each and a
  // newline, a bare newline for the empty row, then 1, tab, newline.
  const std::pair<StoreValue, EncodedValue> cases[] = {
      {"a\tb\r\n"s, {"a\tb\r\n", "P"}},
      {vector<Cell>{"1"s, true, ""s}, {"1\ntrue\n\n", "A"}},
      {Rows<Cell>{{"x"s, false}, {}}, {"x\tfalse\t\n\n", "AA"}},
      {vector<int>{}, {"", "VI"}},
      {vector<int>{1, 0, -1}, {"1\n0\n-1\n", "VI"}},
      {Rows<int>{{0, 0, 0}, {}, {1}}, {"0\t0\t0\t\n\n1\t\n", "VVI"}},
      {vector<unsigned>{4294967295u}, {"4294967295\n", "VUI"}},
      {Rows<unsigned>{{7}}, {"7\t\n", "VVUI"}},
      {vector<double>{0.1, -2, 1e6}, {"0.1\n-2\n1000000\n", "VN"}},
      {Rows<double>{{1.5}}, {"1.5\t\n", "VVN"}},
      {vector<bool>{true, false}, {"true\nfalse\n", "VB"}},
      {Rows<bool>{{false}}, {"false\t\n", "VVB"}},
      {vector<NullableText>{"冰", std::nullopt, ""}, {"冰\nnull\n\n", "VS"}},
      {Rows<NullableText>{{"a", "b"}}, {"a\tb\t\n", "VVS"}},
  };
  for (const auto& [value, encoded] : cases) {
    EXPECT_TRUE(encode(value) == encoded) << encoded.tag << " came out as " << encode(value)->text;
    EXPECT_TRUE(decode(encoded) == value) << encoded.tag;
  }
  // Checked in one direction only, because these values do not come back as they were: NaN and the
  // text "undefined" both end up as an empty line here, and in a list of doubles NaN ends up as 0.
  EXPECT_EQ(encode(vector<Cell>{NAN, "undefined"s, {}, 2.0})->text, "\n\nnull\n2\n");
  EXPECT_EQ(encode(vector<double>{NAN})->text, "0\n");
}

TEST(StoreValue, ReadsOddTextsLeniently) {
  // 4294967297 is 2^32 + 1 and wraps to 1, while 1e999 is too large even for a double and gives 0.
  // In a row, a cell counts only if a tab follows it, so "1\t2\n" yields just 1 and "null\n" an
  // empty row.
  const std::pair<EncodedValue, StoreValue> cases[] = {
      {{"-1.9\n\nx\n4294967297\n1e999\n", "VI"}, vector<int>{-1, 0, 0, 1, 0}},
      {{"-1\n", "VUI"}, vector<unsigned>{4294967295u}},
      {{"1\n\nnull\nundefined\n", "VB"}, vector<bool>{true, false, false, false}},
      {{"a\r\nb\r\n", "VS"}, vector<NullableText>{"a", "b\r"}},
      {{"null\n1\t2\n", "VVI"}, Rows<int>{{}, {1}}},
  };
  for (const auto& [encoded, value] : cases) EXPECT_TRUE(decode(encoded) == value) << encoded.text;
  // NaN never equals itself, so this case cannot stand in the table above, which compares with ==.
  EXPECT_TRUE(std::isnan(std::get<vector<double>>(*decode({"x\n", "VN"})).at(0)));

  // Fractions are cut towards zero and space around the number is ignored, but not space within
  // it. 1e19 does not fit 64 signed bits and wraps: less 2^63 it leaves 776'627'963'145'224'192.
  const std::pair<const char*, std::int64_t> integers[] = {
      {"42", 42}, {" 42\n", 42}, {"-7.9", -7},
      {"4 2", 0}, {"", 0},       {"x", 0},
      {"+3", 0},  {"1e999", 0},  {"1e19", 776'627'963'145'224'192}};
  for (const auto& [text, number] : integers) EXPECT_EQ(readInteger(text), number) << '"' << text << '"';
}

class Store : public SaveFixture {
 protected:
  /// The writes that `change` and a flush make, as "insert KEY" and so on.
  std::string writesOf(MySqlLite& store, const std::function<void()>& change) {
    // The log table and its triggers live in the save itself, so they outlast a relaunch and see
    // whatever the game writes; hence IF NOT EXISTS on later calls. A deleted row is reachable
    // only as `old`, the others as `new`.
    query(user, "CREATE TABLE IF NOT EXISTS seen (what)");
    for (const auto& [verb, row] : {std::pair{"insert"s, "new"}, {"update", "new"}, {"delete", "old"}}) {
      query(user, "CREATE TRIGGER IF NOT EXISTS on_" + verb + " AFTER " + verb +
                      " ON etc_data_vorlo3 BEGIN INSERT INTO seen VALUES ('" + verb + " ' || " + row +
                      ".key); END");
    }
    // Drops what earlier calls logged, so that the result covers this change alone.
    query(user, "DELETE FROM seen");
    change();
    store.flush();
    oneSQL->settle();
    // With nothing logged, group_concat gives NULL, which the tests see as an empty string.
    return query(user, "SELECT group_concat(what) FROM seen");
  }
};

TEST_F(Store, WritesOnlyWhatChanged) {
  // A pointer rather than a reference, because every launch below returns a new store and the old
  // one is gone.
  auto* so = &launch();
  EXPECT_EQ(
      query(user, "SELECT sql FROM sqlite_master WHERE type = 'table'"),
      "CREATE TABLE etc_data_vorlo3 (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
  EXPECT_EQ(writesOf(*so,
                     [&] {
                       so->data = {{"list", vector<int>{0, 0}}, {"n", 5}};
                     }),
            "insert list,insert n");

  so = &launch();
  EXPECT_EQ(writesOf(*so, [&] { so->data["n"] = 5; }), "") << "the text 5 equals the number";
  // The list was loaded as 0, 0. Setting the cell to 1 and back to 0 must write both times, so a
  // flush has to compare with what it last wrote; comparing with the loaded value would miss the
  // way back.
  for (const int value : {1, 0, 1})
    EXPECT_EQ(writesOf(*so, [&] { std::get<vector<int>>(so->data["list"])[1] = value; }), "update list")
        << "back and forth from what was loaded";
  EXPECT_EQ(writesOf(*so, [&] { so->data["n"] = {}; }), "delete n");
  EXPECT_EQ(writesOf(*so, [&] { so->data["n"] = 1'800'000'000'000; }), "insert n");
  // Erasing a key is not the same as giving it an empty value, which deleted the row of `n` above.
  // The row of `list` stays, and the next launch reads it again.
  EXPECT_EQ(writesOf(*so, [&] { so->data.erase("list"); }), "");

  so = &launch();
  EXPECT_EQ(so->integer("n"), 1'800'000'000'000);
  EXPECT_EQ(so->integer("never written"), 0);
  EXPECT_TRUE(so->data["list"] == StoreValue(vector<int>{0, 1}));
}

TEST_F(Store, LeavesARowWithAnUnknownTagUntilItsKeyIsWritten) {
  // This first launch creates the table that the odd row is put into; the second one then has to
  // read it.
  launch();
  query(user, "INSERT INTO etc_data_vorlo3 VALUES ('odd', 'x', 'MAP')");
  auto& so = launch();
  EXPECT_TRUE(so.data.empty());
  EXPECT_EQ(writesOf(so, [] {}), "");
  EXPECT_EQ(writesOf(so, [&] { so.data["odd"] = 1; }), "update odd");
}

TEST_F(Store, BacksUpOnlyAfterAChangeAndTriesAgainAfterAFailure) {
  auto& so = launch();
  EXPECT_EQ(query(backup, "PRAGMA page_count"), "1") << "a first start leaves a backup";

  int copies = 0;
  // `replace` asks this once per copy, so `copies` counts attempts and only the first is refused.
  // The first 1 fails, the second is tried again although nothing changed, the third needs no
  // copy, and the 2 makes the third attempt.
  files.refusesWrite = [&] { return ++copies == 1; };
  for (const int value : {1, 1, 1, 2}) {
    so.data["n"] = value;
    so.flush();
    so.backupEXE();
  }
  EXPECT_EQ(copies, 3) << "refused, repeated, not needed, needed";
  EXPECT_EQ(stored(backup, "n"), "2");
  EXPECT_EQ(notice.message, "");
}

TEST_F(Store, RecordsOutlastTheRunAndReadAsEmptyWhenDamaged) {
  rt::Record record(files, "tips");
  record.set("count", 3);
  record.setList("blocked", {"a\nb", "\xff"});
  ASSERT_TRUE(record.flush());

  files.refusesWrite = [] { return true; };
  record.set("count", 2);
  EXPECT_FALSE(record.flush());
  // A new `Record` reads the file, so it shows that the refused flush left the earlier 3 in place.
  EXPECT_EQ(rt::Record(files, "tips").integer("count"), 3);
  EXPECT_THAT(rt::Record(files, "tips").list("blocked"), ElementsAre("a\nb", "\ufffd"));

  for (const char* damaged : {"", R"({"count":["3")", R"({"count":{}})", "[1]"}) {
    // The qualified call goes past the override, which still refuses every write at this point.
    files.PosixFiles::replace(folder + "/tips.json", damaged);
    EXPECT_FALSE(rt::Record(files, "tips").has("count")) << damaged;
  }
}

TEST(Tables, AreCutIntoLinesAndCells) {
  Pro pro;
  pro._init({.items = "MIZU\r\rKEY\r",
             .stageNames = "zero\rone\r\rtwo\rthree",
             .stageOrder = "2\r-1\r1.9\r",
             .hints = "\r\rA@B,,C\r",
             .cards = "2,First,1,0,x\r1,Other,1,0,x\r2,Second,3,2,y@z"});

  EXPECT_EQ(pro.getItemNo("KEY"), 1);
  EXPECT_EQ(pro.getItemNo(""), -1);
  EXPECT_EQ(pro.getItemName(2), "");

  vector<int> order;
  for (int displayNo = -1; displayNo <= 4; ++displayNo)
    order.push_back(pro.transrateStageCustomNo(displayNo));
  // The order cells are 2, -1 and 1.9, the last cut to 1. Position 1 answers 0 for its -1, and so
  // does position 3, which has no number; outside the table the answer is -1.
  EXPECT_THAT(order, ElementsAre(-1, 2, 0, 1, 0, -1));
  EXPECT_EQ(pro.transrateCustomToStageNo(0), 3) << "an empty position is never found";
  EXPECT_EQ(pro.transrateCustomToStageNo(-1), -1);
  // Stage 0 stands for entry 2 of the order. Blank lines are skipped among the names, which makes
  // entry 2 "two", but they count among the hints, where the third line belongs to it.
  EXPECT_EQ(pro.getStageName(0), "two");
  EXPECT_THAT(*pro.getStageHintArray(0), ElementsAre("A\rB", "C"));
  EXPECT_EQ(pro.getStageHintArray(4), nullptr);

  // Cards are numbered over all lines, but indexed within their stage: the third line is card 2
  // and the second card of stage 2, hence index 1.
  EXPECT_EQ(pro.getCollectionNo(2, 1), 2);
  EXPECT_EQ(pro.getCollectionStageIndex(2), 1);
  EXPECT_EQ(pro.getCollectionRare(2), 3);
  EXPECT_EQ(pro.getCollectionType(2), Pro::COLLECTION_TYPE_CLEAR);
  EXPECT_EQ(pro.getCollectionHint(2), "y\rz");
  EXPECT_EQ(pro.getCollectionNo(0, 0), -1);
  EXPECT_EQ(pro.getCollectionStageNo(3), -1);
}

class Progress : public SaveFixture {
 protected:
  /// Starts a version of the game that has so many stages and these cards.
  StatusManager& start(int stages = 8, const std::string& cards = "1,a,1,0,a\r1,b,1,0,b") {
    Pro::Texts texts{.cards = cards};
    for (int stage = 0; stage < stages; ++stage) texts.stageNames += "name\r";
    pro._init(texts);
    launch();
    // The manager is built on the database and the tables, so both must be ready first. Until this
    // line `progress` still belongs to the run that `launch` has ended.
    progress.emplace(*oneSQL, pro)._init();
    return *progress;
  }

  std::string released() const {
    std::string flags;
    for (int stage = 0; stage < pro.STAGE_NUM(); ++stage)
      flags += progress->isStageRelease(stage) ? '1' : '0';
    return flags;
  }

  std::string rows() const {
    oneSQL->settle();
    // Tabs show as commas and newlines as semicolons, so the row 0, 0, 1 of a nested list reads
    // "0,0,1,;" and each entry keeps to one line.
    return query(user,
                 "SELECT group_concat(key || ' ' || type || ' ' || replace(replace(value, char(9), ','), "
                 "char(10), ';'), char(10)) FROM (SELECT * FROM etc_data_vorlo_data ORDER BY key)");
  }

  Pro pro;
  std::optional<StatusManager> progress;
};

TEST_F(Progress, EveryChangeIsInItsRowAtOnce) {
  auto& stm = start(2);
  EXPECT_EQ(stm.ankeResult(), StatusManager::ANKE_RESULT_NONE);
  const std::function<void()> changes[] = {
      [&] { stm.saveStageClearData(1); },  [&] { stm.saveStageClearAtTitleScene(0); },
      [&] { stm.releaseStageHint(1, 2); }, [&] { stm.saveCollection(1); },
      [&] { stm.saveCollectionHint(0); },  [&] { stm.saveStageCollection(0, 2); },
      [&] { stm.setSelectStageNo(1); },    [&] { stm.setHowToPlayFlg(2); },
      [&] { stm.setDataSceneInitFlg(3); }, [&] { stm.setReviewDoneFlg(4); },
      [&] { stm.setReviewYudoStat(5); },   [&] { stm.setHiscore(600); },
      [&] { stm.setAnkeResult(2); }};
  for (const auto& change : changes) {
    const std::string before = rows();
    change();
    EXPECT_NE(rows(), before) << "change " << &change - changes;
  }

  // None of these may leave a trace.
  EXPECT_TRUE(stm.saveStageClearData(1));
  // With two stages only 0 and 1 exist, and hints run from 0 to 2, so these calls are out of range
  // and must neither write nor lengthen a list.
  EXPECT_FALSE(stm.saveStageClearData(2));
  EXPECT_FALSE(stm.releaseStageHint(0, 3));
  EXPECT_FALSE(stm.saveStageReleaseAtTitleScene(-1));
  stm.saveCollection(2);
  stm.saveStageCollection(2, 0);
  stm.saveStageCollection(0, -1);
  stm.setHowToPlayFlg(0);
  stm.setAnkeResult(3);

  // After a restart the rows must still be the same. `_stageClearNum` is 1 although stage 1 was
  // cleared twice, and card 1 shows as the second cell of stage 1, since both cards belong to that
  // stage.
  start(2);
  EXPECT_EQ(rows(), R"(_ankeResult P 2
_dataSceneInitFlg P 3
_hiscore P 600
_howToPlayFlg P 2
_reviewDoneFlg P 4
_reviewYudoStat P 5
_selectStageNo P 1
_stageClearNum P 1
collectionHintReleaseFlgs VVI ;1,0,;
collectionReleaseFlgs VVI 0,0,1,;0,1,;
dataSceneReleaseFlg P 0
initFlg P 1
stageClearFlgs VI 0;1;
stageClearTitleDispFlgs VI 1;0;
stageHintReleaseFlg VVI 0,0,0,;0,0,1,;
stageReleaseFlgs VI 1;1;
stageReleaseTitleDispFlgs VI 1;1;)");
  progress->setHiscore(-5);
  EXPECT_EQ(progress->hiscore(), 0);
}

TEST_F(Progress, FiveStagesStandOpenAndTheLastWaitsForAllOthers) {
  EXPECT_FALSE(start().checkStageNewRelease());
  const struct {
    int clear;
    const char* released;
    bool records;
  } steps[] = {{3, "11111100", false}, {0, "11111110", false}, {6, "11111110", true}, {1, "11111110", true},
               {2, "11111110", true},  {5, "11111110", true},  {4, "11111111", true}};
  for (const auto& step : steps) {
    progress->saveStageClearData(step.clear);
    // True at each step, even where no further stage opens, as after clearing 6, 1, 2 and 5. So
    // the result alone does not tell that the released flags have changed.
    EXPECT_TRUE(progress->checkStageNewRelease());
    // `start` reopens the save, so this and the next check see what was stored, not what was left
    // in memory.
    EXPECT_EQ(start().isReleasedDataScene(), step.records) << step.clear;
    EXPECT_EQ(released(), step.released) << step.clear;
  }
  EXPECT_FALSE(progress->isStageReleaseAtTitleScene(5)) << "the select page has yet to show it";
}

TEST_F(Progress, OutlastsNewStagesNewCardsAndALostList) {
  start(3).saveStageClearData(2);
  progress->saveCollection(1);
  query(user, "DELETE FROM etc_data_vorlo_data WHERE key = 'stageHintReleaseFlg'");

  // The new card of stage 0 shifts the numbers: the card that was 1 is now 2. Its flag is found
  // again because it is kept by stage and index, here stage 1 and index 1.
  auto& grown = start(8, "0,new,1,0,x\r1,a,1,0,a\r1,b,1,0,b\r7,new,1,0,x");
  EXPECT_TRUE(grown.isStageClear(2));
  EXPECT_FALSE(grown.isCollectionRelesed(1));
  EXPECT_TRUE(grown.isCollectionRelesed(2)) << "the same card under its new number";
  EXPECT_TRUE(grown.checkStageNewRelease());
  EXPECT_EQ(released(), "11111100");
  EXPECT_TRUE(grown.releaseStageHint(7, 2));
  grown.saveCollection(3);

  // The high score makes the smaller game write to the save, which must leave the flags of stage 7
  // alone.
  start(3).setHiscore(1);
  EXPECT_TRUE(start(8).isStageCollectionRelesed(7, 0)) << "an older version cuts nothing off";
}

TEST_F(Progress, SetsTheSaveAsideBeforeWritingOverWhatItCouldNotRead) {
  const auto kept = [&](int n) { return folder + "/vorlo3DB_UNREAD_" + std::to_string(n) + ".db"; };
  const auto value = [](const std::string& path, const std::string& key) {
    return query(path, "SELECT value FROM etc_data_vorlo_data WHERE key = '" + key + "'");
  };
  const auto edit = [&](const std::string& key, const std::string& type, const std::string& text) {
    query(user, "UPDATE etc_data_vorlo_data SET type = '" + type + "', value = '" + text + "' WHERE key = '" +
                    key + "'");
  };
  const struct {
    const char* key;
    const char* type;
    const char* text;
  } edits[] = {
      {"stageClearFlgs", "VI", "1,1,0,"},          // the wrong separator reads as no clears at all
      {"collectionReleaseFlgs", "VVI", "1\t1\n"},  // a row cut short
      {"initFlg", "P", "yes"},                     // would start the progress afresh
      {"stageReleaseFlgs", "VMAP", "1\n"},         // from some other version
  };
  for (const auto& [key, type, text] : edits) {
    wipe();
    // `wipe` leaves the copies that were set aside, and one from the previous case would make the
    // checks below meaningless.
    for (const int n : {1, 2}) std::filesystem::remove(kept(n));
    start(3).saveStageClearData(1);
    oneSQL->settle();
    EXPECT_FALSE(std::filesystem::exists(kept(1))) << "what the game wrote, it reads whole";
    edit(key, type, text);

    start(3);
    oneSQL->settle();
    ASSERT_TRUE(std::filesystem::exists(kept(1))) << key;
    // The copy must hold the text exactly as edited, which shows that it was taken before the row
    // was written again.
    EXPECT_EQ(value(kept(1), key), text) << key;
    EXPECT_EQ(notice.message, "") << key;
    start(3).saveStageClearData(2);
    oneSQL->settle();
    EXPECT_FALSE(std::filesystem::exists(kept(2))) << key << ": once written, it reads whole";
  }

  // With no room for the copy, nothing is written over it.
  edit("stageClearFlgs", "VI", "1,1,0,");
  // The edit above goes through SQLite and is not affected; what fails is the copy that `start`
  // has to make before it may write.
  files.refusesWrite = [] { return true; };
  start(3);
  oneSQL->settle();
  // `launch` clears the notice before it opens the save, so this one comes from the start just
  // made.
  EXPECT_NE(notice.message, "");
  EXPECT_EQ(value(user, "stageClearFlgs"), "1,1,0,");
}

}  // namespace
}  // namespace vorlo
