#pragma once

#include <optional>

#include "runtime/display/DisplayObject.h"
#include "runtime/draw/TextLayout.h"

namespace rt {

struct TextPart;

/// Text on the screen. Unless it is editable, it counts as its parent's artwork for presses.
class TextField : public DisplayObject {
 public:
  explicit TextField(TextStyle style = {}, std::string text = {});
  /// Begins with the layout that every instance of that part shares.
  explicit TextField(const TextPart& part);

  /// Without markup; a line break of HTML reads as CR.
  std::string text() const;
  void setText(std::string text);
  void setHtml(std::string html);
  const TextStyle& style() const { return style_; }
  void setColor(Rgb color);
  double textWidth() const { return layout().box.width; }
  double textHeight() const { return layout().box.height; }

  /// A press inside `box` then gives it the keyboard. `allowed` lists the characters it takes; empty is all.
  void makeEditable(const Rect& box, std::string allowed = {}, std::size_t maxLength = 0);
  void type(std::string_view typed);
  void eraseLast();
  Signal<> edited;

  Rect boundsUnder(const Matrix& matrix) const override;
  bool covers(Point point) const override;
  void recordContent(DrawRecorder& out, const Paint& paint) const override;
  void listPictures(std::vector<PictureUse>& uses, double scale) const override;

 private:
  struct Editing {
    Rect box;
    std::string allowed;
    std::size_t maxLength = 0;
    PicturePtr caret;
    Subscription focusOnPress;
  };

  void setSource(std::string source, bool isHtml);
  std::vector<TextSpan> spans() const;
  const TextLayout& layout() const;
  const Rect& box() const { return editing_ ? editing_->box : layout().box; }

  TextStyle style_;
  std::string source_;
  bool isHtml_ = false;
  std::optional<Editing> editing_;
  mutable std::optional<TextLayout> layout_;
};

}  // namespace rt
