#pragma once

#include "game/common/WebRequest.h"

namespace vorlo {

class Main;

/// A text from our server that is asked for again and again until it has come, but not during a suspension.
class RetryingDownload {
 public:
  virtual ~RetryingDownload() = default;

  /// The application has resumed: releases a retry that was held back.
  void _fukki();

 protected:
  struct LogLines {
    std::string_view timedOut, failed;
  };

  RetryingDownload(const Main& main, LogLines logLines) : main_(main), logLines_(logLines) {}

  void check_start();
  virtual std::string address() const = 0;
  /// Gets the answer trimmed. False when it makes no sense, so that it is asked for again.
  virtual bool _complete(const std::string& answer) = 0;

 private:
  void retryLater();
  void armRetry();

  const Main& main_;
  LogLines logLines_;
  WebRequest request_;
  rt::Subscription retryTimer_;
  bool retryArmed_ = false;
  bool chudanFlg = false;  ///< a retry is being held back
};

}  // namespace vorlo
