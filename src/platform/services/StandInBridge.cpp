#include "platform/services/StandInBridge.h"

#include "platform/graphics/Png.h"
#include "runtime/core/Log.h"

namespace platform {

rt::NativeValue AnalyticsStandIn::perform(const Call& call) {
  // Not every call: the set-up carries keys.
  if (call.function.starts_with("event") || call.function.starts_with("share")) {
    rt::log("analytics: " + textArgument(call, 0) + " " + textArgument(call, 1));
  }
  return {};
}

// The result points at a member of this bridge, so it must not outlive the bridge. An id that is
// not listed gives null.
rt::Extension* StandInBridge::find(std::string_view id) {
  if (id == "com.admob.ane") return &ads;
  if (id == "com.umeng.ane") return &analytics;
  if (id == "com.tamsel.award") return &redeem;
  if (id == "ane.quillfern.tweetiOS.TweetiOSANE") return &tweets;
  return nullptr;
}

rt::Bytes StandInBridge::encodePng(const rt::Image& image) const { return {platform::encodePng(image)}; }

}  // namespace platform
