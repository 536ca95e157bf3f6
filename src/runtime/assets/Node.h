#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/AssetError.h"
#include "runtime/core/Geometry.h"

namespace rt {

/// A YAML value that knows where it was written. Reading it as what it is not throws AssetError.
class Node {
 public:
  struct Origin {
    std::string file;
    std::string folder;  ///< from which the names in it are looked up
  };
  struct Entry;

  /// `yaml` may be a piece of the file, from its line `firstLine` on.
  static Node parse(const std::string& yaml, Origin origin, int firstLine = 1);

  SourceLine where() const { return {origin_->file, line_}; }
  const std::string& folder() const { return origin_->folder; }
  [[noreturn]] void fail(const std::string& what) const { throw AssetError(where(), what); }

  bool isScalar() const { return kind_ == Kind::Scalar; }
  bool isList() const { return kind_ == Kind::List; }
  bool isMap() const { return kind_ == Kind::Map; }

  const std::string& text() const;
  double number() const;
  int integer() const;
  bool flag() const;
  Point point() const;
  Rect rect() const;
  /// The position of its text among `choices`.
  std::size_t choice(std::initializer_list<std::string_view> choices) const;

  /// A list's items, of which there must be `count` unless that is 0.
  const std::vector<Node>& items(std::size_t count = 0) const;
  /// A list's items, or else the value itself.
  std::vector<Node> oneOrMany() const;
  /// A map's entries, as written.
  const std::vector<Entry>& entries() const;
  const Node* find(std::string_view key) const;
  const Node& at(std::string_view key) const;
  /// The entries of the map under `key`; none when it is left out.
  const std::vector<Entry>& entriesOf(std::string_view key) const;
  double number(std::string_view key, double otherwise) const;
  bool flag(std::string_view key, bool otherwise) const;
  /// Fails at the first key that is not among the blank-separated `keys`.
  void allowOnly(std::string_view keys) const;

  /// This map with the entries of `over` laid on it; maps in both are merged `depth` levels further down.
  Node overlaid(const Node& over, int depth = 0) const;
  Node without(std::string_view key) const;
  /// With every `$name` replaced by that entry of `values`.
  Node substituted(const Node& values) const;

 private:
  enum class Kind { Empty, Scalar, List, Map };
  struct Converter;

  Node holding(std::vector<Node> items) const;
  Node holding(std::vector<Entry> entries) const;

  Kind kind_ = Kind::Empty;
  int line_ = 0;
  std::shared_ptr<const Origin> origin_;
  std::string text_;
  // Shared, since rigs and templates are copies of one another with a few changes.
  std::shared_ptr<const std::vector<Node>> items_;
  std::shared_ptr<const std::vector<Entry>> entries_;
};

struct Node::Entry {
  Node key;
  Node value;
};

}  // namespace rt
