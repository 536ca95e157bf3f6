/*
 * Turns fills, text, SVG drawings and collages into images. Each paint starts from a blank image
 * cut to the wanted area and then goes by the picture's kind. The `draw` overloads call one
 * another, so collages and masks may be nested. A draw command that shows gets a layer of its own,
 * which is coloured and faded before it lands on the target. The typefaces are shared and opened
 * on first use, so they are touched only while `typesetting_` is held.
 */
#include "platform/graphics/CairoRasteriser.h"

#include <cmath>

#include "platform/graphics/Blending.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pixels.h"
#include "platform/graphics/SvgPainter.h"
#include "platform/graphics/Typeface.h"

namespace platform {
namespace {

// Cut to the target, so a layer costs no more than what can show. Without overlap the image has no
// pixels, which callers test for.
rt::Image layerOver(const rt::Image& target, const rt::Rect& box) {
  return blankImage(box.intersected(boxOf(target)));
}

/// Paints the parts of a drawing from one reading of it, unless it has layers.
class DrawingPainter final : public rt::PartPainter {
 public:
  DrawingPainter(const rt::Svg& drawing, const rt::Matrix& matrix, const rt::Rect& reach)
      : reach_(reach), painting_(drawing, matrix, reach) {}

  rt::Image paint(const rt::Rect& area) override {
    rt::Image image = blankImage(reach_.intersected(area));
    if (!image.pixels.empty()) painting_.paint(image);
    return image;
  }
  bool prefersFewParts() const override { return painting_.isReadOnce(); }

