#include "platform/screen/Renderer.h"

#include <algorithm>
#include <ranges>

#include "platform/graphics/Pixels.h"

namespace platform {
namespace {

using Kind = rt::DrawCommand::Kind;
using Channels = std::array<float, 3>;

rt::Matrix fitted(const rt::Rect& visible, const rt::Rect& output) {
  const double scale = std::max(output.width / visible.width, output.height / visible.height);
  return rt::Matrix::scaling(scale, scale) * rt::Matrix::translation(-visible.x, -visible.y);
}

bool isUpright(const rt::Matrix& matrix) { return std::abs(matrix.b) + std::abs(matrix.c) < 1e-6; }

bool encloses(const rt::Rect& outer, const rt::Rect& inner) {
  return outer.left() <= inner.left() && outer.top() <= inner.top() && outer.right() >= inner.right() &&
         outer.bottom() >= inner.bottom();
}

rt::Rect inset(const rt::Rect& box, double by) {
  return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

// A hairline keeps one pixel.
rt::Rect snapped(const rt::Rect& box) {
  const double left = std::round(box.left()), top = std::round(box.top());
  return {left, top, std::max(1.0, std::round(box.right()) - left),
          std::max(1.0, std::round(box.bottom()) - top)};
}

const rt::Fill* uprightFill(const rt::DrawCommand& command) {
  return isUpright(command.paint.matrix) ? std::get_if<rt::Fill>(&command.picture->source()) : nullptr;
}

Channels transformed(rt::Rgb color, const rt::ColorTransform& transform) {
  Channels result{};
  for (int i = 0; i < 3; ++i) {
    const auto value = static_cast<float>((color >> (16 - 8 * i)) & 0xff);
    result[i] = std::clamp((value * transform.multiplier[i] + transform.offset[i]) / 255, 0.f, 1.f);
  }
  return result;
}

// Nothing when no channel comes out above zero.
std::optional<Channels> positivePart(Channels channels, float factor, float bias = 0) {
  for (float& channel : channels) channel = std::max(0.f, channel * factor + bias);
  return channels == Channels{} ? std::nullopt : std::optional(channels);
}

}  // namespace

Renderer::Renderer(Gpu& gpu, rt::Rasteriser& rasteriser, const rt::Rect& visible)
    : gpu_(gpu),
      rasteriser_(rasteriser),
      output_(gpu.output()),
      view_(fitted(visible, output_)),
      textures_(gpu, rasteriser, view_.a) {}

void Renderer::draw(const rt::DrawList& list) {
  textures_.beginFrame();
  draw(list, {.clip = output_}, Quad{.box = output_, .color = {}, .blend = Blend::Replace});
}

void Renderer::draw(Commands commands, const Target& target, std::optional<Quad> ground) {
  const std::vector<Step> steps = plan(commands, target.clip);
  gpu_.aim(target.layer, target.clip);
  if (ground && (steps.empty() || !encloses(steps.front().hides, target.clip))) gpu_.draw(*ground);
  for (const Step& step : steps) {
    if (step.commands.front().kind == Kind::BeginMask) {
      drawMasked(step, target);
      gpu_.aim(target.layer, target.clip);
    } else {
      drawPicture(step);
    }
  }
}

std::vector<Renderer::Step> Renderer::plan(Commands commands, const rt::Rect& clip) {
  std::vector<Commands> parts;
  while (!commands.empty()) {
    const std::size_t size = commands.front().kind == Kind::BeginMask ? MaskedStretch(commands).size() : 1;
    parts.push_back(commands.first(size));
    commands = commands.subspan(size);
  }

  // From the front, so that what is hidden is not even rasterised.
  std::vector<Step> steps;
  std::vector<rt::Rect> hidden;
  for (const Commands part : parts | std::views::reverse) {
    const auto& [kind, picture, paint] = part.front();
    if (picture && (paint.alpha <= 0 || !paint.matrix.invertible())) continue;
    const rt::Rect box =
        picture ? (view_ * paint.matrix).map(picture->bounds()) : MaskedStretch(part).reach(view_);
    if (box.empty()) continue;
    Step step{part, inset(wholePixels(box), -1).intersected(clip)};
    const auto hidesStep = [&](const rt::Rect& front) { return encloses(front, step.reach); };
    if (step.reach.empty() || std::ranges::any_of(hidden, hidesStep)) continue;
    if (picture) place(step);
    if (!step.hides.empty()) hidden.push_back(step.hides);
    steps.push_back(std::move(step));
  }
  std::ranges::reverse(steps);
  return steps;
}

void Renderer::place(Step& step) {
  const rt::DrawCommand& command = step.commands.front();
  const rt::Matrix matrix = view_ * command.paint.matrix;
  Quad& quad = step.quad;
  rt::Rect opaque;
  if (const rt::Fill* fill = uprightFill(command)) {
    opaque = step.reach = snapped(matrix.map(fill->box)).intersected(step.reach);
    quad = {.box = opaque, .color = transformed(fill->color, command.paint.color)};
  } else {
    const double scale = matrix.magnification();
    const bool undistorted = isUpright(matrix) && sameScale(std::abs(matrix.a), std::abs(matrix.d));
    const Sprite& sprite = step.sprite = textures_.sprite(command.picture, scale, undistorted);
    quad = {.box = sprite.box, .texture = sprite.texture, .color = command.paint.color.multiplier};
    quad.smooth = !undistorted || !sameScale(sprite.scale, scale);
    quad.matrix =
        quad.smooth
            ? matrix * rt::Matrix::scaling(1 / sprite.scale, 1 / sprite.scale)
            : rt::Matrix{std::copysign(1, matrix.a), 0, 0, std::copysign(1, matrix.d), std::round(matrix.tx),
                         std::round(matrix.ty)};
    const rt::Rect core = inset(sprite.core, quad.smooth ? 1 : 0);
    if (isUpright(matrix) && !core.empty()) opaque = quad.matrix.map(core);
  }
  quad.alpha = command.paint.alpha;
  if (quad.alpha >= 1) step.hides = opaque;
  if (encloses(step.hides, step.reach)) quad.blend = Blend::Replace;
}

// A quad's colour can only darken its texture. The rest of a colour transform is added in further passes.
void Renderer::drawPicture(const Step& step) {
  if (step.quad.box.empty()) return;
  const auto& [kind, picture, paint] = step.commands.front();
  if (!step.quad.texture || paint.color == rt::ColorTransform{}) return gpu_.draw(step.quad);

  const auto gain = positivePart(paint.color.multiplier, 1, -1);
  const auto raise = positivePart(paint.color.offset, 1 / 255.f);
  const auto lower = positivePart(paint.color.offset, -1 / 255.f);
  if ((gain || raise || lower) && gpu_.isSoftware()) return drawWithoutGpu(step);

  Quad quad = step.quad;
  const auto pass = [&](Blend blend, const std::optional<Channels>& color) {
    if (!color) return;
    quad.blend = blend;
    quad.color = *color;
    gpu_.draw(quad);
  };
  gpu_.draw(quad);
  pass(Blend::Add, gain);
  if (!raise && !lower) return;
  quad.texture = step.quad.blend == Blend::Replace ? Texture{} : textures_.silhouette(picture, step.sprite);
  pass(Blend::Add, raise);
  pass(Blend::Subtract, lower);
}

void Renderer::drawMasked(const Step& step, const Target& target) {
  const MaskedStretch stretch(step.commands);
  if (stretch.mask.size() == 1 && uprightFill(stretch.mask.front())) {
    const rt::Rect clip = snapped(stretch.reach(view_)).intersected(target.clip);
    if (!clip.empty()) draw(stretch.content, {target.layer, clip, target.layersTaken});
    return;
  }
  if (gpu_.isSoftware()) return drawWithoutGpu(step);

  const Target content = drawOnLayer(stretch.content, step.reach, target.layersTaken);
  const Target mask = drawOnLayer(stretch.mask, step.reach, content.layersTaken);
  gpu_.aim(content.layer, step.reach);
  gpu_.draw({.box = output_, .texture = mask.layer, .blend = Blend::Cut});
  gpu_.aim(target.layer, step.reach);
  gpu_.draw({.box = output_, .texture = content.layer});
}

Renderer::Target Renderer::drawOnLayer(Commands commands, const rt::Rect& clip, std::size_t index) {
  if (index == layers_.size()) layers_.push_back(gpu_.makeLayer());
  const Target target{layers_[index], clip, index + 1};
  draw(commands, target, Quad{.box = clip, .alpha = 0, .blend = Blend::Replace});
  return target;
}

void Renderer::drawWithoutGpu(const Step& step) {
  rt::Collage collage{step.reach, {step.commands.begin(), step.commands.end()}};
  for (rt::DrawCommand& command : collage.commands) command.paint.matrix = view_ * command.paint.matrix;
  const rt::Image image = rasteriser_.paint(rt::Picture(std::move(collage), rasteriser_), 1);
  if (!image.pixels.empty()) gpu_.draw({.box = boxOf(image), .texture = gpu_.upload(unfolded(image))});
}

}  // namespace platform
