/*
 * Asks address() for a text and hands the trimmed answer to _complete. A failure, a timeout or a
 * refused answer arms a retry for the next tick of a repeating timer. While Main is suspended the
 * retry is only noted in chudanFlg, and _fukki arms it on resuming.
 */
#include "game/common/RetryingDownload.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"

namespace vorlo {
namespace {

constexpr rt::Millis kAnswerLimit = 10'000;
constexpr rt::Millis kRetryPeriod = 15'000;

}  // namespace

void RetryingDownload::check_start() {
  request_.send(address(), kAnswerLimit, [this](WebRequest::Outcome outcome, const std::string& body) {
    if (outcome != WebRequest::Outcome::Complete) {
      rt::log(outcome == WebRequest::Outcome::TimedOut ? logLines_.timedOut : logLines_.failed);
      retryLater();
    } else if (!_complete(MyUtil::trim(body))) {
      retryLater();
    }
  });
}

void RetryingDownload::_fukki() {
  if (std::exchange(chudanFlg, false)) armRetry();
}

void RetryingDownload::retryLater() {
  if (main_.chudanFlg) {
    chudanFlg = true;
  } else {
    armRetry();
  }
}

// The timer keeps the beat of the first failure; a later one only waits for the next tick.
void RetryingDownload::armRetry() {
  // The timer ticks on after a success; a tick that finds this flag clear sends nothing.
  retryArmed_ = true;
  if (retryTimer_) return;
  retryTimer_ = rt::Runtime::current().timers().every(kRetryPeriod, [this] {
    if (std::exchange(retryArmed_, false)) check_start();
  });
}

}  // namespace vorlo