 private:
  rt::Rect reach_;
  SvgPainting painting_;
};

/// Each part of a collage reads every drawing in it again.
class CollagePainter final : public rt::EachPartPainter {
 public:
  using EachPartPainter::EachPartPainter;
  bool prefersFewParts() const override { return true; }
};

}  // namespace

// Defined here because the header only declares `Typeface`, and the unique_ptrs need its full type
// to delete one.
CairoRasteriser::CairoRasteriser() = default;
CairoRasteriser::~CairoRasteriser() = default;

void CairoRasteriser::requireFonts() {
  const std::scoped_lock lock(typesetting_);
  for (const bool bold : {false, true}) typeface({.bold = bold});
}

rt::Rect CairoRasteriser::measure(const rt::Svg& drawing) { return measureSvg(drawing); }

double CairoRasteriser::advance(std::string_view text, const rt::Font& font) {
  const std::scoped_lock lock(typesetting_);
  // The typeface answers in font sizes: two ideographs give 2, which at size 20 is 40.
  return typeface(font).advance(text) * font.size;
}

rt::Image CairoRasteriser::paintPart(const rt::Picture& picture, double scale, const rt::Rect& area) {
  const rt::Matrix matrix = rt::Matrix::scaling(scale, scale);
  // At scale 2, bounds of 100 by 50 from the origin become 200 by 100; an area of rows 64 to 96
  // then leaves an image with top 64 and height 32.
  rt::Image image = blankImage(matrix.map(picture.bounds()).intersected(area));
  if (image.pixels.empty()) return image;
  if (const auto* run = std::get_if<rt::TextRun>(&picture.source())) {
    // Held for this branch alone. The mutex is not recursive, so it must not be held around
    // `draw`, which paints text in a collage through `paint`.
    const std::scoped_lock lock(typesetting_);
    typeface(run->font).paint(*run, scale, image);
  } else if (const auto* collage = std::get_if<rt::Collage>(&picture.source())) {
    draw(collage->commands, matrix, image);  // the image's own edges cut it
  } else {
    draw(picture, matrix, image);
  }
  return image;
}

std::unique_ptr<rt::PartPainter> CairoRasteriser::partPainter(const rt::Picture& picture, double scale) {
  if (std::holds_alternative<rt::Collage>(picture.source()))
    return std::make_unique<CollagePainter>(*this, picture, scale);
  const auto* drawing = std::get_if<rt::Svg>(&picture.source());
  if (!drawing) return Rasteriser::partPainter(picture, scale);
  const rt::Matrix matrix = rt::Matrix::scaling(scale, scale);
  // The painter keeps its own copy of the document, so it does not lean on `picture` afterwards.
  return std::make_unique<DrawingPainter>(*drawing, matrix, matrix.map(picture.bounds()));
}

Typeface& CairoRasteriser::typeface(const rt::Font& font) {
  auto& typeface = typefaces_[font.bold];
  // Callers hold `typesetting_`. If opening throws, the slot stays empty and the next call tries
  // again.
  if (!typeface) typeface = std::make_unique<Typeface>(font.bold);
  return *typeface;
}

void CairoRasteriser::draw(const rt::Picture& picture, const rt::Matrix& matrix, rt::Image& target) {
  if (const auto* drawing = std::get_if<rt::Svg>(&picture.source()))
    return paintSvg(*drawing, matrix, target);

  Canvas canvas(target);
  if (const auto* fill = std::get_if<rt::Fill>(&picture.source())) {
    canvas.transform(matrix);
    canvas.fill(fill->box, fill->color);
  } else if (const auto* collage = std::get_if<rt::Collage>(&picture.source())) {
    // The commands are drawn through canvases of their own, which would not know a clip set on
    // this one. So they go to a separate image, and the clip cuts that.
    rt::Image whole = blankImage(boxOf(target));
    draw(collage->commands, matrix, whole);
    canvas.clip(collage->box, matrix);
    canvas.draw(whole);
  } else {
    // Text is painted upright and then turned. Between pixels it would blur.
    const double scale = matrix.magnification();
    // The text is already painted at `scale`, so that is divided out and only turning and placing
    // remain. Text comes here only from a draw command, whose matrix was found invertible.
    rt::Matrix placed = matrix * rt::Matrix::scaling(1 / scale, 1 / scale);
    placed.tx = std::round(placed.tx);
    placed.ty = std::round(placed.ty);
    canvas.transform(placed);
    canvas.draw(paint(picture, scale));
  }
}

void CairoRasteriser::draw(Commands commands, const rt::Matrix& view, rt::Image& target) {
  while (!commands.empty()) {
    if (commands.front().kind == rt::DrawCommand::Kind::BeginMask) {
      // A stretch counts its three markers even when it is empty, so the loop always moves on.
      // Nested stretches are found when its mask and content come back through here.
      const MaskedStretch stretch(commands);
      draw(stretch, view, target);
      commands = commands.subspan(stretch.size());
    } else {
      draw(commands.front(), view, target);
      commands = commands.subspan(1);
    }
  }
}

void CairoRasteriser::draw(const rt::DrawCommand& command, const rt::Matrix& view, rt::Image& target) {
  // The command's own matrix applies first, then the view.
  const rt::Matrix matrix = view * command.paint.matrix;
  if (command.paint.alpha <= 0 || !matrix.invertible()) return;
  rt::Image layer = layerOver(target, matrix.map(command.picture->bounds()));
  if (layer.pixels.empty()) return;
  draw(*command.picture, matrix, layer);
  // Done on the layer, so the target's pixels keep their colours. Fading the finished layer also
  // keeps overlapping parts of the picture from showing through each other.
  transformColors(layer.pixels, command.paint.color);
  Canvas(target).draw(layer, command.paint.alpha);
}

void CairoRasteriser::draw(const MaskedStretch& stretch, const rt::Matrix& view, rt::Image& target) {
  rt::Image mask = layerOver(target, stretch.reach(view));
  if (mask.pixels.empty()) return;
  // Copied while still blank, which gives the content the same box as the mask. After the next
  // line the copy would already hold the mask's ink.
  rt::Image content = mask;
  draw(stretch.mask, view, mask);
  draw(stretch.content, view, content);
  Canvas(target).drawThrough(content, mask);
}

}  // namespace platform
