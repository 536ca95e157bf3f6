/*
 * Turns simple HTML into spans of text, each with its own font and colour. `parseHtml` goes from
 * tag to tag, giving the text before each the style on top of a stack; `b` and `font` push a
 * changed copy, and their closing tags pop it.
 */
#include "runtime/core/Strings.h"
#include "runtime/draw/TextLayout.h"

namespace rt {
namespace {

std::string decodeEntities(std::string text) {
  // The ampersand goes last, or "&amp;lt;" would be decoded twice.
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},   {"&gt;", ">"},   {"&quot;", "\""},
                                                          {"&#039;", "'"}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) text = replaceAll(text, entity, character);
  return text;
}

void applyFontAttributes(const std::vector<std::string>& tag, TextSpan& style) {
  for (const std::string& attribute : tag) {
    // Turns size="14" into the pair size and 14. A value that cannot be read leaves the style as
    // it was.
    const std::vector<std::string> pair = split(replaceAll(replaceAll(attribute, "\"", ""), "'", ""), '=');
    if (pair.front() == "size") style.font.size = toNumber(pair.back()).value_or(style.font.size);
    if (pair.front() == "color") style.color = toColor(pair.back()).value_or(style.color);
  }
}

}  // namespace

std::vector<TextSpan> parseHtml(std::string_view html, const TextStyle& style) {
  std::vector<TextSpan> spans;
  // The bottom entry is the field's own style and is never popped, so `styles.back()` stays valid
  // even after stray closing tags.
  std::vector<TextSpan> styles{{"", style.font, style.color}};
  const auto append = [&](std::string text) {
    if (!text.empty()) spans.push_back({std::move(text), styles.back().font, styles.back().color});
  };
  while (!html.empty()) {
    const std::size_t open = html.find('<'), close = html.find('>', open);
    // Without a complete tag ahead, all that is left is text: "a<b" stays as it is, while "a<b>c"
    // yields "a" first.
    append(decodeEntities(std::string(html.substr(0, close == html.npos ? close : open))));
    if (close == html.npos) break;
    const std::vector<std::string> tag = words(html.substr(open + 1, close - open - 1));
    html.remove_prefix(close + 1);

    const std::string name = tag.empty() ? "" : tag.front();
    // A paragraph's end breaks the line only if something follows, so the last one adds no empty
    // line.
    if (name == "br" || name == "br/" || (name == "/p" && !html.empty())) append("\r");
    if (name == "b" || name == "font") styles.push_back(TextSpan(styles.back()));
    if (name == "b") styles.back().font.bold = true;
    if (name == "font") applyFontAttributes(tag, styles.back());
    if ((name == "/b" || name == "/font") && styles.size() > 1) styles.pop_back();
  }
  return spans;
}

}  // namespace rt
