/*
 * Finds, measures and paints the text of one font weight. Text is decoded to code points, and each
 * glyph is rendered by SDL_ttf as a mask, through which the colour is filled. Advances are
 * measured at one large size and kept in font sizes, so layout does not depend on the scale. All
 * of it shares one open font whose size and outline change from call to call, so one Typeface must
 * not be used by two threads at once.
 */
#include "platform/graphics/Typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pixels.h"
#include "runtime/core/Strings.h"

namespace platform {
namespace {

constexpr char kFamily[] = "Noto Sans CJK SC";
// The font's own grid: advances measured at this size are exact, and so the same at every scale.
constexpr int kUnitsPerEm = 1000;

struct FontFile {
  std::string path;
  int index = 0;
};

FontFile findFont(bool bold) {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const std::string name = std::string(kFamily) + (bold ? ":style=Bold" : ":style=Regular");
  const Owned<FcPattern, FcPatternDestroy> wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  // Listed, not matched: a match would settle for a font that has no Chinese.
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), fields.get()));
  FcChar8* path = nullptr;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error("the font " + std::string(kFamily) + " is missing; install fonts-noto-cjk");
  }
  // The path belongs to the found set, so it is copied before that is freed.
  FontFile file{reinterpret_cast<const char*>(path)};
  // One file can hold several faces. The index stays 0 if none is given.
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
  return file;
}

std::u32string codePoints(std::string_view text) {
  std::u32string result;
  for (const std::string_view bytes : rt::characters(text)) {
    // Strips the length bits from the first byte, then each further byte adds six bits. For E4 B8
    // 80 the mask is 0x7f >> 3 = 0x0f, and 4, 0x38 and 0 make U+4E00.
    char32_t code = static_cast<unsigned char>(bytes[0]) & (bytes.size() == 1 ? 0x7f : 0x7f >> bytes.size());
    for (const char next : bytes.substr(1)) code = code << 6 | (next & 0x3f);
    result += code;
  }
  return result;
}

struct FontEngine {
  FontEngine() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
  }
  ~FontEngine() { TTF_Quit(); }
};

}  // namespace

struct Typeface::Face {
  explicit Face(const FontFile& file) : font(TTF_OpenFontIndex(file.path.c_str(), 12, file.index)) {
    if (!font) throw std::runtime_error("cannot open the font " + file.path + ": " + TTF_GetError());
    // Hinting would bend shapes to the pixel grid differently at each size, while the advances
    // come from one size only.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  }

  void select(double size, int outline) {
    // Sizes are whole points, and at 9 dots an inch a point is an eighth of a pixel.
    const int points = std::max(8, static_cast<int>(std::lround(size * 8)));
    // Setting a size drops the glyphs SDL_ttf has cached, so it is done only on a change. A size
    // of 20.3 becomes 162 points, or 20.25 pixels.
    if (std::exchange(selectedPoints, points) != points) TTF_SetFontSizeDPI(font.get(), points, 9, 9);
    if (TTF_GetFontOutline(font.get()) != outline) TTF_SetFontOutline(font.get(), outline);
  }

  /// Its coverage is in the alpha channel. The origin is the pen's place on the baseline.
  rt::Image glyph(char32_t character, double size, int outline) {
    select(size, outline);
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderGlyph32_Blended(font.get(), character, {255, 255, 255, 255}));
    if (!surface) return {};  // it has no width
    int overhang = 0;
    TTF_GlyphMetrics32(font.get(), character, &overhang, nullptr, nullptr, nullptr, nullptr);
    rt::Image image = blankImage({0, 0, static_cast<double>(surface->w), static_cast<double>(surface->h)});
    // Ink left of the pen widens the surface on that side, and so does the outline: an overhang of
    // -2 with an outline of 3 gives -5.
    image.left = std::min(overhang, 0) - outline;
    image.top = -TTF_FontAscent(font.get()) + outline;
    // Row by row, because the surface's rows may be padded.
    for (int y = 0; y < image.height; ++y) {
      std::memcpy(&image.pixels[static_cast<std::size_t>(y) * image.width],
                  static_cast<const char*>(surface->pixels) + y * surface->pitch, image.width * 4);
    }
    return image;
  }

  // Must stay before `font`: members are built in order and destroyed in reverse, so the library
  // starts before the font opens and quits after it closes.
  FontEngine engine;
  Owned<TTF_Font, TTF_CloseFont> font;
  // No size is below 8 points, so the first `select` always sets one.
  int selectedPoints = 0;
};

Typeface::Typeface(bool bold) : face_(std::make_unique<Face>(findFont(bold))) {}
Typeface::~Typeface() = default;

double Typeface::advance(std::string_view text) {
  double sum = 0;
  for (const char32_t character : codePoints(text)) sum += advance(character);
  return sum;
}

double Typeface::advance(char32_t character) {
  // Every ideograph is one em wide, and asking would load its outline.
  if (character >= U'\u4e00' && character <= U'\u9fff') return 1;
  const auto [entry, isNew] = advances_.try_emplace(character);
  // Measuring switches the shared font to another size. Keeping the result means that painting
  // known characters does not switch back and forth. A glyph without metrics keeps 0.
  if (isNew) {
    int units = 0;
    face_->select(kUnitsPerEm, 0);
    TTF_GlyphMetrics32(face_->font.get(), character, nullptr, nullptr, nullptr, nullptr, &units);
    entry->second = static_cast<double>(units) / kUnitsPerEm;
  }
  return entry->second;
}

void Typeface::paint(const rt::TextRun& run, double scale, rt::Image& target) {
  const std::u32string text = codePoints(run.text);
  const double size = run.font.size * scale;
  // All outlines go down before any fill, so no letter's outline covers its neighbour's face. At
  // size 24 an outline of 3 exceeds 2, so a second pass with 1 follows.
  if (run.outline > 0) {
    const int outline = std::max(1, static_cast<int>(std::lround(run.outline * scale)));
    paintGlyphs(text, size, outline, run.outlineColor, target);
    // A stroke wider than a letter's counter crosses itself there and leaves a pinhole.
    if (outline > size / 12) paintGlyphs(text, size, outline / 2, run.outlineColor, target);
  }
  paintGlyphs(text, size, 0, run.color, target);
}

void Typeface::paintGlyphs(const std::u32string& text, double size, int outline, rt::Rgb color,
                           rt::Image& target) {
  Canvas canvas(target);
  double pen = 0;
  for (const char32_t character : text) {
    rt::Image glyph = face_->glyph(character, size, outline);
    // Only the place is rounded, never the sum. Steps of 9.6 put glyphs at 0, 10 and 19; rounding
    // each step would put the third at 20.
    glyph.left += static_cast<int>(std::lround(pen));
    canvas.fillThrough(color, glyph);
    pen += advance(character) * size;
  }
}

}  // namespace platform
