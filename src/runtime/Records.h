#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Files;

/// A small named set of texts that outlasts the application, in a file of its own in the storage folder.
/// Open one where it is needed, change it and flush it. One that is missing or damaged reads as empty.
class Record {
 public:
  /// In the files of the running application.
  explicit Record(const std::string& name);
  Record(Files& files, const std::string& name);

  bool has(const std::string& member) const { return members_.contains(member); }
  /// Nothing when the member is not set, or holds something else.
  std::optional<std::string> text(const std::string& member) const;
  std::optional<int> integer(const std::string& member) const;
  /// Empty when the member is not set.
  std::vector<std::string> list(const std::string& member) const;

  void set(const std::string& member, std::string text) { members_[member] = {std::move(text)}; }
  void set(const std::string& member, int value) { set(member, std::to_string(value)); }
  void setList(const std::string& member, std::vector<std::string> texts) {
    members_[member] = std::move(texts);
  }

  /// Replaces the file, all or nothing. A failure is logged and answers false.
  bool flush();

 private:
  using Members = std::map<std::string, std::vector<std::string>>;

  Files& files_;
  std::string path_;
  Members members_;
};

}  // namespace rt
