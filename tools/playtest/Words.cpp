/*
 * Splits one line into words up front, then hands them out from a position that moves only when a
 * word is accepted. Quoted words keep their quotes in the list, which is how quoted() and skip()
 * tell a text from a bare word. A failed take leaves the position alone, so the error names the
 * offending word.
 */
#include "playtest/Words.h"

#include <algorithm>

#include "runtime/core/Strings.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes the quoted text off the front of `line`.
std::string takeQuoted(std::string_view& line) {
  // The line must start with a quote. From "a\"b" c this returns "a"b" with its outer quotes and
  // leaves the blank and the c. A backslash before any other character just yields that character.
  std::string text(1, '"');
  for (std::size_t at = 1; at < line.size(); ++at) {
    char c = line[at];
    if (c == '"') {
      line.remove_prefix(at + 1);
      return text + c;
    }
    if (c == '\\' && at + 1 < line.size()) {
      c = line[++at];
      if (c == 'r') c = '\r';
      if (c == 'n') c = '\n';
    }
    text += c;
  }
  throw SyntaxError("expected a closing quote, found the end of the line");
}

}  // namespace

Words::Words(std::string_view line) {
  while (true) {
    // find_first_not_of gives npos when only blanks are left; the minimum turns that into removing
    // the whole rest.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '"') {
      words_.push_back(takeQuoted(line));
    } else {
      // A bare word ends at the nearer of a blank and a #, so a#b yields a and the rest is a
      // comment.
      words_.emplace_back(line.substr(0, std::min(line.find_first_of(kBlanks), line.find('#'))));
      line.remove_prefix(words_.back().size());
    }
  }
}

bool Words::atNumber() const { return !atEnd() && rt::toNumber(words_[next_]); }

bool Words::skip(std::string_view word) {
  if (atEnd() || words_[next_] != word) return false;
  ++next_;
  return true;
}

std::string Words::word(std::string_view what) {
  if (atEnd()) fail(what);
  return words_[next_++];
}

std::string Words::quoted() {
  if (atEnd() || !words_[next_].starts_with('"')) fail("a text in double quotes");
  const std::string& text = words_[next_++];
  // The shortest quoted word is the two quotes alone, which gives an empty text.
  return text.substr(1, text.size() - 2);
}

int Words::integer(std::string_view what) {
  const auto value = atEnd() ? std::nullopt : rt::toInt(words_[next_]);
  if (!value) fail(what);
  ++next_;
  return *value;
}

int Words::count(std::string_view what) {
  // Tested on the text rather than the value, so -0 is refused too.
  if (!atEnd() && words_[next_].starts_with('-')) fail(what);
  return integer(what);
}

double Words::number(std::string_view what) {
  if (!atNumber()) fail(what);
  return *rt::toNumber(words_[next_++]);
}

void Words::finish() const {
  if (!atEnd()) fail("the end of the line");
}

std::string Words::since(std::size_t position) const {
  std::string text;
  // Joined by single blanks, whatever spacing the line had.
  for (; position < next_; ++position) text += (text.empty() ? "" : " ") + words_[position];
  return text;
}

void Words::fail(std::string_view expected) const {
  throw SyntaxError("expected " + std::string(expected) + ", found " +
                    (atEnd() ? "the end of the line" : "'" + words_[next_] + "'"));
}

}  // namespace playtest
