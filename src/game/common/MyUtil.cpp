#include "game/common/MyUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/host/Clock.h"
#include "runtime/host/Device.h"

namespace vorlo::MyUtil {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// In lower case; empty when the link has none. A single letter is a drive, not a scheme.
std::string schemeOf(std::string_view link) {
  const std::size_t colon = link.find(':');
  if (colon == std::string_view::npos || colon < 2) return {};
  std::string scheme;
  for (const unsigned char c : link.substr(0, colon)) {
    const bool allowedLater = std::isdigit(c) || c == '+' || c == '-' || c == '.';
    if (!std::isalpha(c) && (scheme.empty() || !allowedLater)) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

}  // namespace

int xGetRandom(int min, int max) {
  return static_cast<int>(std::floor(rt::Runtime::current().random().next() * (max - min + 1))) + min;
}

int nowSec() { return static_cast<int>(rt::Runtime::current().host().clock.date() / 1000); }

std::string trim(std::string_view text) {
  constexpr std::string_view blanks = " \n\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

void webOpen(const std::string& link) {
  // Links come from servers and web pages, which must not get to open or run what is on this machine.
  const std::string scheme = schemeOf(link);
  if (scheme.empty() || scheme == "file") return rt::log("refused to open " + link);
  try {
    rt::Runtime::current().host().device.openLink(link);
  } catch (const std::exception& error) {
    rt::log(error.what());
  }
}

std::string numberFormat(double number) {
  std::array<char, 400> buffer;  // enough for any double written out in full
  char* const end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr;
  std::string text;
  for (char* at = buffer.begin(); at != end; ++at) {
    text += *at;
    const auto digitsAfter = std::find_if_not(at + 1, end, isDigit) - (at + 1);
    if (isDigit(*at) && digitsAfter > 0 && digitsAfter % 3 == 0) text += ',';
  }
  return text;
}

rt::Point getGlobalPoint(const rt::DisplayObject& object) { return object.localToGlobal({}); }

}  // namespace vorlo::MyUtil
