/*
 * Reads the two parts of a clip that are described by plain values, a text and a box, from their
 * YAML nodes. Text is laid out at once with the library's rasteriser, while a box becomes a
 * picture from the library: a plain fill where that will do, and otherwise a small SVG document.
 */
#include <algorithm>
#include <sstream>

#include "runtime/assets/ClipReader.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"

namespace rt {

TextPart readText(const Node& part, Library& library) {
  TextStyle style;
  style.font = {part.number("size", style.font.size), part.flag("bold", true)};
  if (const Node* color = part.find("color")) style.color = library.color(*color);
  if (const Node* outline = part.find("outline")) {
    style.outline = outline->items(2)[0].number();
    style.outlineColor = library.color(outline->items()[1]);
  }
  const Node* align = part.find("align");
  // `choice` gives the position of the word, which is cast, so the words must stay in the order of
  // `Align`.
  style.align = align ? static_cast<TextStyle::Align>(align->choice({"left", "center", "right"}))
                      : TextStyle::Align::Center;
  const Node* valign = part.find("valign");
  style.centered = !valign || valign->choice({"middle", "top"}) == 0;
  style.wrap = part.number("wrap", 0);
  style.fit = part.number("fit", 0);
  style.leading = part.number("leading", style.leading);

  const std::string& text = part.at("text").text();
  // Layout uses the finished style, so each setting must be read before this.
  return {style, text, TextLayout::of({{text, style.font, style.color}}, style, library.rasteriser())};
}

ShapePart readBox(const Node& part, Library& library) {
  const Node& size = part.at("box");
  // Two numbers are a size centred on the origin: [40, 20] becomes x -20, y -10, width 40, height
  // 20. Otherwise the list must be x, y, width and height.
  const bool centred = size.items().size() == 2;
  const Point extent = centred ? size.point() : Point{};
  const Rect box = centred ? Rect{-extent.x / 2, -extent.y / 2, extent.x, extent.y} : size.rect();
  const Node& color = part.at("color");
  const Node* outline = part.find("outline");
  if (!outline && !part.find("radius")) return {{{library.picture(Fill{box, library.color(color)})}}};

  std::ostringstream svg;
  // The radius is held to half the shorter side, so 15 on a 40 by 20 box becomes 10. SVG limits
  // the two radii separately, which would make such corners elliptical.
  svg << "<svg xmlns='http://www.w3.org/2000/svg'><rect x='" << box.x << "' y='" << box.y << "' width='"
      << box.width << "' height='" << box.height << "' rx='"
      << std::min({part.number("radius", 0), box.width / 2, box.height / 2}) << "' fill='"
      << (color.text() == "none" ? "none" : hexColor(library.color(color))) << "'";
  if (outline) {
    // SVG centres a stroke on the edge, so half its width lies outside the box.
    svg << " stroke-linejoin='round' stroke-width='" << outline->items(2)[0].number() << "' stroke='"
        << hexColor(library.color(outline->items()[1])) << "'";
  }
  svg << "/></svg>";
  return {{{library.picture(Svg{svg.str()})}}};
}

}  // namespace rt
