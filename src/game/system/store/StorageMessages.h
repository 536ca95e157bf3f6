#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/host/Files.h"

namespace vorlo::sql {
class Error;
}

/// What the storage panel says, as simple HTML.
namespace vorlo::storage_messages {

inline constexpr const char* kMasterMissing = "マスターデータが存在しません";
inline constexpr const char* kRestoreButton = "バックアップデータを使う";
inline constexpr const char* kRestored =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* kRestoreFailed = "バックアップデータから復旧できませんでした。";

std::string tooLittleSpace(std::uint64_t freeBytes);
std::string writeFailed(std::uint64_t freeBytes);
std::string masterUnreadable(int code);
/// Without a sound backup it leaves out the step that uses one.
std::string saveUnreadable(int code, const std::optional<rt::FileFacts>& soundBackup);
std::string statementFailed(const sql::Error& error);

}  // namespace vorlo::storage_messages
