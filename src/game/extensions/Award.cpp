/*
 * Submits redeem codes to a native extension and passes its answer, unread, to the failure or the
 * success listener, as the event's code says.
 */
#include "game/extensions/Award.h"

#include "game/Main.h"

namespace vorlo {

Award::Award() : binding_(EXTENSION_ID, std::bind_front(&Award::nativeCallBack, this)) {}

Award& Award::getInstance() { return *Main::getInstance().award; }

bool Award::useAward() const { return binding_.ask("useAward"); }

void Award::getAward(const std::string& cCode, const std::string& appId) const {
  binding_.call("getAward", {cCode, appId});
}

void Award::nativeCallBack(const std::string& code, const std::string& level) const {
  // Any other code, or an answer whose listener is not set, is dropped silently.
  if (code == "fail" && getAwardFailListener) getAwardFailListener(level);
  if (code == "succ" && getAwardSuccessListener) getAwardSuccessListener(level);
}

}  // namespace vorlo
