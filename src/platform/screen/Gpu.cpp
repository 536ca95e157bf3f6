/*
 * Draws boxes through SDL's renderer, each as up to nine patches of two triangles, so that a
 * folded texture stretches only its middle line. Pixels, vertex colours and blend modes must agree
 * on how alpha is stored: straight for SDL's software renderer, premultiplied otherwise.
 * `software_`, set in the constructor, decides this in `upload` and `draw` alike. `aim` chooses
 * where the draws after it land, and SDL may hold those back until a flush, a read or `present`.
 */
#include "platform/screen/Gpu.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Sdl.h"
#include "platform/graphics/Pixels.h"

namespace platform {
namespace {

SDL_Rect toSdl(const rt::Rect& box) {
  return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
          static_cast<int>(box.height)};
}

// The source is multiplied by its alpha already, so its colour counts in full. Add and Subtract
// take nothing from the source's alpha, which leaves the target's as it was. Cut takes nothing but
// that alpha: a quarter turns 200 into 50.
SDL_BlendMode premultipliedMode(Blend blend) {
  const auto mode = [](SDL_BlendFactor source, SDL_BlendFactor sourceAlpha, SDL_BlendFactor target,
                       SDL_BlendOperation operation = SDL_BLENDOPERATION_ADD) {
    return SDL_ComposeCustomBlendMode(source, target, operation, sourceAlpha, target, operation);
  };
  constexpr SDL_BlendFactor kAll = SDL_BLENDFACTOR_ONE, kNone = SDL_BLENDFACTOR_ZERO;
  switch (blend) {
    case Blend::Replace: break;
    case Blend::Over: return mode(kAll, kAll, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Add: return mode(kAll, kNone, kAll);
    case Blend::Subtract: return mode(kAll, kNone, kAll, SDL_BLENDOPERATION_REV_SUBTRACT);
    case Blend::Cut: return mode(kNone, kNone, SDL_BLENDFACTOR_SRC_ALPHA);
  }
  return SDL_BLENDMODE_NONE;
}

// SDL's plain blending multiplies the colour by alpha itself, hence the straight colours that go
// with it.
SDL_BlendMode straightMode(Blend blend) {
  return blend == Blend::Replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

Uint8 toByte(float fraction) { return static_cast<Uint8>(std::clamp(fraction, 0.f, 1.f) * 255 + 0.5f); }

void setSmooth(SDL_Renderer* renderer, SDL_Texture* texture, bool smooth) {
  const SDL_ScaleMode wanted = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode current{};
  SDL_GetTextureScaleMode(texture, &current);
  if (current == wanted) return;
  SDL_RenderFlush(renderer);  // the change would reach the draws that SDL still holds back
  SDL_SetTextureScaleMode(texture, wanted);
}

}  // namespace

Gpu::Gpu(SDL_Window& window, bool waitForDisplay) {
  // SDL reads this hint when it creates the renderer, so it has to come first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) throwSdlError("cannot draw in the window");
  renderer_.reset(renderer, SDL_DestroyRenderer);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  software_ = info.flags & SDL_RENDERER_SOFTWARE;
  // Zero means that SDL states no limit; one above the default changes nothing.
  if (info.max_texture_width > 0) largestTextureSide_ = std::min(largestTextureSide_, info.max_texture_width);
}

rt::Rect Gpu::output() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

Texture Gpu::makeTexture(int access, int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height);
  if (!texture) throwSdlError("cannot make a texture");
  return {{texture, SDL_DestroyTexture}, {width}, {height}};
}

Texture Gpu::upload(const FoldedImage& folded) {
  const rt::Image& image = folded.image;
  Texture texture = makeTexture(SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  const auto fill = [&](const auto& pixels) {
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), image.width * 4);
  };
  software_ ? fill(withStraightAlpha(image)) : fill(image.pixels);
  // `makeTexture` knows only the stored size; with its plain folds, `draw` would stretch the
  // texels evenly.
  return {texture.texels, folded.across, folded.down};
}

Texture Gpu::makeLayer() {
  const SDL_Rect size = toSdl(output());
  return makeTexture(SDL_TEXTUREACCESS_TARGET, size.w, size.h);
}

void Gpu::aim(const Texture& layer, const rt::Rect& clip) {
  const SDL_Rect scissor = toSdl(clip);
  // The target goes first: switching it also switches SDL's clip, so one set earlier would be
  // lost. An empty texture gives null, which stands for the window.
  SDL_SetRenderTarget(renderer_.get(), layer.get());
  SDL_RenderSetClipRect(renderer_.get(), &scissor);
}

void Gpu::draw(const Quad& quad) {
  const SDL_BlendMode mode = software_ ? straightMode(quad.blend) : premultipliedMode(quad.blend);
  if (quad.texture) {
    setSmooth(renderer_.get(), quad.texture.get(), quad.smooth);
    SDL_SetTextureBlendMode(quad.texture.get(), mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
  }

  // Colour 0.8 at alpha 0.5 goes out as 102 with alpha 128, or in software as 204 with the same
  // alpha.
  const float weight = software_ ? 1 : quad.alpha;
  const SDL_Color color{toByte(quad.color[0] * weight), toByte(quad.color[1] * weight),
                        toByte(quad.color[2] * weight), toByte(quad.alpha)};
  const auto xs = quad.texture.across.stopsInWhole(), ys = quad.texture.down.stopsInWhole();
  const auto us = quad.texture.across.stopsInKept(), vs = quad.texture.down.stopsInKept();
  const auto corner = [&](int i, int j) {
    const rt::Point at =
        quad.matrix.map(rt::Point{quad.box.x + xs[i] * quad.box.width, quad.box.y + ys[j] * quad.box.height});
    return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, color, {us[i], vs[j]}};
  };
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // Without a fold the stops are 0, 1, 1, 1, and just the first piece of that side has any
      // size. A plain box thus takes one patch, and one folded both ways takes nine.
      if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
      const SDL_Vertex corners[]{corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)};
      constexpr int kTriangles[]{0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_.get(), quad.texture.get(), corners, 4, kTriangles, 6);
    }
  }
}

rt::Image Gpu::read(const rt::Rect& area) {
  rt::Image image = blankImage(area);
  const SDL_Rect box = toSdl(area);
  if (SDL_RenderReadPixels(renderer_.get(), &box, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), box.w * 4) !=
      0) {
    throwSdlError("cannot read the screen");
  }
  // The target's own alpha is dropped: 0x00204060 comes back as 0xff204060.
  for (std::uint32_t& pixel : image.pixels) pixel |= 0xff000000;
  return image;
}

void Gpu::warmUp() {
  if (software_) return;
  const rt::Rect corner{0, 0, 3, 3};
  const Texture texture = upload(unfolded(blankImage(corner)));
  aim({}, output());
  for (const Blend blend : {Blend::Replace, Blend::Over, Blend::Add}) {
    draw({.box = corner, .blend = blend});
    for (const bool smooth : {false, true})
      draw({.box = corner, .texture = texture, .blend = blend, .smooth = smooth});
  }
  // Held back by batching, the draws might otherwise compile their shaders only along with a later
  // frame.
  SDL_RenderFlush(renderer_.get());
}

void Gpu::present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace platform
