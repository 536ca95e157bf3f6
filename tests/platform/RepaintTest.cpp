#include <gtest/gtest.h>

#include <functional>

#include "platform/DrawLists.h"
#include "platform/graphics/CairoRasteriser.h"
#include "platform/screen/Renderer.h"

// A frame paints again only what changed since the last, and so must come out as a whole repaint of its list.

namespace platform {
namespace {

using rt::Matrix;

constexpr rt::Rect kStage{0, 0, 200, 200};

double shareOf(const Damage& damage, const rt::Rect& output) {
  double area = 0;
  for (const rt::Rect& box : damage.boxes()) area += box.width * box.height;
  return area / (output.width * output.height);
}

class Repaint : public testing::Test {
 protected:
  rt::PicturePtr svg(const std::string& body) {
    return std::make_shared<rt::Picture>(
        rt::Svg{R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>"}, rasteriser);
  }
  rt::PicturePtr disc(const char* color, int radius = 30) {
    return svg("<circle r=\"" + std::to_string(radius) + "\" fill=\"" + color + "\" fill-opacity=\".8\"/>");
  }

  /// Draws each frame as a window would, and holds it to a whole repaint of the same plan.
  void play(Renderer& renderer, const std::vector<rt::DrawList>& frames, const std::string& name) {
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
      const rt::Image drawn = copyOf(renderer.draw(frames[frame]));
      const rt::Image whole = renderer.paintedWhole();
      std::size_t apart = 0;
      for (std::size_t i = 0; i < whole.pixels.size(); ++i) apart += drawn.pixels[i] != whole.pixels[i];
      EXPECT_EQ(apart, 0u) << name << ", frame " << frame;
    }
  }

  CairoRasteriser rasteriser;
  const rt::PicturePtr sky = std::make_shared<rt::Picture>(rt::Fill{kStage, 0x2060a0}, rasteriser);
  const rt::PicturePtr backdrop = svg(R"svg(
      <linearGradient id="g" gradientUnits="userSpaceOnUse" x2="200" y2="200">
        <stop stop-color="#f80"/><stop offset="1" stop-color="#08f"/>
      </linearGradient>
      <rect width="200" height="200" fill="url(#g)"/><circle cx="60" cy="140" r="40" fill="#fc0"/>)svg");
  const rt::PicturePtr red = disc("#c02020"), green = disc("#20c020");
  const rt::PicturePtr panel = svg(R"(<rect x="-40" y="-25" width="80" height="50" rx="8" fill="#fff"
      stroke="#333" stroke-width="3"/>)");
  const rt::PicturePtr box = std::make_shared<rt::Picture>(rt::Fill{{0, 0, 90, 90}}, rasteriser);
};

TEST_F(Repaint, EveryFrameComesOutAsAWholeRepaint) {
  const auto moving = [](int frames, const std::function<rt::DrawList(int)>& frame) {
    std::vector<rt::DrawList> all;
    for (int i = 0; i < frames; ++i) all.push_back(frame(i));
    return all;
  };
  const Matrix turned = Matrix::placement({100, 100}, 8, 1, 1);
  const rt::DrawList still = put(sky) + put(backdrop) + put(panel, turned);
  const struct {
    const char* name;
    std::vector<rt::DrawList> frames;
  } cases[]{
      // By fractions of a pixel, past a turned panel that the changed boxes cut through.
      {"moving",
       moving(12, [&](int i) { return still + put(red, Matrix::translation(40 + i * 7.3, 90 + i)); })},
      {"behind a still panel", moving(6,
                                      [&](int i) {
                                        return put(sky) + put(red, Matrix::translation(80 + i * 3.4, 100)) +
                                               put(panel, turned);
                                      })},
      {"fading and tinted", moving(6,
                                   [&](int i) {
                                     return still + put(red, Matrix::translation(100, 60),
                                                        rt::ColorTransform::tint(0xffffff, i * 0.15f),
                                                        1 - i * 0.15f);
                                   })},
      {"restacked in one box",
       {still + put(red, Matrix::translation(50, 50)) + put(green, Matrix::translation(50, 50)),
        still + put(green, Matrix::translation(50, 50)) + put(red, Matrix::translation(50, 50)),
        still + put(red, Matrix::translation(50, 50)) + put(green, Matrix::translation(50, 50))}},
      {"appearing and going",
       {still, still + put(green, Matrix::translation(150, 150)), still, put(sky), still}},
      {"shaped mask moving over still content",
       moving(6,
              [&](int i) {
                return put(sky) + masked(put(red, Matrix::translation(60 + i * 9.5, 100)), put(backdrop));
              })},
      {"content moving in a box mask",
       moving(6,
              [&](int i) {
                return still + masked(put(box, Matrix::translation(20, 20)),
                                      put(green, Matrix::translation(30 + i * 6.5, 60)));
              })},
      // What stands still is kept as finished pixels, in runs between the steps that move, and its
      // translucent steps are painted again where they meet.
      {"still runs between moving steps",
       moving(36,
              [&](int i) {
                const double scroll = i < 24 ? i * 1.7 : 40;
                const auto tint =
                    i >= 14 && i < 20 ? rt::ColorTransform::tint(0x0000ff, i * 0.1f) : rt::ColorTransform{};
                return put(sky) + put(backdrop, Matrix::translation(0, scroll - 40)) + put(panel, turned) +
                       put(red, Matrix::translation(70, 60)) + put(green, Matrix::translation(95, 70), tint) +
                       masked(put(red, Matrix::translation(150, 150)), put(backdrop)) +
                       put(red, Matrix::placement({30 + i * 4.3, 120}, i * 9, 0.5, 0.5)) +
                       put(panel, Matrix::translation(100, 180));
              })},
      {"a mask of a mask", moving(4,
                                  [&](int i) {
                                    return put(sky) +
                                           masked(put(red, Matrix::translation(100, 100)),
                                                  masked(put(green, Matrix::translation(80 + i * 5, 100)),
                                                         put(backdrop)));
                                  })},
  };
  for (const rt::Rect& output : {rt::Rect{0, 0, 400, 400}, rt::Rect{0, 0, 310, 400}}) {
    for (const auto& [name, frames] : cases) {
      Renderer renderer(rasteriser, kStage, output);
      play(renderer, frames, name + std::string(output.width < output.height ? ", between bars" : ""));
    }
  }
}

TEST_F(Repaint, OnlyWhatChangedIsPaintedAndHandedOn) {
  const rt::Rect output{0, 0, 400, 400};
  Renderer renderer(rasteriser, kStage, output);
  const rt::DrawList still = put(sky) + put(backdrop) + put(panel, Matrix::placement({100, 100}, 8, 1, 1));
  renderer.draw(still + put(red, Matrix::translation(40, 40)));
  EXPECT_EQ(shareOf(renderer.changed(), output), 1) << "the first frame is painted whole";
  renderer.draw(still + put(red, Matrix::translation(42, 40)));
  EXPECT_LT(shareOf(renderer.changed(), output), 0.15);
  renderer.draw(still + put(red, Matrix::translation(42, 40)));
  EXPECT_TRUE(renderer.changed().empty());
  renderer.invalidate();
  renderer.draw(still + put(red, Matrix::translation(42, 40)));
  EXPECT_EQ(shareOf(renderer.changed(), output), 1);
}

// A sprite is known by its serial: the memory of one let go may hold the next, and a sharper one replaces it.
TEST_F(Repaint, ANewSpriteIsPaintedEvenWhereAnOldOneWas) {
  Renderer renderer(rasteriser, kStage, {0, 0, 400, 400});
  const Matrix place = Matrix::translation(100, 100);
  renderer.draw(put(sky) + put(red, place));
  renderer.sprites().prepare({});
  play(renderer, {put(sky) + put(disc("#2020c0"), place)}, "a picture in a new sprite");

  // Shown small and still, it is sharpened behind the frames.
  const Matrix small = Matrix::placement({100, 100}, 0, 0.31, 0.31);
  const std::vector<rt::DrawList> frames(2, put(sky) + put(backdrop, small));
  play(renderer, frames, "before sharpening");
  renderer.sprites().awaitSharpening();
  play(renderer, frames, "sharpened");
  EXPECT_EQ(renderer.sprites().size(), 3u) << "the disc's, and the backdrop's first and sharper";
}

}  // namespace
}  // namespace platform
