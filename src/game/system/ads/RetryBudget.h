#pragma once

namespace vorlo {

/// Three failed loads are retried; the fourth is not, and refills the budget. A success changes nothing.
class RetryBudget {
 public:
  bool spend() {
    const bool allowed = left_ > 0;
    left_ = allowed ? left_ - 1 : AdRetryCountMax;
    return allowed;
  }

 private:
  static constexpr int AdRetryCountMax = 3;
  int left_ = AdRetryCountMax;
};

}  // namespace vorlo
