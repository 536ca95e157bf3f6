#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "game/system/store/Sqlite.h"

namespace vorlo {

/// Runs the save's writes one after another on a thread of its own, so that no frame waits for the disk.
/// The first write that fails is kept for the game to report, and every write after it is dropped: what is on
/// the disk is then all that came before it.
class SaveWriter {
 public:
  using Write = std::function<void()>;

  SaveWriter();
  /// Finishes what is queued.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  /// `write` may throw `sql::Error`.
  void post(Write write);
  /// Waits until everything posted is on the disk or dropped. Only then may the files be touched otherwise.
  void settle();
  /// The failure, once; nothing while there is none.
  std::optional<sql::Error> takeFailure();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable posted_, idle_;
  std::deque<Write> queue_;
  bool busy_ = false, stopping_ = false, failed_ = false;
  std::optional<sql::Error> failure_;
  std::thread thread_;  // last, so that it starts when the rest is ready
};

}  // namespace vorlo
