/*
 * Cuts, searches and converts text without regard to locale. The number and colour readers share
 * `parse`, which answers nothing on failure instead of throwing.
 */
#include "runtime/core/Strings.h"

#include <charconv>
#include <cstdio>

namespace rt {
namespace {

// `base` is passed on for whole numbers and left out for doubles, whose `from_chars` takes no
// base.
template <class Number>
std::optional<Number> parse(std::string_view text, auto... base) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  // Stopping short of the end counts as failure, so "12px" and "12 " give nothing, as do an empty
  // text and a number out of range.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // The rest after the last separator is added below the loop, so "a,,b" gives "a", "" and "b",
  // and an empty text gives one empty piece.
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> words(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string> found;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
    const std::size_t end = text.find_first_of(kBlanks, start);
    // In the last word `end` is npos: the count then reaches past the text, `substr` cuts it to
    // what is left, and the next search finds nothing and ends the loop.
    found.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return found;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  std::string result;
  // An empty `search` would be found at 0 again and again without the text getting shorter.
  for (std::size_t at; !search.empty() && (at = text.find(search)) != text.npos;) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + search.size());
  }
  return result.append(text);
}

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> found;
  while (!text.empty()) {
    // Takes one byte whatever it is, then the continuation bytes (10xxxxxx) after it, so even
    // malformed text gets shorter on each round.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
    found.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return found;
}

std::optional<double> toNumber(std::string_view text) { return parse<double>(text); }
std::optional<int> toInt(std::string_view text) { return parse<int>(text); }

std::optional<Rgb> toColor(std::string_view text) {
  // Exactly six digits: "#fff" gives nothing.
  return text.size() == 7 && text[0] == '#' ? parse<Rgb>(text.substr(1), 16) : std::nullopt;
}

std::string hexColor(Rgb color) {
  // Room for the sign, six digits and the closing zero; the mask keeps the number to six digits.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06x", color & 0xffffff);
  return hex;
}

}  // namespace rt
