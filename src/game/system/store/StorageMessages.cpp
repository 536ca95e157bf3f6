/*
 * Builds the texts about storage errors as HTML strings for the player. The functions join fixed
 * Japanese text with an error code, the free space, a backup's date or the details of a failed
 * statement. Nothing is kept between calls, and only the statement's details are escaped, since
 * the rest is fixed markup or formatted numbers.
 */
#include "game/system/store/StorageMessages.h"

#include <ctime>

#include "game/common/MyUtil.h"
#include "game/system/store/Sqlite.h"
#include "runtime/core/Strings.h"

namespace vorlo::storage_messages {
namespace {

constexpr const char* kRestartSteps =
    "下記の手順を実施して下さい。<br>"
    "<br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
    "端末の電源を再起動し、アプリを起動してください。<br>";

std::string heading(int code) { return "<br> エラーコード：" + std::to_string(code) + "\u3000"; }

std::string spaceLeft(std::uint64_t freeBytes) {
  return "<br>残容量：" + MyUtil::numberFormat(static_cast<double>(freeBytes)) + " byte";
}

std::string fileDateToString(const rt::FileFacts& file) {
  // The file's time is in milliseconds and localtime_r wants seconds, so 5999 becomes 5.
  const std::time_t seconds = file.modified / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  using std::to_string;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give 2024年1月. Numbers are not padded:
  // five past nine reads 9時5分.
  return to_string(local.tm_year + 1900) + "年" + to_string(local.tm_mon + 1) + "月" +
         to_string(local.tm_mday) + "日 " + to_string(local.tm_hour) + "時" + to_string(local.tm_min) + "分" +
         to_string(local.tm_sec) + "秒";
}

std::string escaped(std::string text) {
  static constexpr std::pair<const char*, const char*> kEntities[] = {
      {"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&#039;"}, {"<", "&lt;"}, {">", "&gt;"}};
  // The ampersand must go first; done later, it would escape the ampersands of the entities
  // already put in, and the player would see the entity instead of the character.
  for (const auto& [character, entity] : kEntities) text = rt::replaceAll(text, character, entity);
  return text;
}

}  // namespace

std::string tooLittleSpace(std::uint64_t freeBytes) {
  return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + spaceLeft(freeBytes);
}

std::string writeFailed(std::uint64_t freeBytes) {
  return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
         spaceLeft(freeBytes);
}

std::string masterUnreadable(int code) {
  return heading(code) + "マスターデータの読み込みに失敗しました。<br>" + kRestartSteps;
}

std::string saveUnreadable(int code, const std::optional<rt::FileFacts>& soundBackup) {
  std::string message = heading(code) + "\tセーブデータの読み込みに失敗しました。<br>" + kRestartSteps;
  if (!soundBackup) return message;
  return message +
         "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
         "バックアップデータを使用します。<br>"
         "バックアップデータを使用するボタンを押してください。<br>"
         "バックアップは  【" +
         fileDateToString(*soundBackup) +
         "】 までのデータになります。以降のデータは消失します。<br>"
         "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
}

std::string statementFailed(const sql::Error& error) {
  // "null" stands for the parameters, which these statements never have.
  return "SQLエラー<br>-------------------<br>" + escaped(error.statement()) +
         " <br>-------------------<br><br>null<br>" + std::to_string(error.number()) + "<br>" +
         escaped(error.summary()) + "<br>" + escaped(error.what());
}

}  // namespace vorlo::storage_messages
