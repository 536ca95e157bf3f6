/*
 * Holds a source string, plain or HTML, and lays it out only when someone needs its size or
 * pictures. Changes of text or colour just drop `layout_`; `layout()` then builds it again from
 * `spans()`. Typing and erasing take the same path through `setText`, then emit `edited`.
 */
#include "runtime/display/TextField.h"

#include "runtime/Runtime.h"
#include "runtime/assets/ClipData.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"

namespace rt {

TextField::TextField(TextStyle style, std::string text) : style_(style), source_(std::move(text)) {
  setTouchable(false);
}

// With the part's layout in place, nothing is laid out until the text or colour changes.
TextField::TextField(const TextPart& part) : TextField(part.style, part.text) { layout_ = part.layout; }

std::vector<TextSpan> TextField::spans() const {
  return isHtml_ ? parseHtml(source_, style_) : std::vector<TextSpan>{{source_, style_.font, style_.color}};
}

std::string TextField::text() const {
  std::string plain;
  for (const TextSpan& span : spans()) plain += span.text;
  return plain;
}

void TextField::setText(std::string text) { setSource(std::move(text), false); }
void TextField::setHtml(std::string html) { setSource(std::move(html), true); }

// Setting the same text again keeps its pictures, so code may do so on every frame.
void TextField::setSource(std::string source, bool isHtml) {
  if (source == source_ && isHtml == isHtml_) return;
  source_ = std::move(source);
  isHtml_ = isHtml;
  layout_.reset();
}

void TextField::setColor(Rgb color) {
  if (color == style_.color) return;
  style_.color = color;
  layout_.reset();
}

const TextLayout& TextField::layout() const {
  if (!layout_) layout_ = TextLayout::of(spans(), style_, Runtime::current().library().rasteriser());
  return *layout_;
}

void TextField::makeEditable(const Rect& box, std::string allowed, std::size_t maxLength) {
  // The caret reaches from half the font size above its origin to half below, -10 to 10 at size
  // 20, so that `recordContent` can centre it on the middle of the text.
  const double size = style_.font.size;
  editing_ = {box, std::move(allowed), maxLength,
              Runtime::current().library().picture(Fill{{2, -size / 2, 3, size}, style_.color}),
              pressed.listen([this](const PointerEvent&) { Runtime::current().setFocus(this); })};
  setTouchable(true);
}

void TextField::type(std::string_view typed) {
  if (!editing_) return;
  // Starts from the text without markup, so typing into an HTML field leaves it plain.
  std::string longer = text();
  for (const std::string_view character : characters(typed)) {
    const bool allowed = editing_->allowed.empty() || editing_->allowed.find(character) != std::string::npos;
    // Counts characters, not bytes, and counts afresh as `longer` grows: with a maximum of 5,
    // typing "defg" after "abc" gives "abcde". A maximum of 0 means no limit.
    const bool fits = editing_->maxLength == 0 || characters(longer).size() < editing_->maxLength;
    if (allowed && fits) longer += character;
  }
  setText(longer);
  edited.emit();
}

void TextField::eraseLast() {
  const std::string old = text();
  if (!editing_ || old.empty()) return;
  // Cuts the whole last character, which may be several bytes long; cutting one byte could leave a
  // broken character behind.
  setText(old.substr(0, old.size() - characters(old).back().size()));
  edited.emit();
}

// An editable field has the box it was given, however little text it holds; otherwise the box is
// that of the layout.
Rect TextField::boundsUnder(const Matrix& matrix) const { return matrix.map(box()); }

bool TextField::covers(Point point) const { return box().contains(point); }

void TextField::recordContent(DrawRecorder& out, const Paint& paint) const {
  const auto draw = [&](const PicturePtr& picture, Point at) {
    out.picture(picture, {paint.matrix * Matrix::translation(at.x, at.y), paint.color, paint.alpha});
  };
  for (const auto& [picture, origin] : layout().runs) draw(picture, origin);
  // Only the field with the keyboard shows a caret, at the right edge of its text.
  if (editing_ && Runtime::current().focus() == this)
    draw(editing_->caret, {layout().box.right(), layout().box.center().y});
}

void TextField::listPictures(std::vector<PictureUse>& uses, double scale) const {
  for (const TextLayout::Run& run : layout().runs) uses.push_back({run.picture, scale});
}

}  // namespace rt
