/*
 * Sends the installation notice and marks the store when it got through.
 */
#include "game/common/MyDB.h"

#include "game/common/MyUtil.h"
#include "game/system/MySqlLite.h"
#include "runtime/core/Log.h"

namespace vorlo {

void MyDB::_install(const std::string& domain, const std::string& prefix, MySqlLite& so, int os) {
  rt::log("★★インストール");
  // A second call during a request is dropped.
  if (myLoader.underWay()) return rt::log("現在インストール通知中です。");

  const std::string url = webAddress(domain, "/install/" + prefix + "_install.php",
                                     {{"ram", MyUtil::xGetRandom(1, 99999)}, {"os", os}});
  // The callback keeps a reference to `so`, so the store must outlive the request. Timeout and
  // failure return before the mark, which leaves the notice due.
  myLoader.send(url, 3000, [&so](WebRequest::Outcome outcome, const std::string&) {
    if (outcome == WebRequest::Outcome::TimedOut) return rt::log("★★★★★★★★★インストール通知タイムアウト");
    if (outcome == WebRequest::Outcome::Failed) return rt::log("★★★★★★★★★インストール通知失敗しました");
    rt::log("★★登録完了");
    so.data["install"] = 1;
    so.flush();
  });
}

}  // namespace vorlo
