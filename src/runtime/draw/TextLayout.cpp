/*
 * Turns styled spans into placed pictures of one style each. The spans are cut into characters,
 * these are grouped into lines, and each line is joined up again into runs. One shrink factor for
 * the whole text is settled before anything is placed. Glyphs only point at their spans, which
 * must stay put until the runs are built.
 */
#include "runtime/draw/TextLayout.h"

#include <algorithm>
#include <span>

#include "runtime/core/Strings.h"
#include "runtime/host/Rasteriser.h"

namespace rt {
namespace {

/// From the middle of a Chinese character down to its baseline, in font sizes.
constexpr double kMiddleToBaseline = 0.38;
constexpr std::string_view kNeverFirst = "，。、！？：；）」』》】”’…～ー,.!?:;)]";
constexpr std::string_view kNeverLast = "（「『《【“‘([";

struct Glyph {
  std::string_view text;
  const TextSpan* span;
};
using Line = std::span<const Glyph>;

// A space may end a line but not begin one. Two narrow characters stay together as parts of a
// word, while a wide one allows a break on either side unless the punctuation lists forbid it.
bool mayBreakBetween(std::string_view before, std::string_view after) {
  if (after == " " || kNeverFirst.find(after) != after.npos || kNeverLast.find(before) != before.npos)
    return false;
  // Counts UTF-8 bytes: ASCII takes one, accented Latin letters two, Chinese characters and kana
  // three or more.
  const auto isWide = [](std::string_view character) { return character.size() >= 3; };
  return before == " " || isWide(before) || isWide(after);
}

// Greedy: fills a line until a glyph overflows, then goes back to the last place that allowed a
// break. With glyphs 10 wide and a wrap of 40, "ab cd" overflows at "d", is cut before "c", and
// "c" is measured again on the new line.
std::vector<Line> breakLines(Line glyphs, double wrap, Rasteriser& rasteriser) {
  std::vector<Line> lines;
  std::size_t start = 0, lastChance = 0;
  double width = 0;
  const auto endLine = [&](std::size_t end, std::size_t nextStart) {
    lines.push_back(glyphs.subspan(start, end - start));
    start = nextStart;
    width = 0;
    return nextStart;
  };
  for (std::size_t i = 0; i < glyphs.size();) {
    const Glyph& glyph = glyphs[i];
    if (glyph.text == "\r" || glyph.text == "\n") {
      i = endLine(i, i + 1);
      continue;
    }
    if (i > start && mayBreakBetween(glyphs[i - 1].text, glyph.text)) lastChance = i;
    if (wrap > 0) width += rasteriser.advance(glyph.text, glyph.span->font);
    // The first glyph of a line never overflows, so one wider than the wrap still gets a line and
    // the loop moves on. Spaces may hang over the edge.
    const bool overflows = wrap > 0 && width > wrap && i > start && glyph.text != " ";
    // A chance left over from an earlier line is not beyond `start`, so a word too long for a line
    // is cut right where it overflows.
    const std::size_t cut = lastChance > start ? lastChance : i;
    i = overflows ? endLine(cut, cut) : i + 1;
  }
  // Runs even without glyphs, so an empty text has one empty line.
  endLine(glyphs.size(), 0);
  return lines;
}

std::vector<TextRun> runsOf(Line line, const TextStyle& style, double shrink) {
  std::vector<TextRun> runs;
  const TextSpan* current = nullptr;
  for (const Glyph& glyph : line) {
    // Compares spans by address: neighbours that look alike still become separate runs.
    if (glyph.span != current) {
      current = glyph.span;
      runs.push_back({"",
                      {current->font.size * shrink, current->font.bold},
                      current->color,
                      style.outline,
                      style.outlineColor});
    }
    runs.back().text += glyph.text;
  }
  return runs;
}

double widthOf(const std::vector<TextRun>& runs, Rasteriser& rasteriser) {
  double width = 0;
  for (const TextRun& run : runs) width += rasteriser.advance(run.text, run.font);
  return width;
}

}  // namespace

TextLayout TextLayout::of(const std::vector<TextSpan>& spans, const TextStyle& style,
                          Rasteriser& rasteriser) {
  std::vector<Glyph> glyphs;
  for (const TextSpan& span : spans) {
    for (const std::string_view character : characters(span.text)) {
      glyphs.push_back({character == "\t" ? " " : character, &span});  // fonts draw a box for a tab
    }
  }
  const std::vector<Line> lines = breakLines(glyphs, style.wrap, rasteriser);

  double shrink = 1;
  for (const Line line : lines) {
    const double natural = style.fit > 0 ? widthOf(runsOf(line, style, 1), rasteriser) : 0;
    // The worst line decides for all: with a fit of 200, lines of 250 and 400 give 0.8 and 0.5, so
    // the whole text is halved. Without a fit both sides are 0 and nothing shrinks.
    if (natural > style.fit) shrink = std::min(shrink, style.fit / natural);
  }

  // Relies on the order of the enumerators: left, centre and right give 0, 0.5 and 1, the share of
  // the width that lies left of the origin.
  const double alignment = static_cast<int>(style.align) / 2.0;
  TextLayout layout;
  for (const Line line : lines) {
    const std::vector<TextRun> runs = runsOf(line, style, shrink);
    // An empty line has no run to take its height from, so it uses the style's own font.
    double size = runs.empty() ? style.font.size * shrink : 0;
    for (const TextRun& run : runs) size = std::max(size, run.font.size);

    const double width = widthOf(runs, rasteriser);
    // At size 20 and leading 1.35 the line is 27 high and its baseline lies 20 * (0.675 + 0.38) =
    // 21.1 below its top.
    Point pen{-width * alignment, layout.box.height + size * (style.leading / 2 + kMiddleToBaseline)};
    for (const TextRun& run : runs) {
      layout.runs.push_back({std::make_shared<const Picture>(run, rasteriser), pen});
      pen.x += rasteriser.advance(run.text, run.font);
    }
    layout.box.width = std::max(layout.box.width, width);
    layout.box.height += size * style.leading;
  }
  layout.box.x = -layout.box.width * alignment;
  layout.box.y = style.centered ? -layout.box.height / 2 : 0;
  // The lines were stacked from 0 downwards, because the full height that centring needs is known
  // only now.
  for (Run& run : layout.runs) run.origin.y += layout.box.y;
  return layout;
}

}  // namespace rt
