/*
 * Runs the game's saves against damaged files, refused opens and writes, too little free space and
 * a process killed at random moments, then checks which version the next start reads or which
 * panel it brings. Several tests begin from `playAWhile`, which leaves version 1 in the backup and
 * version 2 in the user file, so the number read afterwards tells which file was used. `ReadOnly`
 * and `WriteFilter` work beneath SQLite by replacing its system calls, while `files.refusesWrite`
 * stands for writes that do not pass through SQLite, so a full disk is played by setting both.
 */
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <span>
#include <thread>

#include "game/saves/SaveFixture.h"
#include "game/system/StatusManager.h"
#include "game/system/store/StorageMessages.h"
#include "harness/GameSession.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

namespace fs = std::filesystem;
namespace messages = storage_messages;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

enum class Harm {
  None,
  Missing,
  Empty,
  CutInHalf,
  LastByteCut,
  Garbage,
  GarbageInside,
  ReadOnly,
  OnReadOnlyDisk
};
// `None` has to stay first, because the test of damage under a running game skips it with
// `subspan(1)`. The two read-only harms are left out since they change no bytes; the first test
// adds them for the user file alone.
constexpr Harm kHarms[] = {Harm::None,        Harm::Missing, Harm::Empty,        Harm::CutInHalf,
                           Harm::LastByteCut, Harm::Garbage, Harm::GarbageInside};

void inflict(Harm harm, const std::string& path) {
  // Read ahead of the switch, so the file must exist whatever the harm is: `file_size` throws when
  // it does not.
  const auto size = fs::file_size(path);
  const auto scribble = [&](std::size_t from) {
    // Opening for reading and writing keeps the old content, where writing alone would empty the
    // file first. With 12288 bytes and `from` at 4096, the first 4096 stay and the other 8192
    // become 'x', so the length never gives the damage away.
    std::fstream(path, std::ios::in | std::ios::out).seekp(from) << std::string(size - from, 'x');
  };
  switch (harm) {
    case Harm::None:
    case Harm::ReadOnly:
    case Harm::OnReadOnlyDisk: break;  // done by `ReadOnly` while the game runs
    case Harm::Missing: fs::remove(path); break;
    case Harm::Empty: fs::resize_file(path, 0); break;
    case Harm::CutInHalf: fs::resize_file(path, size / 2); break;
    case Harm::LastByteCut: fs::resize_file(path, size - 1); break;
    case Harm::Garbage: scribble(0); break;
    case Harm::GarbageInside: scribble(4096); break;
  }
}

/// Has SQLite find the files for which `refuses` answers true read-only, as a player who is not root would,
/// for as long as it lives.
class ReadOnly {
 public:
  ReadOnly(std::function<bool(std::string_view path)> refuses, int error) {
    // SQLite takes a plain function pointer, which cannot carry an object, so the condition and
    // the error are static. A second `ReadOnly` made while one lives would replace the condition
    // of the first.
    refuses_ = std::move(refuses);
    error_ = error;
    vfs_->xSetSystemCall(vfs_, "open", reinterpret_cast<sqlite3_syscall_ptr>(&open));
  }
  // A null name puts back all of the VFS's system calls, so a `WriteFilter` alive at the same time
  // would end here too.
  ~ReadOnly() { vfs_->xSetSystemCall(vfs_, nullptr, nullptr); }

 private:
  static int open(const char* path, int flags, int mode) {
    // An open that only reads has none of these flags and goes through, which is what lets a file
    // be found readable but not writable.
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) == 0 || !refuses_(path)) return ::open(path, flags, mode);
    errno = error_;
    return -1;
  }

  static inline std::function<bool(std::string_view)> refuses_;
  static inline int error_ = 0;
  sqlite3_vfs* vfs_ = sqlite3_vfs_find(nullptr);
};

/// Sends SQLite's writes past `refuses` for as long as it lives.
class WriteFilter {
 public:
  explicit WriteFilter(std::function<bool()> refuses) {
    refuses_ = std::move(refuses);
    // Which of the two names SQLite calls depends on how it was built, so both are replaced.
    for (const char* call : {"pwrite", "pwrite64"}) {
      vfs_->xSetSystemCall(vfs_, call, reinterpret_cast<sqlite3_syscall_ptr>(&write));
    }
  }
  ~WriteFilter() { vfs_->xSetSystemCall(vfs_, nullptr, nullptr); }

 private:
  static ssize_t write(int file, const void* bytes, size_t count, off_t offset) {
    if (!refuses_()) return pwrite(file, bytes, count, offset);
    // SQLite reports this errno as a full disk rather than as a general I/O error.
    errno = ENOSPC;
    return -1;
  }

  static inline std::function<bool()> refuses_;
  sqlite3_vfs* vfs_ = sqlite3_vfs_find(nullptr);
};

