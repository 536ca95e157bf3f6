/*
 * Helpers for pages in a web view: they make an address unique per load, recognise the page
 * already showing, and spot error pages by title.
 */
#include "game/common/AdPages.h"

#include "game/common/MyUtil.h"

namespace vorlo {
namespace {

constexpr char kCacheBuster[] = "&xram=";

}  // namespace

std::string withCacheBuster(const std::string& address) {
  return address + kCacheBuster + std::to_string(MyUtil::xGetRandom(1, 1000));
}

// With "page?a=1&xram=57" showing, "page?a=1" matches too. Without a marker `find` gives npos and
// the whole address is compared.
bool staysOnPage(std::string_view current, std::string_view to) {
  return to == current || to == current.substr(0, current.find(kCacheBuster, 1));
}

bool containsAfterStart(std::string_view text, std::string_view fragment) {
  const auto at = text.find(fragment);
  return at != text.npos && at > 0;
}

// "404 Not Found" counts through "Not", as its "404" is at the start.
bool isErrorPageTitle(std::string_view title) {
  return title.empty() || containsAfterStart(title, "404") || containsAfterStart(title, "Not") ||
         containsAfterStart(title, "ページが");
}

}  // namespace vorlo
