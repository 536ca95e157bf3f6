/*
 * Builds web addresses, reads form texts and runs a GET against a time limit. In send, the HTTP
 * answer and the timer share one closing function, and whichever comes first cancels the other
 * before the caller hears of it.
 */
#include "game/common/WebRequest.h"

#include <charconv>

#include "game/extensions/LooseJson.h"
#include "runtime/Runtime.h"
#include "runtime/core/Strings.h"
#include "runtime/host/Device.h"
#include "runtime/host/Http.h"

namespace vorlo {
namespace {

std::string percentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* const digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both digits must be there and be hexadecimal: "%41" becomes "A", while "%4" at the end or
    // "%zz" is kept as it stands.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

}  // namespace

std::string percentEncode(std::string_view text, std::string_view kept) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (plain || kept.find(c) != kept.npos) {
      encoded += c;
    } else {
      // Without the unsigned cast a byte above 127 could give a negative index. 0xE3 is 227, so
      // 227 / 16 = 14 and 227 % 16 = 3 give "%E3".
      const auto byte = static_cast<unsigned char>(c);
      encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return encoded;
}

std::optional<std::map<std::string, std::string>> readForm(std::string_view text) {
  std::map<std::string, std::string> values;
  for (const std::string& pair : rt::split(text, '&')) {
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    // One pair without "=" refuses the whole text, but empty pairs are skipped, and of two equal
    // names the later value stays.
    if (equals == pair.npos) return {};
    values[percentDecode(pair.substr(0, equals))] = percentDecode(pair.substr(equals + 1));
  }
  return values;
}

QueryValue::QueryValue(std::string_view name, std::string_view value)
    : text(std::string(name) + "=" + percentEncode(value)) {}

std::string webAddress(std::string_view host, std::string_view path, const Query& query) {
  std::string address = "http://" + std::string(host) + std::string(path);
  char separator = '?';
  for (const QueryValue& value : query) address += std::exchange(separator, '&') + value.text;
  return address;
}

int runtimeVersion() {
  constexpr std::string_view kAttribute = "xmlns=\"";
  std::string_view text = rt::Runtime::current().host().device.facts().descriptor;
  const auto start = text.find(kAttribute);
  if (start == text.npos) return 0;
  text.remove_prefix(start + kAttribute.size());
  text = text.substr(0, text.find('"'));
  // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole text is read. A
  // namespace ending in "/32.0" gives 32.
  return looseInt(text.substr(text.rfind('/') + 1));
}

void WebRequest::send(const std::string& url, rt::Millis limit, Handler onEnd) {
  const auto end = [this, onEnd = std::move(onEnd)](Outcome outcome, const std::string& body) {
    // Cancelling comes before onEnd because the handler may call send again; done afterwards, it
    // would cancel the new request and its timer.
    request_.cancel();
    timeout_.cancel();
    onEnd(outcome, body);
  };
  auto& runtime = rt::Runtime::current();
  timeout_ = runtime.timers().after(limit, [end] { end(Outcome::TimedOut, {}); });
  request_ = runtime.host().http.get(url, [end](const rt::HttpResponse& response) {
    end(response.ok() ? Outcome::Complete : Outcome::Failed, response.body);
  });
}

}  // namespace vorlo