// Has the kernel send SIGKILL, so no destructor or handler can tidy up first. The delay must be
// above zero, which would disarm the timer, and below one second, the limit of `tv_nsec`. A forked
// child does not inherit timers, so the process that is to die must call this itself.
void killThisProcessIn(std::chrono::nanoseconds delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const itimerspec once{.it_value = {.tv_nsec = delay.count()}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0)
    _exit(2);
}

class Damage : public SaveFixture {
 protected:
  /// One change that spans several rows and pages, so that half of it would show. It is on the disk, or
  /// its failure reported, on return.
  void save(MySqlLite& so, int version) {
    so.data["version"] = version;
    so.data["bulk"] = std::vector<int>(3000, version);
    so.flush();
    oneSQL->settle();
  }

  /// -1 when the rows disagree.
  static int versionIn(MySqlLite& so) {
    const int version = static_cast<int>(so.integer("version"));
    // An empty store counts as version 0. It is also what a panel leaves behind, so callers that
    // expect 0 look at `notice` as well.
    if (so.data.empty()) return 0;
    return so.data["bulk"] == StoreValue(std::vector<int>(3000, version)) ? version : -1;
  }

  /// Version 1 in the backup and version 2, an hour newer, in the user file.
  void playAWhile() {
    wipe();
    auto& so = launch();
    save(so, 1);
    so.backupEXE();
    save(so, 2);
    quit();
    // Both files were written within moments of each other; the hour makes their order certain
    // even where file times are coarse.
    fs::last_write_time(backup, fs::last_write_time(user) - 1h);
  }

  auto bothFiles() const { return std::pair(files.read(user), files.read(backup)); }

  /// Whatever the game goes on to do under a panel, the files stay as they were.
  void expectPanel(const testing::Matcher<std::string>& message) {
    const auto before = bothFiles();
    auto& so = launch();
    EXPECT_THAT(notice.message, message);
    EXPECT_TRUE(so.data.empty());
    // Saving and backing up are tried on purpose while the panel is up: version 9 must reach
    // neither file.
    save(so, 9);
    so.backupEXE();
    EXPECT_TRUE(bothFiles() == before);
  }
};

TEST_F(Damage, ToEitherFileOrBothEndsInRecoveryOrTheRightPanel) {
  std::vector<Harm> toTheSave(std::begin(kHarms), std::end(kHarms));
  toTheSave.insert(toTheSave.end(), {Harm::ReadOnly, Harm::OnReadOnlyDisk});
  std::string log;
  const auto listening = rt::logged.listen([&](std::string_view line) { log.append(line) += '\n'; });

  for (const bool saveIsNewer : {true, false}) {
    for (const Harm toUser : toTheSave) {
      for (const Harm toBackup : kHarms) {
        SCOPED_TRACE(testing::Message() << "user " << int(toUser) << ", backup " << int(toBackup)
                                        << (saveIsNewer ? ", save newer" : ", backup newer"));
        // The case before may have left the disk refusing writes, and `playAWhile` needs to write.
        files.refusesWrite = [] { return false; };
        playAWhile();
        inflict(toBackup, backup);
        inflict(toUser, user);
        // The order in which the damage was done must not decide the case.
        if (fs::exists(user) && fs::exists(backup))
          fs::last_write_time(user, fs::last_write_time(backup) + (saveIsNewer ? 1h : -1h));
        const bool unwritable = toUser == Harm::ReadOnly || toUser == Harm::OnReadOnlyDisk;
        // Made in each case, but it refuses something only for the two read-only harms: every path
        // for a read-only disk, just the user file for a read-only save.
        const ReadOnly readOnly(
            [toUser, this](std::string_view path) {
              return toUser == Harm::OnReadOnlyDisk || (toUser == Harm::ReadOnly && path == user);
            },
            toUser == Harm::OnReadOnlyDisk ? EROFS : EACCES);
        files.refusesWrite = [toUser] { return toUser == Harm::OnReadOnlyDisk; };
        // Drops what `playAWhile` logged, so that the folder looked for below can only come from
        // this case's start.
        log.clear();

        if (toUser == Harm::None) {
          EXPECT_EQ(versionIn(launch()), 2);
          // A sound user file wins even over a newer backup. A sound backup keeps its version 1,
          // while a damaged one is made anew from the user file and then holds 2.
          EXPECT_EQ(stored(backup, "version"), toBackup == Harm::None ? "1" : "2");
        } else if (unwritable) {
          // However new the backup, it would stand in for a save that is fine.
          expectPanel(StartsWith("データの書き込みに失敗しました。"));
          EXPECT_EQ(notice.buttonLabel, "");
          EXPECT_THAT(log, HasSubstr(folder));
          continue;
        } else if (toUser == Harm::Missing && toBackup == Harm::Missing) {
          EXPECT_EQ(versionIn(launch()), 0) << "this is a first start";
        } else if (toBackup == Harm::None &&
                   (toUser == Harm::Missing || toUser == Harm::Empty || !saveIsNewer)) {
          // A missing or empty save has nothing to lose, so the backup is taken whatever the times
          // say. A save damaged in another way gives way silently only to a newer backup.
          EXPECT_EQ(versionIn(launch()), 1);
        } else if (toBackup != Harm::None) {
          // Neither file can be used. A missing save with an empty backup ends here too, and not
          // as a first start, since the backup shows that there once was a save.
          expectPanel(StartsWith("<br> エラーコード：1\u3000\tセーブデータ"));
          EXPECT_EQ(notice.buttonLabel, "") << "there is nothing to restore";
          EXPECT_THAT(notice.message, Not(HasSubstr("バックアップ")));
          continue;
        } else {
          expectPanel(StartsWith("<br> エラーコード：1\u3000\tセーブデータ"));
          ASSERT_EQ(notice.buttonLabel, messages::kRestoreButton);
          // The notice is taken out before its button is pressed, so the message that the handler
          // sets lands in an empty one, and the handler itself stays alive while it runs.
          std::exchange(notice, {}).onButton();
          EXPECT_EQ(notice.message, messages::kRestored);
          EXPECT_EQ(versionIn(launch()), 1);
        }
        EXPECT_EQ(notice.message, "");
      }
    }
  }
  // The loops end with `OnReadOnlyDisk`, whose refusal would otherwise outlast them.
  files.refusesWrite = [] { return false; };
}

