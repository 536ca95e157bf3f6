#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

class SyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One line of a playthrough, to be taken word by word. What is not there throws `SyntaxError`.
class Words {
 public:
  /// A text in double quotes is one word, in which \" \\ \r and \n are escapes. A `#` outside ends the line.
  explicit Words(std::string_view line);

  bool atEnd() const { return next_ == words_.size(); }
  bool atNumber() const;
  /// Takes the next word if it is that one.
  bool skip(std::string_view word);
  /// `what` names the word in the error.
  std::string word(std::string_view what);
  std::string quoted();
  int integer(std::string_view what);
  /// An integer that is not negative.
  int count(std::string_view what);
  double number(std::string_view what);
  void finish() const;

  std::size_t position() const { return next_; }
  /// The words taken since that position.
  std::string since(std::size_t position) const;

 private:
  [[noreturn]] void fail(std::string_view expected) const;

  std::vector<std::string> words_;  ///< a quoted one keeps its quotes
  std::size_t next_ = 0;
};

}  // namespace playtest
