/*
 * Turns what yaml-cpp parses into a tree of nodes that remember their file and line, so that a
 * reader's complaint can point at the value it is about. Readers ask for a type or a key, and a
 * value that does not fit fails there. `overlaid`, `without` and `substituted` build new nodes and
 * leave the old ones alone; since contents are shared and constant, copies are cheap.
 */
#include "runtime/assets/Node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "runtime/core/Strings.h"

namespace rt {
namespace {

// Searches in order, as entries stay in the order of the file.
auto entryFor(auto& entries, std::string_view key) {
  return std::ranges::find_if(entries, [key](const Node::Entry& entry) { return entry.key.text() == key; });
}

template <class T>
std::shared_ptr<const std::vector<T>> shared(std::vector<T> values) {
  values.shrink_to_fit();
  return std::make_shared<const std::vector<T>>(std::move(values));
}

}  // namespace

struct Node::Converter {
  std::shared_ptr<const Origin> origin;
  int firstLine = 1;

  Node convert(const YAML::Node& yaml, int outerLine) const {
    Node node;
    node.origin_ = origin;
    node.line_ = yaml.IsNull() ? outerLine : yaml.Mark().line + firstLine;
    if (yaml.IsScalar()) {
      node.kind_ = Kind::Scalar;
      node.text_ = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      std::vector<Node> items;
      for (const auto& item : yaml) items.push_back(convert(item, node.line_));
      return node.holding(std::move(items));
    } else if (yaml.IsMap()) {
      std::vector<Entry> entries;
      for (const auto& pair : yaml) {
        Node key = convert(pair.first, node.line_);
        // Asking for the text also rejects a key that is itself a list or a map.
        if (entryFor(entries, key.text()) != entries.end()) key.fail("'" + key.text() + "' is given twice");
        Node value = convert(pair.second, key.line_);
        entries.push_back({std::move(key), std::move(value)});
      }
      return node.holding(std::move(entries));
    }
    return node;
  }
};

Node Node::holding(std::vector<Node> items) const {
  // Starts from a copy, so that the new node keeps the place of the old one for its messages.
  Node list = *this;
  list.kind_ = Kind::List;
  list.items_ = shared(std::move(items));
  return list;
}

Node Node::holding(std::vector<Entry> entries) const {
  Node map = *this;
  map.kind_ = Kind::Map;
  map.entries_ = shared(std::move(entries));
  return map;
}

Node Node::parse(const std::string& yaml, Origin origin, int firstLine) {
  const Converter converter{std::make_shared<const Origin>(std::move(origin)), firstLine};
  try {
    return converter.convert(YAML::Load(yaml), firstLine);
  } catch (const YAML::Exception& error) {
    throw AssetError({converter.origin->file, error.mark.is_null() ? 0 : error.mark.line + firstLine},
                     error.msg);
  }
}

const std::string& Node::text() const {
  // YAML takes an unquoted # after a space for a comment, which leaves the value empty.
  if (kind_ == Kind::Empty) fail("a value is missing (a colour that starts with # needs quotes)");
  if (!isScalar()) fail("expected a single value");
  return text_;
}

double Node::number() const {
  const auto value = toNumber(text());
  if (!value) fail("expected a number, not '" + text_ + "'");
  return *value;
}

int Node::integer() const {
  const auto value = toInt(text());
  if (!value) fail("expected a whole number, not '" + text_ + "'");
  return *value;
}

// The position in the list is the answer, so just these two spellings are accepted, not "yes" or
// "on".
bool Node::flag() const { return choice({"false", "true"}) == 1; }

// Braces are evaluated from left to right, so the length is checked before the second item is
// touched.
Point Node::point() const { return {items(2)[0].number(), items()[1].number()}; }

Rect Node::rect() const {
  return {items(4)[0].number(), items()[1].number(), items()[2].number(), items()[3].number()};
}

// Callers compare or cast the position, so the order of their choices carries meaning.
std::size_t Node::choice(std::initializer_list<std::string_view> choices) const {
  const auto found = std::ranges::find(choices, text());
  if (found != choices.end()) return static_cast<std::size_t>(found - choices.begin());
  std::string expected;
  for (const std::string_view one : choices) expected.append(" ").append(one);
  fail("'" + text_ + "' is not one of:" + expected);
}

const std::vector<Node>& Node::items(std::size_t count) const {
  if (!isList()) fail("expected a list");
  // A count of 0 accepts a list of whatever length.
  if (count != 0 && items_->size() != count) fail("expected a list of " + std::to_string(count));
  return *items_;
}

std::vector<Node> Node::oneOrMany() const { return isList() ? *items_ : std::vector{*this}; }

const std::vector<Node::Entry>& Node::entries() const {
  if (!isMap()) fail("expected keys with values");
  return *entries_;
}

// Null means that the key is absent. A key without a value gives an empty node, and a node that is
// no map fails. The pointer lasts as long as the entries it points into.
const Node* Node::find(std::string_view key) const {
  for (const Entry& entry : entries()) {
    if (entry.key.text_ == key) return &entry.value;
  }
  return nullptr;
}

const Node& Node::at(std::string_view key) const {
  const Node* value = find(key);
  if (!value) fail("'" + std::string(key) + "' is missing");
  return *value;
}

// A missing key counts as no entries, but a key that is there with nothing under it fails.
const std::vector<Node::Entry>& Node::entriesOf(std::string_view key) const {
  static const std::vector<Entry> none;
  const Node* map = find(key);
  return map ? map->entries() : none;
}

double Node::number(std::string_view key, double otherwise) const {
  const Node* value = find(key);
  return value ? value->number() : otherwise;
}

bool Node::flag(std::string_view key, bool otherwise) const {
  const Node* value = find(key);
  return value ? value->flag() : otherwise;
}

void Node::allowOnly(std::string_view keys) const {
  // The spaces make only whole words match: "cal" is not accepted because "scale" is allowed.
  const std::string padded = " " + std::string(keys) + " ";
  for (const Entry& entry : entries()) {
    if (padded.find(" " + entry.key.text() + " ") == padded.npos) {
      entry.key.fail("unknown key '" + entry.key.text() + "'; the keys here are: " + std::string(keys));
    }
  }
}

Node Node::overlaid(const Node& over, int depth) const {
  std::vector<Entry> result = entries();
  for (const Entry& entry : over.entries()) {
    const auto old = entryFor(result, entry.key.text_);
    if (old == result.end()) {
      result.push_back(entry);
    } else {
      // With {a: {x: 1, y: 2}} under {a: {x: 5}}, depth 0 leaves a as {x: 5}, while depth 1 gives
      // {x: 5, y: 2}. Lists are replaced whole.
      const bool merge = depth > 0 && old->value.isMap() && entry.value.isMap();
      old->value = merge ? old->value.overlaid(entry.value, depth - 1) : entry.value;
    }
  }
  return holding(std::move(result));
}

Node Node::without(std::string_view key) const {
  std::vector<Entry> result = entries();
  std::erase_if(result, [&](const Entry& entry) { return entry.key.text_ == key; });
  return holding(std::move(result));
}

Node Node::substituted(const Node& values) const {
  // Only a value that begins with $ is replaced, and as a whole. What replaces it may be a list or
  // a map, is not searched for further params, and keeps its own file and line.
  if (isScalar() && text_.starts_with('$')) {
    const Node* value = values.find(std::string_view(text_).substr(1));
    if (!value) fail("'" + text_ + "' is not among the clip's params");
    return *value;
  }
  if (isList()) {
    std::vector<Node> result;
    for (const Node& item : items()) result.push_back(item.substituted(values));
    return holding(std::move(result));
  }
  if (!isMap()) return *this;
  std::vector<Entry> result;
  // Keys may be params as well.
  for (const auto& [key, value] : entries())
    result.push_back({key.substituted(values), value.substituted(values)});
  return holding(std::move(result));
}

}  // namespace rt