// A file's time is coarse, and a save written in the same tick as its backup may hold more than it.
TEST_F(Damage, OnlyABackupThatIsNewerIsUsedWithoutAsking) {
  for (const auto newer : {1s, 0s}) {
    SCOPED_TRACE(newer.count());
    playAWhile();
    inflict(Harm::Garbage, user);
    fs::last_write_time(user, fs::last_write_time(backup) - newer);

    // With the backup one second newer it would be restored without asking, but here the restoring
    // cannot write. That has to bring the panel and leave both files whole for the second try
    // below.
    files.refusesWrite = [] { return true; };
    expectPanel(HasSubstr("エラーコード：1"));
    files.refusesWrite = [] { return false; };
    if (newer > 0s) {
      EXPECT_EQ(versionIn(launch()), 1);
      EXPECT_EQ(notice.message, "");
    } else {
      expectPanel(HasSubstr("エラーコード：1"));
      EXPECT_EQ(notice.buttonLabel, messages::kRestoreButton);
    }
  }
}

TEST_F(Damage, TheJournalOfALostFileIsNotPlayedIntoTheRestoredOne) {
  playAWhile();
  std::optional<std::string> journal;
  {
    auto& so = launch();
    // Refuses nothing. It copies the journal ahead of each write, so what remains is the journal
    // as it stood before the last write of the save.
    const WriteFilter watcher([&] {
      journal = files.read(user + "-journal");
      return false;
    });
    save(so, 3);
  }
  quit();
  // Puts back the journal of a change that was under way, next to a user file that is gone. Played
  // into the restored backup, its old pages would mix with version 1.
  files.replace(user + "-journal", journal.value());
  fs::remove(user);
  EXPECT_EQ(versionIn(launch()), 1);
}

TEST_F(Damage, DoneWhileTheGameRunsNeverReachesTheBackup) {
  for (const Harm harm : std::span(kHarms).subspan(1)) {
    playAWhile();
    auto& so = launch();
    save(so, 3);
    inflict(harm, user);
    so.backupEXE();
    // Version 3 was flushed, yet the backup must still be 1: the user file was harmed after that
    // flush, so it may not be copied.
    EXPECT_EQ(stored(backup, "version"), "1") << int(harm);
  }
}

TEST_F(Damage, TooLittleSpaceOrABadMasterTouchesNoSave) {
  playAWhile();
  files.freeBytes = 49'999'999;
  expectPanel("空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte");
  files.freeBytes = 50'000'000;
  EXPECT_EQ(versionIn(launch()), 2);

  // Without a user file a start would restore the backup, so `expectPanel` would see the files
  // change if that happened before the master was checked.
  fs::remove(user);
  files.replace(master, std::string(4096, 'x'));
  expectPanel(StartsWith("<br> エラーコード：3\u3000マスターデータ"));
  EXPECT_EQ(notice.buttonLabel, "");
  fs::remove(master);
  expectPanel(messages::kMasterMissing);
}

TEST_F(Damage, AStatementErrorIsShownWithItsMarkupEscaped) {
  launch();
  oneSQL->getLocal("<b>&");
  EXPECT_THAT(notice.message, StartsWith("SQLエラー<br>-------------------<br>"
                                         "CREATE TABLE IF NOT EXISTS etc_data_&lt;b&gt;&amp; (key"));
  EXPECT_THAT(notice.message, HasSubstr("near &quot;&lt;&quot;"));
}

