/*
 * Answers an ad network's calls, mostly by posting numbered statuses, and plays a video in the
 * runtime's overlay when asked to show one. The video's end comes back through a callback that
 * posts the outcome.
 */
#include "platform/services/AdNetworkStandIn.h"

#include "platform/services/StandInVideo.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/display/Parts.h"

namespace platform {
namespace {

constexpr int kVideoClosed = 6, kVideoShown = 8, kVideoLoaded = 9, kRewardGranted = 11, kRewardFailed = 12;

}  // namespace

void AdNetworkStandIn::report(int what) { send("status", "{\"what\":" + std::to_string(what) + "}"); }

rt::NativeValue AdNetworkStandIn::perform(const Call& call) {
  expectVideo();
  // These two answer at once and send no status; a function that is not named here gets an empty
  // value.
  if (call.function == "hasAD" || call.function == "isReadyVideo") return true;
  if (call.function == "loadVideoWithUnitId") report(kVideoLoaded);
  if (call.function == "showVideo") showVideo();
  return {};
}

// It says that a video is ready, so the video's pictures are made behind the curtain like a scene's.
void AdNetworkStandIn::expectVideo() {
  expecting_ = rt::Runtime::current().picturesExpected.listen([](std::vector<rt::PictureUse>& uses) {
    rt::listPictures(rt::Runtime::current().library().clip("StandInVideo"), uses, 1);
  });
}

void AdNetworkStandIn::showVideo() {
  rt::Runtime::current().overlay().addNamed<StandInVideo>("StandInVideo", [this](bool watched) {
    // The outcome is posted before the closing: a video watched to its end gives 11 and then 6, a
    // cancelled one 12 and then 6.
    report(watched ? kRewardGranted : kRewardFailed);
    report(kVideoClosed);
  });
  report(kVideoShown);
}

}  // namespace platform
