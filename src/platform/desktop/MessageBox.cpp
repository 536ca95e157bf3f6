/*
 * Builds a window of fixed size for one message and runs its own event loop until the player
 * dismisses it. The constructor turns the texts and the button into pictures, lists them from back
 * to front and shows the window; wait() then draws that list. One rectangle both places the button
 * and decides whether a mouse release closes the window.
 */
#include "platform/desktop/MessageBox.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr rt::Rect kBox{0, 0, 480, 200};
constexpr rt::Rgb kInk = 0x4a3426;

// The game's panels: cream, with a yellow button.
constexpr char kButtonFace[] =
    "<svg xmlns='http://www.w3.org/2000/svg'><rect x='2' y='2' width='156' height='56' rx='28' "
    "fill='#f4b63a' "
    "stroke='#4a3426' stroke-width='4'/></svg>";

/// So placed that its ink is centred on that point.
rt::DrawCommand centred(rt::PicturePtr picture, rt::Point centre) {
  // Read before the picture is moved into the command. The shift is rounded: ink with its middle
  // at 37.4 goes to 240 by 203, not 202.6.
  const rt::Point middle = picture->bounds().center();
  return {.picture = std::move(picture),
          .paint = {.matrix = rt::Matrix::translation(std::round(centre.x - middle.x),
                                                      std::round(centre.y - middle.y))}};
}

}  // namespace

MessageBox::MessageBox(rt::Rasteriser& rasteriser, const std::string& message, const std::string& button)
    : Screen(openWindow(nullptr, [] { return rt::Point(kBox.width, kBox.height); }), rasteriser, kBox),
      button_(160, 114, 160, 60) {
  const auto picture = [&](rt::Picture::Source source) {
    return std::make_shared<const rt::Picture>(std::move(source), rasteriser);
  };
  drawing_.push_back({.picture = picture(rt::Fill{kBox, 0xfff8e8})});
  drawing_.push_back(centred(picture(rt::TextRun{message, {.size = 24}, kInk}), {kBox.center().x, 64}));
  drawing_.push_back(centred(picture(rt::Svg{kButtonFace}), button_.center()));
  drawing_.push_back(centred(picture(rt::TextRun{button, {.size = 26}, kInk}), button_.center()));
  SDL_SetWindowTitle(window_.get(), "Vorlo 3");
  SDL_ShowWindow(window_.get());
  SDL_RaiseWindow(window_.get());
}

void MessageBox::wait() {
  // The comma puts a show() before every wait, so the window is drawn at once and again after each
  // event that does not close it. A failed wait ends the loop.
  for (SDL_Event event{}; show(drawing_), SDL_WaitEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: return;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) invalidate();
        break;
      case SDL_KEYDOWN:
        if (const auto key = event.key.keysym.sym;
            key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE)
          return;
        break;
      case SDL_MOUSEBUTTONUP:
        if (button_.contains(toStage(event.button.x, event.button.y))) return;
        break;
    }
  }
}

}  // namespace platform
