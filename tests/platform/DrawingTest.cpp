#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "platform/DrawLists.h"
#include "platform/graphics/CairoRasteriser.h"
#include "platform/graphics/Pixels.h"
#include "platform/graphics/SvgOpacity.h"
#include "platform/screen/OffscreenScreen.h"
#include "platform/screen/Sprite.h"
#include "runtime/core/Strings.h"

namespace platform {
namespace {

using rt::Matrix;

constexpr rt::Rect kStage{0, 0, 200, 200};

class CountingRasteriser : public rt::Rasteriser {
 public:
  rt::Rect measure(const rt::Svg& drawing) override { return real_.measure(drawing); }
  double advance(std::string_view text, const rt::Font& font) override { return real_.advance(text, font); }
  rt::Image paintPart(const rt::Picture& picture, double scale, const rt::Rect& area) override {
    ++paints;
    return real_.paintPart(picture, scale, area);
  }

  std::atomic<int> paints = 0;

 private:
  CairoRasteriser real_;
};

int difference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    most = std::max(most,
                    std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
  }
  return most;
}

int pixelsApart(const rt::Image& a, const rt::Image& b, int tolerance) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    count += difference(a.pixels[i], b.pixels.at(i)) > tolerance;
  return count;
}

class Drawing : public testing::Test {
 protected:
  rt::PicturePtr picture(rt::Picture::Source source) {
    return std::make_shared<rt::Picture>(std::move(source), rasteriser);
  }
  rt::PicturePtr svg(const std::string& body) {
    return picture(rt::Svg{R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>"});
  }
  rt::Image paint(rt::DrawList list, double scale = 1) {
    return rasteriser.paint(*picture(rt::Collage{kStage, std::move(list)}), scale);
  }

  CountingRasteriser rasteriser;
  const Matrix middle = Matrix::translation(100, 100);
  const rt::DrawList sky = put(picture(rt::Fill{kStage, 0x2060a0}));
  const rt::PicturePtr disc = svg(R"(<circle r="40" fill="#c08040"/>)");
  // Lopsided, and partly translucent above and left of its origin.
  const rt::PicturePtr badge =
      svg(R"(<rect width="50" height="30" fill="#804020" stroke="#000" stroke-width="4"/>
      <g opacity="0.5"><rect x="-60" y="-60" width="40" height="40" fill="#fff"/></g>)");
  const rt::PicturePtr backdrop = svg(R"(<rect x="-200" y="-200" width="600" height="600" fill="#468"/>
      <circle cx="50" cy="50" r="30" fill="#fc0"/>)");
};

TEST_F(Drawing, InkAtNegativeCoordinatesIsMeasuredAndPainted) {
  EXPECT_EQ(badge->bounds(), (rt::Rect{-60, -60, 112, 92}));
  const rt::Image image = rasteriser.paint(*badge, 2);
  EXPECT_EQ(boxOf(image), (rt::Rect{-120, -120, 224, 184}));
  EXPECT_LE(difference(image.at(10, 10), 0x80808080), 1);
  EXPECT_EQ(image.at(150, 150), 0xff804020);
  EXPECT_THROW(svg("<g>")->bounds(), std::runtime_error);
}

TEST_F(Drawing, ACroppedDrawingIsOnlyAsLargeAsItsCrop) {
  const rt::PicturePtr cropped = svg(R"(<g data-crop="-10 -20 30 40"><circle r="9000" fill="#c08040"/></g>)");
  const rt::Image image = rasteriser.paint(*cropped, 2);
  EXPECT_EQ(boxOf(image), (rt::Rect{-20, -40, 60, 80}));
  EXPECT_EQ(image.at(0, 0), 0xffc08040);

  const rt::Image turned = paint(put(cropped, middle * Matrix{0.8, 0.6, -0.6, 0.8, 0, 0}));
  EXPECT_EQ(turned.at(100, 100), 0xffc08040);
  EXPECT_EQ(turned.at(82, 80), 0u);
  EXPECT_THROW(svg(R"(<g data-crop="0 0 30"/>)")->bounds(), std::runtime_error);
}

TEST(SvgOpacity, MovesOnlyWhereThePictureStaysTheSame) {
  const std::pair<std::string, std::string> cases[]{
      {R"(<g stroke="none"><path @opacity=".5"/></g>)", "fill-"},
      {R"(<path fill="none" @opacity=".5"/>)", "stroke-"},
      {R"(<g stroke="none"></g><!-- <g stroke="none"> --><path @opacity=".5"/>)", ""},
      {R"(<g stroke="none" @opacity=".5"><path/><path/></g>)", ""},
      {R"(<g stroke="none" fill-opacity=".5"><path @opacity=".5"/></g>)", ""},
      {R"(<defs stroke="none"><path @opacity=".5"/></defs>)", ""},
  };
  for (const auto& [body, prefix] : cases) {
    const std::string document = R"(<svg stroke="#000">)" + body + "</svg>";
    EXPECT_EQ(withoutNeedlessLayers(rt::replaceAll(document, "@", "")),
              rt::replaceAll(document, "@", prefix));
  }
}

TEST(SvgOpacity, TellsWhatNeedsALayer) {
  const std::pair<const char*, bool> cases[]{
      {R"(<g fill-opacity=".5" stroke-opacity=".5"><path/></g>)", false},
      {R"svg(<clipPath id="c"><circle r="9"/></clipPath><g clip-path="url(#c)"/>)svg", false},
      {R"(<g opacity=".5"><path/><path/></g>)", true},
      {R"(<path style="opacity: .5"/>)", true},
      {R"svg(<g mask="url(#m)"/>)svg", true},
      {R"(<clipPath clipPathUnits="objectBoundingBox"/>)", true},
  };
  for (const auto& [body, layered] : cases) EXPECT_EQ(paintsLayers(body), layered) << body;
}

TEST_F(Drawing, CollagesTransformColoursMaskAndCut) {
  const rt::ColorTransform color{{0.5, 1, 2}, {10, -28, 0}};
  EXPECT_EQ(paint(put(disc, middle, color)).at(100, 100), 0xff6a6480);

  const rt::Image porthole = paint(masked(put(disc, middle), sky));
  EXPECT_EQ(porthole.at(100, 100), 0xff2060a0);
  EXPECT_EQ(porthole.at(65, 65), 0u);

  const rt::Image quarter = paint(put(picture(rt::Collage{{0, 0, 50, 50}, put(disc)}), middle));
  EXPECT_EQ(quarter.at(105, 105), 0xffc08040);
  EXPECT_EQ(quarter.at(95, 105), 0u);
}

TEST_F(Drawing, TextStandsOnItsBaselineInsideAnEvenOutline) {
  const rt::Font font{40, true};
  EXPECT_DOUBLE_EQ(rasteriser.advance("前进あ", font), 120);
  EXPECT_LT(rasteriser.advance("W", {40, false}), rasteriser.advance("W", font));

  const rt::Image image = rasteriser.paint(*picture(rt::TextRun{"H", font, 0xffffff, 4, 0xff0000}), 2);
  rt::Rect letter, outline;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const rt::Rect pixel(image.left + x, image.top + y, 1, 1);
      if ((image.at(x, y) & 0xff) > 128) letter = letter.united(pixel);
      if (image.at(x, y) >> 24 > 128) outline = outline.united(pixel);
    }
  }
  EXPECT_NEAR(letter.bottom(), 0, 1);
  EXPECT_NEAR(letter.height, 59, 2);
  EXPECT_EQ(outline, (rt::Rect{letter.x - 8, letter.y - 8, letter.width + 16, letter.height + 16}));
}

TEST_F(Drawing, TheScreenShowsWhatTheRasteriserPaints) {
  const auto text = picture(rt::TextRun{"前进 Go", {30, true}, 0xffffff, 3, 0x202020});
  const auto window = picture(rt::Fill{{60, 60, 70, 50}});
  const Matrix beside = Matrix::translation(120, 110);
  const struct {
    const char* name;
    rt::DrawList list;
    bool resampled = false;
  } cases[]{
      {"upright", put(badge, middle) + put(text, Matrix::translation(20, 170))},
      {"shrunk", put(badge, Matrix::placement({100, 100}, 0, 0.7, 0.7))},
      {"mirrored", put(badge, Matrix::placement({100, 100}, 0, -1, 1))},
      {"turned", put(badge, Matrix::placement({100, 100}, 30, 1.2, -0.9)), true},
      {"faded", put(badge, middle, {}, 0.4f) + put(window, {}, rt::ColorTransform::tint(0xff0000, 0.5), 0.5)},
      {"tinted", put(badge, middle, rt::ColorTransform::tint(0x40ff80, 0.6f), 0.8f)},
      {"tinted backdrop", put(backdrop, {}, rt::ColorTransform::tint(0xffffff, 0.5))},
      {"gain and negative offset", put(disc, middle, {{1.2f, 1, 0.5}, {0, -60, 30}})},
      {"covered", put(disc, middle) + put(backdrop) + put(disc, beside) + put(window)},
      {"box mask", masked(put(window), put(disc, middle)) + put(disc)},
      {"shaped mask", masked(put(disc, middle), put(badge, middle)) + put(disc)},
      {"nested masks", masked(put(disc, middle), masked(put(disc, beside), put(backdrop)) +
                                                     masked(put(window), put(badge, middle)))},
  };
  OffscreenScreen screen(rasteriser, 400, 400, kStage);
  for (const auto& [name, list, resampled] : cases) {
    const rt::Image shown = screen.capture(sky + list), painted = paint(sky + list, 2);
    EXPECT_LE(pixelsApart(shown, painted, resampled ? 64 : 4), resampled ? 800 : 0) << name;
  }
}

TEST_F(Drawing, BandsAndTilesLeaveNoSeamAtAnyAngle) {
  const auto ramp = svg(R"svg(
      <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="-200" y1="-200" x2="200" y2="200">
        <stop stop-color="#f80"/><stop offset="1" stop-color="#08f"/>
      </linearGradient>
      <rect x="-300" y="-300" width="600" height="600" fill="url(#g)"/>)svg");
  OffscreenScreen screen(rasteriser, 400, 400, kStage);
  for (const double degrees : {0.0, 0.01, 37.0, 90.0, 180.0, 251.0}) {
    const rt::DrawList list = put(ramp, Matrix::placement({100, 100}, degrees, 1, 1));
    EXPECT_EQ(pixelsApart(screen.capture(list), paint(list, 2), 2), 0) << degrees;
  }
  for (const double squash : {1e-2, 1e-4, 1e-17})
    EXPECT_EQ(screen.capture(sky + put(ramp, Matrix::placement({100, 100}, 30, 1, squash))).at(399, 0),
              0xff2060a0);
}

TEST_F(Drawing, APreparedSceneMovesAndZoomsWithoutRasterising) {
  OffscreenScreen screen(rasteriser, 200, 200, kStage);
  screen.prepare({{backdrop}, {.picture = disc, .turns = true}});
  for (const auto& each : {backdrop, disc}) each->traceSilhouette();
  rasteriser.paints = 0;
  rt::DrawList list;
  for (int frame = 1; frame <= 30; ++frame) {
    const double zoom = 1 + frame * 0.02;
    list = put(backdrop, Matrix::scaling(zoom, zoom)) +
           put(disc, Matrix::placement({frame * 1.3, 50}, frame * 7, 1, 1)) +
           put(badge, Matrix::translation(900, 0));
    EXPECT_TRUE(screen.show(list));
  }
  EXPECT_EQ(rasteriser.paints, 0);

  EXPECT_EQ(pixelsApart(screen.capture(list), paint(list), 64), 0) << "at rest, the backdrop is sharpened";
  EXPECT_GT(rasteriser.paints, 0);
  screen.show(list);
  EXPECT_FALSE(screen.show(list));
}

TEST_F(Drawing, ASpriteTooSmallForAPixelHasNothingToPaint) {
  CairoRasteriser real;
  const Sprite sprite(*disc, 1e-16);
  EXPECT_EQ(sprite.bands(), 0);
  EXPECT_GE(sprite.bandsInPart(*real.partPainter(*disc, 1e-16)), 1);
}

TEST_F(Drawing, SpritesGoWithTheirPicturesOrWhenNotWanted) {
  OffscreenScreen screen(rasteriser, 200, 200, kStage);
  screen.prepare({{backdrop, 1000}});
  EXPECT_LT(rasteriser.paints, 40) << "it is magnified only so far";
  screen.prepare({});
  EXPECT_EQ(screen.spriteCount(), 0u);

  screen.show(put(svg(R"(<circle r="9"/>)")));
  EXPECT_GT(screen.spriteCount(), 0u);
  screen.show({});
  screen.show(sky);
  EXPECT_EQ(screen.spriteCount(), 0u);
}

}  // namespace
}  // namespace platform
