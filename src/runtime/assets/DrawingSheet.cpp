/*
 * Splits an SVG sheet into its drawings and builds a document of its own for each. The constructor
 * scans the tags with a stack of open ones and copies out direct children of the root: groups
 * become drawings, while definitions and styles are collected for sharing. document() then joins
 * the root's opening tag, the styles, the definitions if needed and one drawing.
 */
#include "runtime/assets/DrawingSheet.h"

#include <algorithm>
#include <optional>

namespace rt {
namespace {

constexpr auto npos = std::string_view::npos;

struct Tag {
  std::string_view text;  ///< from < to >
  std::size_t begin = 0;
  int line = 0;

  std::size_t end() const { return begin + text.size(); }
  bool closes() const { return text[1] == '/'; }
  bool closesItself() const { return text.ends_with("/>"); }
  std::string_view name() const {
    const std::size_t start = closes() ? 2 : 1;
    return text.substr(start, text.find_first_of(" \t\r\n/>", start) - start);
  }
};

/// Walks the tags of a document, passing over comments and declarations.
class TagScanner {
 public:
  explicit TagScanner(std::string_view xml) : xml_(xml) {}

  std::optional<Tag> next() {
    for (std::size_t begin; (begin = xml_.find('<', position_)) != npos;) {
      const std::string_view terminator = xml_.substr(begin).starts_with("<!--") ? "-->" : ">";
      const std::size_t end = xml_.find(terminator, begin);
      if (end == npos) break;
      // Brings line_ up to the tag's start before the Tag is made, so that errors name the line
      // where it opens.
      moveTo(begin);
      const Tag tag{xml_.substr(begin, end + terminator.size() - begin), begin, line_};
      moveTo(tag.end());
      if (tag.text[1] != '!' && tag.text[1] != '?') return tag;
    }
    return std::nullopt;
  }

 private:
  void moveTo(std::size_t position) {
    line_ += static_cast<int>(std::count(xml_.begin() + position_, xml_.begin() + position, '\n'));
    position_ = position;
  }

  std::string_view xml_;
  std::size_t position_ = 0;
  int line_ = 1;
};

/// Cuts an attribute out of a tag and answers its value.
std::string takeAttribute(std::string& tag, const std::string& name) {
  for (std::size_t at = 0; (at = tag.find(name + "=", at + 1)) != npos;) {
    // Skips a longer name with the same ending: the width in stroke-width follows a hyphen, not a
    // space. The search starts at 1, so there is a character before each match.
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    const std::size_t open = at + name.size() + 1, close = tag.find(tag[open], open + 1);
    std::string value = tag.substr(open + 1, close - open - 1);
    tag.erase(at, close + 1 - at);
    return value;
  }
  return {};
}

DrawingSheet::Drawing cutDrawing(const Tag& opening, std::string_view rest, const std::string& file) {
  std::string tag(opening.text);
  const std::string name = takeAttribute(tag, "id"), place = takeAttribute(tag, "transform");
  if (name.empty()) throw AssetError({file, opening.line}, "a drawing needs an id");
  // The translate has been cut out with the id, so the drawing keeps its own origin wherever it
  // lies on the sheet. Any further transform would be lost too, hence the check: translate(4)
  // scale(2) has two opening brackets and fails.
  if (!place.empty() && (!place.starts_with("translate(") || std::ranges::count(place, '(') != 1)) {
    throw AssetError({file, opening.line},
                     "a drawing's own transform is one translate; put others on a group inside");
  }
  return {name, opening.line, tag.append(rest)};
}

}  // namespace

DrawingSheet::DrawingSheet(std::string_view svg, std::string file) : file_(std::move(file)) {
  std::vector<Tag> open;
  TagScanner scanner(svg);
  while (const auto tag = scanner.next()) {
    const std::string name(tag->name());
    if (name == "text" || name == "filter" || name == "image") {
      throw AssetError({file_, tag->line}, "drawings may not use <" + name + ">");
    }
    // A tag that closes itself is pushed and popped in the same round, and the rest cut for it
    // below is empty.
    if (!tag->closes()) open.push_back(*tag);
    if (!tag->closes() && !tag->closesItself()) continue;
    if (open.empty() || open.back().name() != name)
      throw AssetError({file_, tag->line}, "</" + name + "> closes nothing");

    const Tag opening = open.back();
    open.pop_back();
    if (open.empty()) root_ = opening.text;
    // One tag left open means a direct child of the root; deeper groups stay inside their
    // drawing's markup.
    if (open.size() != 1) continue;
    const std::string_view rest = svg.substr(opening.end(), tag->end() - opening.end());
    if (name == "g") drawings_.push_back(cutDrawing(opening, rest, file_));
    if (name == "defs") definitions_.append(opening.text).append(rest);
    if (name == "style") styles_.append(opening.text).append(rest);
  }
  if (!open.empty())
    throw AssetError({file_, open.back().line}, "<" + std::string(open.back().name()) + "> is never closed");
  // The size and view belong to the whole sheet, so they are not passed on to the documents of
  // single drawings.
  for (const char* attribute : {"viewBox", "width", "height"}) takeAttribute(root_, attribute);
}

std::string DrawingSheet::document(std::string_view name) const {
  const Drawing& drawing = *std::ranges::find(drawings_, name, &Drawing::name);
  // Style rules among the definitions can apply without being referred to, so they alone are
  // enough to bring the definitions in.
  bool usesDefinitions = definitions_.find("<style") != npos;
  for (const std::string_view reference : {"url(#", "href=\"#"}) {
    for (std::size_t at = 0; (at = drawing.markup.find(reference, at)) != npos;) {
      at += reference.size();
      const std::string id =
          "id=\"" + drawing.markup.substr(at, drawing.markup.find_first_of(")\"", at) - at) + "\"";
      // A reference to #glow looks for the id glow. If the drawing holds it, nothing more is
      // needed; otherwise the definitions must, and they are then added whole.
      if (drawing.markup.find(id) != npos) continue;
      if (definitions_.find(id) == npos)
        throw AssetError({file_, drawing.line}, "there is no " + id + " in <defs>");
      usesDefinitions = true;
    }
  }
  return root_ + styles_ + (usesDefinitions ? definitions_ : "") + drawing.markup + "</svg>";
}

}  // namespace rt
