/*
 * Turns each draw list into steps and compares them with `shown_`, the steps of the drawing
 * before, to learn which boxes to paint. The order in `draw` matters: missing sprites are painted,
 * the plan takes pointers to them, the layers follow the matches, and only then do the workers
 * read steps and layers. `plan` comes back to itself through `planMasked` for what lies in a mask.
 * `whole_` stands in for the comparison when the target's old pixels cannot be built upon.
 */
#include "platform/screen/Renderer.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/Pixels.h"

namespace platform {
namespace {

constexpr double kStripHeight = 40;

// Whole, and centred: a window of other proportions gets bars rather than losing its edges.
rt::Matrix fitted(const rt::Rect& visible, const rt::Rect& output) {
  // A stage of 640 by 1120 in an output of 1280 by 1120 gets the scale min(2, 1) = 1 and a left of
  // 320, which leaves a bar of 320 pixels on either side.
  const double scale = std::min(output.width / visible.width, output.height / visible.height);
  const double left = std::round(output.x + (output.width - visible.width * scale) / 2);
  const double top = std::round(output.y + (output.height - visible.height * scale) / 2);
  return rt::Matrix::translation(left, top) * rt::Matrix::scaling(scale, scale) *
         rt::Matrix::translation(-visible.x, -visible.y);
}

// Mirrored and half-turned matrices pass too, as only b and c have to be near zero.
bool isUpright(const rt::Matrix& matrix) { return std::abs(matrix.b) + std::abs(matrix.c) < 1e-6; }
bool isUndistorted(const rt::Matrix& matrix) {
  return isUpright(matrix) && sameScale(std::abs(matrix.a), std::abs(matrix.d));
}

// A hairline keeps one pixel.
rt::Rect snapped(const rt::Rect& box) {
  if (box.empty()) return {};
  // Edges are rounded, not sizes, so boxes that share an edge still meet: 0 to 10.4 and 10.4 to 20
  // become 0 to 10 and 10 to 20.
  const double left = std::round(box.left()), top = std::round(box.top());
  return {left, top, std::max(1.0, std::round(box.right()) - left),
          std::max(1.0, std::round(box.bottom()) - top)};
}

const rt::Fill* uprightFill(const rt::DrawCommand& command) {
  return isUpright(command.paint.matrix) ? std::get_if<rt::Fill>(&command.picture->source()) : nullptr;
}

}  // namespace

Renderer::Renderer(rt::Rasteriser& rasteriser, const rt::Rect& visible, const rt::Rect& output)
    : output_(output),
      view_(fitted(visible, output)),
      picture_(snapped(view_.map(visible)).intersected(output)),
      sprites_(rasteriser, view_.a),
      frame_(blankImage(output)),
      target_(frame_),
      changed_(output, kStripHeight),
      layers_(output, kStripHeight) {}

void Renderer::paintInto(PixelView pixels) {
  const bool own = pixels.pixels == nullptr;
  // `Screen` calls this before every drawing, so an unchanged target must return here, or each
  // frame would be painted whole.
  if (own ? !frame_.pixels.empty() : pixels == target_) return;
  frame_ = own ? blankImage(output_) : rt::Image{};
  target_ = own ? PixelView(frame_) : pixels;
  whole_ = true;
}

PixelView Renderer::draw(const rt::DrawList& list) {
  Steps steps{{.reach = output_, .color = 0x000000}};
  steps.reserve(list.size() + 1);
  sprites_.beginFrame();
  paintFirstShown(list);
  plan(list, picture_, steps);
  const std::vector<int> matches = matchInOrder(shown_, steps);
  changed_ = Damage(output_, kStripHeight);
  if (std::exchange(whole_, false)) {
    changed_.add(output_);
  } else {
    addChanges(shown_, steps, matches, changed_);
  }
  layers_.follow(steps, matches, workers_);
  std::vector<int> strips;
  for (int strip = 0; strip < changed_.strips(); ++strip) {
    if (!changed_.in(strip).empty()) strips.push_back(strip);
  }
  workers_.run(strips.size(), [&](std::size_t index) {
    for (const rt::Rect& box : changed_.in(strips[index])) layers_.paint(steps, target_, box);
  });
  shown_ = std::move(steps);
  sprites_.endFrame();
  return target_;
}

rt::Image Renderer::paintedWhole() const {
  rt::Image whole = blankImage(output_);
  Step::drawAll(shown_, Painter(whole, output_));
  return whole;
}

// Side by side, rather than one after another as the plan comes to them: a page that slides in before its
// pictures were painted behind the frames costs the frame one picture's time, not all of theirs.
void Renderer::paintFirstShown(const rt::DrawList& list) {
  std::vector<rt::PictureUse> shown;
  for (const rt::DrawCommand& command : list) {
    const rt::Matrix matrix = view_ * command.paint.matrix;
    // These tests match those in `planPicture`, so only pictures that will need a sprite are
    // listed. Masks are not considered here.
    if (command.kind != rt::DrawCommand::Kind::Picture || command.paint.alpha <= 0 || !matrix.invertible() ||
        uprightFill(command) || matrix.map(command.picture->bounds()).intersected(picture_).empty())
      continue;
    shown.push_back({command.picture, matrix.magnification(), !isUndistorted(matrix)});
  }
  sprites_.paintFirstShown(shown);
}

void Renderer::plan(Commands commands, const rt::Rect& clip, Steps& steps) {
  while (!commands.empty()) {
    if (commands.front().kind == rt::DrawCommand::Kind::BeginMask) {
      const MaskedStretch stretch(commands);
      planMasked(stretch, clip, steps);
      commands = commands.subspan(stretch.size());
    } else {
      planPicture(commands.front(), clip, steps);
      commands = commands.subspan(1);
    }
  }
}

void Renderer::planMasked(const MaskedStretch& stretch, const rt::Rect& clip, Steps& steps) {
  const rt::Rect box = stretch.reach(view_);
  // A mask of one upright fill only narrows the clip. Its content joins the outer steps directly,
  // with the edges rounded as the fill's own would be.
  if (stretch.mask.size() == 1 && uprightFill(stretch.mask.front()))
    return plan(stretch.content, snapped(box).intersected(clip), steps);

  Step step{.reach = wholePixels(box).intersected(clip)};
  plan(stretch.content, step.reach, step.content);
  plan(stretch.mask, step.reach, step.mask);
  // With nothing in the mask, none of the content could show.
  if (!step.mask.empty()) steps.push_back(std::move(step));
}

void Renderer::planPicture(const rt::DrawCommand& command, const rt::Rect& clip, Steps& steps) {
  rt::Paint paint = command.paint;
  const rt::Matrix matrix = view_ * paint.matrix;
  if (paint.alpha <= 0 || !matrix.invertible()) return;
  const rt::Rect box = matrix.map(command.picture->bounds());
  if (box.intersected(clip).empty()) return;
  if (const rt::Fill* fill = uprightFill(command))
    return steps.push_back({snapped(box).intersected(clip), paint, fill->color});

  const double scale = matrix.magnification();
  const bool undistorted = isUndistorted(matrix);
  const Sprite& sprite = sprites_.sprite(command.picture, scale, undistorted);
  // The cache may hand out a sprite of another scale, which has to be resampled below.
  if (undistorted && sameScale(sprite.scale(), scale)) {
    // Whole offsets and factors of 1 or -1 let `Painter` copy texel for pixel. An a of -2 with a
    // sprite of scale 2 becomes -1, which keeps the mirroring.
    paint.matrix = rt::Matrix::translation(std::round(matrix.tx), std::round(matrix.ty)) *
                   rt::Matrix::scaling(std::copysign(1, matrix.a), std::copysign(1, matrix.d));
  } else {
    // At a scale of 3, a sprite made at 2 is stretched by 1.5.
    paint.matrix = matrix * rt::Matrix::scaling(1 / sprite.scale(), 1 / sprite.scale());
  }
  steps.push_back(
      {wholePixels(paint.matrix.map(sprite.box())).intersected(clip), paint, 0, &sprite, sprite.serial()});
}

}  // namespace platform
