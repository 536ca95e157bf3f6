/*
 * Downloads the list of blocked address fragments as soon as it is constructed, and keeps it in a
 * stored record. Readers go to that record and not to the download, so they get the last stored
 * list even while a new one is on its way.
 */
#include "game/system/AdNG.h"

#include "game/common/MyUtil.h"
#include "runtime/Records.h"
#include "runtime/core/Log.h"

namespace vorlo {
namespace {

constexpr char kRecord[] = "ng_ad_string";
constexpr char kList[] = "ngArray";

/// Only CR LF ends a line.
std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> result;
  // "a", CR LF, "b" gives "a" and "b"; the 2 skips the separator itself.
  for (std::size_t end; (end = text.find("\r\n")) != text.npos; text.remove_prefix(end + 2)) {
    result.emplace_back(text.substr(0, end));
  }
  result.emplace_back(text);
  return result;
}

}  // namespace

AD_NG::AD_NG(std::string domain, const Main& main)
    : RetryingDownload(main, {.timedOut = "★ADNG取得：タイムアウト", .failed = "★ADNG取得：接続NGイベント"}),
      domain_(std::move(domain)) {
  check_start();
}

std::vector<std::string> AD_NG::get_ng_list() const { return rt::Record(kRecord).list(kList); }

std::string AD_NG::address() const {
  return webAddress(domain_, "/api_v1/ad_ng_list.php", {{"xram", MyUtil::xGetRandom(1, 1000)}});
}

bool AD_NG::_complete(const std::string& answer) {
  // An empty answer reports success like a stored one, but the record keeps its earlier list.
  if (answer.empty()) {
    rt::log("★ADNG取得：からっぽ");
    return true;
  }
  if (answer.find('\0') != answer.npos) {  // not text at all
    rt::log("★ADNG取得：折り返しデータが不正");
    return false;
  }
  rt::Record record(kRecord);
  record.setList(kList, lines(answer));
  record.flush();
  rt::log("★ADNG取得OK");
  return true;
}

}  // namespace vorlo
