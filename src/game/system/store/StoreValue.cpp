/*
 * Converts store values to the text and tag kept in a row, and back. encode picks the tag by the
 * variant's index and writes the text through the write overloads; decode finds the list type from
 * the tag and fills it through the read overloads. Lists end each element with a terminator, a
 * line end outside and a tab inside a row, and both directions must agree on these. Plain values
 * share one tag and come back as text, which readInteger can turn into a number.
 */
#include "game/system/store/StoreValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/core/Strings.h"

namespace vorlo {
namespace {

constexpr char kLineEnd = '\n';
constexpr char kCellEnd = '\t';
constexpr std::string_view kPlainTag = "P";

/// The tags of StoreValue's alternatives, in their order.
constexpr std::array<std::string_view, std::variant_size_v<StoreValue>> kTags{
    "",    kPlainTag, kPlainTag, kPlainTag, "A",  "AA",  "VI", "VVI",
    "VUI", "VVUI",    "VN",      "VVN",     "VB", "VVB", "VS", "VVS"};
constexpr std::size_t kFirstList = 4;

std::string decimal(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  std::array<char, 400> digits;  // the longest double, written without an exponent
  // Adding 0.0 turns negative zero into 0, so no "-0" is written.
  char* const end = std::to_chars(digits.begin(), digits.end(), number + 0.0, std::chars_format::fixed).ptr;
  return {digits.data(), end};
}

double readNumber(std::string_view text) {
  // Most are one plain word, which needs no list of words.
  if (!text.empty() && text.find_first_of(" \t\r\n") == text.npos)
    return rt::toNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
  const auto words = rt::words(text);
  // Blank text counts as 0, while two words, as in "1 2", are not a number.
  if (words.empty()) return 0;
  const auto number = words.size() == 1 ? rt::toNumber(words.front()) : std::nullopt;
  return number.value_or(std::numeric_limits<double>::quiet_NaN());
}

// ---- One element as text ----

std::string write(std::monostate) { return "null"; }
std::string write(bool value) { return value ? "true" : "false"; }
std::string write(int value) { return std::to_string(value); }
std::string write(unsigned value) { return std::to_string(value); }
// In a typed number list NaN is written as 0, unlike in a Cell, where it leaves an empty text.
std::string write(double value) { return std::isnan(value) ? "0" : decimal(value); }
std::string write(const std::string& text) { return text == "undefined" ? "" : text; }
std::string write(const NullableText& text) { return text ? write(*text) : "null"; }

std::string write(const Cell& cell) {
  const auto* number = std::get_if<double>(&cell);
  if (number && std::isnan(*number)) return "";
  return std::visit([](const auto& value) { return write(value); }, cell);
}

// The rows {{1, 2}, {3}} become "1\t2\t\n3\t\n": the inner call uses the default tab, and the
// outer one is given the line end.
template <class T>
std::string write(const std::vector<T>& elements, char end = kCellEnd) {
  std::string text;
  for (const T& element : elements) text += write(element) + end;
  return text;
}

// ---- And back ----

void read(const std::string& text, int& value) { value = static_cast<int>(readInteger(text)); }
// The cast wraps, so "-1" reads as 4294967295.
void read(const std::string& text, unsigned& value) { value = static_cast<unsigned>(readInteger(text)); }
void read(const std::string& text, double& value) { value = readNumber(text); }

void read(const std::string& text, NullableText& value) {
  if (text != "null" && text != "undefined") value = text;
}

void read(const std::string& text, bool& value) {
  value = !text.empty() && text != "false" && text != "null" && text != "undefined";
}

void read(const std::string& text, Cell& cell) {
  // Only Booleans regain their type. The number 5 comes back as the text "5", and null as the text
  // "null".
  cell = text == "true" || text == "false" ? Cell(text == "true") : Cell(text);
}

template <class T>
void read(const std::string& text, std::vector<T>& elements, char end = kCellEnd) {
  // "1\n2\n" splits into "1", "2" and an empty piece, which is dropped.
  auto pieces = rt::split(text, end);
  pieces.pop_back();  // what follows the last terminator
  for (const auto& piece : pieces) {
    T element{};
    read(piece, element);
    elements.push_back(std::move(element));
  }
}

template <std::size_t Kind = kFirstList>
std::optional<StoreValue> readList(const std::string& text, std::string_view tag) {
  if constexpr (Kind == kTags.size()) {
    return std::nullopt;
  } else {
    // Each step compares one tag and moves to the next index: "VI" stops at 6, the list of int.
    // Past the last tag the answer is nothing.
    if (tag != kTags[Kind]) return readList<Kind + 1>(text, tag);
    std::variant_alternative_t<Kind, StoreValue> list;
    read(text, list, kLineEnd);
    return list;
  }
}

struct ValueText {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(std::int64_t number) const { return std::to_string(number); }
  std::string operator()(double number) const { return decimal(number); }
  std::string operator()(const std::string& text) const { return text; }
  template <class T>
  std::string operator()(const std::vector<T>& list) const {
    return write(list, kLineEnd);
  }
};

}  // namespace

std::optional<EncodedValue> encode(const StoreValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  return EncodedValue{std::visit(ValueText(), value), std::string(kTags[value.index()])};
}

std::optional<StoreValue> decode(const EncodedValue& encoded) {
  if (encoded.tag == kPlainTag) return encoded.text;
  std::string text = encoded.text;
  if (const auto at = text.find("\r\n"); at != text.npos) text.erase(at, 1);
  return readList(text, encoded.tag);
}

std::int64_t readInteger(std::string_view text) {
  constexpr double kRange = 0x1p63;
  const double number = readNumber(text);
  // fmod brings the value into the range of int64, where the cast is defined, and keeps its sign:
  // 2^63 + 2048 gives 2048. NaN and infinity give 0.
  return std::isfinite(number) ? static_cast<std::int64_t>(std::fmod(number, kRange)) : 0;
}

}  // namespace vorlo
