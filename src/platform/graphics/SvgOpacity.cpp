/*
 * Works on the text of an SVG document to keep librsvg from needing layers, without a full parser.
 * One function walks the tags with a stack of inherited inks and moves an opacity where that
 * cannot change the look; the other searches for signs that a layer is still needed.
 */
#include "platform/graphics/SvgOpacity.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace platform {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::array<std::string_view, 7> kShapes{"path", "rect",     "circle", "ellipse",
                                                  "line", "polyline", "polygon"};

// The name must follow white space, so "opacity" is not found inside `fill-opacity`. A tag begins
// with '<', so there is a character before any match.
std::size_t findAttribute(std::string_view tag, const std::string& name) {
  std::size_t at = tag.find(name + '=');
  while (at != npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])))
    at = tag.find(name + '=', at + 1);
  return at;
}

/// What an element paints with, its ancestors' attributes included.
struct Inks {
  bool fill = true;
  bool stroke = false;
  bool certain = true;

  // An attribute that is absent leaves the inherited value. Once `certain` is false it stays so
  // for all descendants, as they start from a copy.
  void apply(std::string_view tag, std::string_view element) {
    for (const auto& [name, ink] : {std::pair{std::string("fill"), &fill}, {"stroke", &stroke}}) {
      const std::size_t at = findAttribute(tag, name);
      if (at != npos) *ink = !tag.substr(at + name.size() + 1).starts_with("\"none\"");
    }
    // Definitions inherit from wherever they are used.
    if (element == "defs" || tag.find("-opacity=") != npos || findAttribute(tag, "style") != npos)
      certain = false;
  }
};

}  // namespace

std::string withoutNeedlessLayers(std::string_view document) {
  std::string result;
  // The first entry stands for the document itself and is never popped, so `open.back()` always
  // exists.
  std::vector<Inks> open(1);
  std::size_t copied = 0;
  for (std::size_t begin = document.find('<'), end = 0; begin != npos; begin = document.find('<', end)) {
    // A comment may contain '>', so it ends only at its own closing mark.
    end = document.find(document.substr(begin).starts_with("<!--") ? "-->" : ">", begin);
    if (end == npos) break;
    const std::string_view tag = document.substr(begin, end - begin);
    if (tag.starts_with("</") && open.size() > 1) open.pop_back();
    if (tag.find_first_of("/!?") == 1) continue;

    const std::string_view element = tag.substr(1, tag.find_first_of(" \t\r\n/") - 1);
    Inks inks = open.back();
    inks.apply(tag, element);
    // A self-closing element has no end tag to pop its entry.
    if (!tag.ends_with('/')) open.push_back(inks);

    const std::size_t opacity = findAttribute(tag, "opacity");
    // With both inks, a fill and stroke faded apart would show through each other where they
    // overlap.
    if (opacity == npos || !inks.certain || inks.fill == inks.stroke || !std::ranges::count(kShapes, element))
      continue;
    // Only the prefix is inserted: ` opacity="0.5"` becomes ` fill-opacity="0.5"`, its old name
    // and value following with the next copied slice.
    result.append(document.substr(copied, begin + opacity - copied)).append(inks.fill ? "fill-" : "stroke-");
    copied = begin + opacity;
  }
  return result.append(document.substr(copied));
}

bool paintsLayers(std::string_view document) {
  for (const std::string_view sign : {"mask", "opacity:", "clipPathUnits"}) {
    if (document.find(sign) != npos) return true;
  }
  for (std::size_t at = document.find("opacity="); at != npos; at = document.find("opacity=", at + 1)) {
    // `fill-opacity=` has a hyphen before the match and does not count.
    if (at == 0 || std::isspace(static_cast<unsigned char>(document[at - 1]))) return true;
  }
  return false;
}

}  // namespace platform
