#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// A frozen picture with its top left corner at the origin. It is a cheap value, and sharp at any scale.
class BitmapData {
 public:
  /// Empty.
  BitmapData() = default;
  /// What `source` shows now inside `area` of its own coordinates, whether it is hidden or not.
  static BitmapData capture(const DisplayObject& source, const Rect& area, double scale = 1,
                            std::optional<Rgb> background = {});
  /// A library clip that has a `size`. Throws AssetError when there is none of that name.
  static BitmapData fromLibrary(std::string_view name);

  explicit operator bool() const { return picture_ != nullptr; }
  int width() const { return picture_ ? static_cast<int>(picture_->bounds().width) : 0; }
  int height() const { return picture_ ? static_cast<int>(picture_->bounds().height) : 0; }
  /// Whether any pixel inside `area` has ink.
  bool hitTest(const Rect& area) const;
  const PicturePtr& picture() const { return picture_; }
  bool operator==(const BitmapData&) const = default;

 private:
  explicit BitmapData(PicturePtr picture) : picture_(std::move(picture)) {}

  PicturePtr picture_;
};

/// Shows a `BitmapData`. Its whole box counts as its parent's artwork for presses.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapData data = {});

  const BitmapData& bitmapData() const { return data_; }
  void setBitmapData(BitmapData data) { data_ = std::move(data); }
  /// Moves it so that, at its present size, its middle lies on the parent's origin.
  void center() { moveTo({-width() / 2, -height() / 2}); }

  Rect boundsUnder(const Matrix& matrix) const override;
  bool covers(Point point) const override;
  void recordContent(DrawRecorder& out, const Paint& paint) const override;
  void listPictures(std::vector<PictureUse>& uses, double scale) const override;

 private:
  BitmapData data_;
};

}  // namespace rt