TEST_F(Damage, AnyFailingWriteLeavesAllOrNothingAndIsNeverHidden) {
  for (const bool diskStaysFull : {false, true}) {
    int panels = 0;
    // Each round fails one write later, until a round ends without reaching its failing write. If
    // a whole run makes 40 writes, the round with `failing` at 41 counts only 40, and 40 >= 41
    // stops the loop.
    for (int failing = 1, writes = 0; writes >= failing - 1; ++failing) {
      SCOPED_TRACE(testing::Message() << "write " << failing << (diskStaysFull ? " and all later" : ""));
      wipe();
      writes = 0;
      int saved = 0;
      files.refusesWrite = [&] { return ++writes == failing || (diskStaysFull && writes > failing); };
      {
        // The filter gets a copy of the function, but both copies count in the same `writes`, so
        // SQLite's writes and the others are numbered in one sequence.
        const WriteFilter filter(files.refusesWrite);
        auto& so = launch();
        for (const int version : {1, 2}) {
          save(so, version);
          // Only a version whose save brought no notice counts as kept; the start below must find
          // exactly that one, neither less nor more.
          if (notice.message.empty()) saved = version;
          so.backupEXE();
        }
        if (saved < 2) {
          ++panels;
          EXPECT_THAT(notice.message, StartsWith("データの書き込みに失敗しました。"));
        }
        quit();
      }
      files.refusesWrite = [] { return false; };
      EXPECT_EQ(versionIn(launch()), saved);
      EXPECT_EQ(notice.message, "");
    }
    EXPECT_GT(panels, 10) << "SQLite's writes did not pass the filter";
  }
}

// Saves are written beside the frames, so a failure must find its own way to the player.
TEST(Saving, AWriteThatFailsBringsThePanelWithNothingElseSaved) {
  harness::GameSession game;
  game.launchToTitle();
  game.run(240);  // until the title has nothing more of its own to save
  const WriteFilter diskFull([] { return true; });
  game.main().stm->saveStageClearData(0);
  game.await("the panel", [&] {
    // The saving goes on in real time beside the frames, so the wait has to let some pass.
    std::this_thread::sleep_for(1ms);
    return game.find("Main.StoragePanel") != nullptr;
  });
  EXPECT_THAT(game.part<rt::TextField>("Main.StoragePanel.textF").text(),
              StartsWith("データの書き込みに失敗しました。"));
}

TEST_F(Damage, AKillAtAnyMomentLosesNoFlushedChange) {
  // Shared memory, because a fork copies ordinary memory: the child's count has to reach the
  // parent and survive the kill.
  void* const page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& flushed = *new (page) std::atomic<int>(0);
  std::mt19937 random(1);

  // The kills are spread over about as long as this disk takes to start, save and back up.
  const auto began = std::chrono::steady_clock::now();
  playAWhile();
  const auto span = std::min<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began, 30ms);

  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    if (round % 5 == 0) {  // the very first start can be killed too
      wipe();
      flushed = 0;
    }
    // Runs from 1 to `span` nanoseconds, never 0, and the cap of 30ms keeps it far below a second.
    const std::chrono::nanoseconds fuse(1 + random() % span.count());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // It lights the fuse itself, so a busy machine cannot have it killed before it has done anything.
      const bool whileStarting = round % 2 == 0;
      if (whileStarting) killThisProcessIn(fuse);
      auto& so = launch();
      for (int saves = 0; notice.message.empty(); ++saves) {
        // Odd rounds light the fuse after one full save and backup, so the kill falls in later
        // saves. Even rounds can die during the start.
        if (!whileStarting && saves == 1) killThisProcessIn(fuse);
        save(so, flushed + 1);
        // Counted only after `save` has returned. A kill between the two leaves the disk one
        // version ahead, which is why the parent accepts `flushed + 1` as well.
        if (notice.message.empty()) ++flushed;
        so.backupEXE();
      }
      // Reached only when a notice appears, and then the parent's check for SIGKILL fails the
      // round.
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Before the next start, which would mend a bad backup.
    ASSERT_TRUE(!fs::exists(backup) || SaveFiles(files, "vorlo3").backupIsSound());
    const int version = versionIn(launch());
    ASSERT_EQ(notice.message, "");
    ASSERT_THAT(version, testing::AnyOf(flushed.load(), flushed + 1));
    ASSERT_EQ(query(user, "PRAGMA integrity_check"), "ok");
    // A SQLite connection must not be carried across a fork, so the game is ended before the next
    // child is made.
    quit();
    flushed = version;
  }
  munmap(page, sizeof(int));
}

}  // namespace
}  // namespace vorlo
