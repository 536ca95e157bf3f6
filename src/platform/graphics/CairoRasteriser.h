#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "platform/graphics/MaskedStretch.h"
#include "runtime/host/Rasteriser.h"

namespace platform {

class Typeface;

/// Paints on the CPU: drawings with librsvg, text with SDL_ttf. A font is opened when text first needs it.
class CairoRasteriser final : public rt::Rasteriser {
 public:
  CairoRasteriser();
  ~CairoRasteriser() override;

  /// Opens the fonts now. Throws std::runtime_error when one is missing.
  void requireFonts();

  rt::Rect measure(const rt::Svg& drawing) override;
  double advance(std::string_view text, const rt::Font& font) override;
  rt::Image paintPart(const rt::Picture& picture, double scale, const rt::Rect& area) override;
  std::unique_ptr<rt::PartPainter> partPainter(const rt::Picture& picture, double scale) override;

 private:
  Typeface& typeface(const rt::Font& font);

  // Each draws over what `target` holds; the matrix leads to its pixels.
  void draw(const rt::Picture& picture, const rt::Matrix& matrix, rt::Image& target);
  void draw(Commands commands, const rt::Matrix& view, rt::Image& target);
  void draw(const rt::DrawCommand& command, const rt::Matrix& view, rt::Image& target);
  void draw(const MaskedStretch& stretch, const rt::Matrix& view, rt::Image& target);

  std::mutex typesetting_;
  std::array<std::unique_ptr<Typeface>, 2> typefaces_;
};

}  // namespace platform
