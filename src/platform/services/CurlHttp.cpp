#include "platform/services/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform {
namespace {

/// Our server's answers are a few lines; anything like this is not one of them.
constexpr std::size_t kLongestBody = 1 << 20;
/// For a caller that has no time limit of its own.
constexpr long kGiveUpSec = 60;

/// libcurl would take the first folder of "http:///path" for the host.
bool hasHost(std::string_view url) {
  const auto scheme = url.find("://");
  return scheme != url.npos && url.find_first_not_of("/?#:", scheme + 3) == scheme + 3;
}

std::size_t append(char* data, std::size_t, std::size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size > kLongestBody) return 0;
  body.append(data, size);
  return size;
}

}  // namespace

struct CurlHttp::Multi {
  Multi() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    handle = curl_multi_init();
  }
  ~Multi() {
    curl_multi_cleanup(handle);
    curl_global_cleanup();
  }

  CURLM* handle;
};

struct CurlHttp::Transfer {
  ~Transfer() {
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  bool start(const std::string& url, CURLM* within) {
    multi = within;
    easy = curl_easy_init();
    if (!easy) return false;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kGiveUpSec);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or abandoning a request would wait for its name lookup, and a frame with it.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
  }

  std::weak_ptr<Handler> onAnswer;
  rt::HttpResponse response;
  bool finished = false;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

rt::Subscription CurlHttp::get(const std::string& url, Handler onAnswer) {
  auto handler = std::make_shared<Handler>(std::move(onAnswer));
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
  transfer.onAnswer = handler;
  const bool sendable = hasHost(url);
  if (sendable && !multi_) multi_ = std::make_unique<Multi>();
  transfer.finished = !sendable || !transfer.start(url, multi_->handle);
  return rt::Subscription(std::move(handler));
}

void CurlHttp::poll() {
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->onAnswer.expired(); });
  if (transfers_.empty()) return;
  if (multi_) collectFinished();

  // Taken out first, since a handler may send or abandon other requests.
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto& transfer : transfers_) {
    if (transfer->finished) finished.push_back(std::move(transfer));
  }
  std::erase(transfers_, nullptr);
  for (const auto& transfer : finished) {
    if (const auto handler = transfer->onAnswer.lock()) (*handler)(transfer->response);
  }
}

void CurlHttp::collectFinished() {
  int count = 0;
  curl_multi_perform(multi_->handle, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_->handle, &count)) {
    Transfer& transfer = **std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
    long status = 0;
    if (message->data.result == CURLE_OK) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
    transfer.finished = true;
  }
}

}  // namespace platform
