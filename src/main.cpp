/*
 * Starts the game and turns failures into an exit code. play() builds the rasteriser, window,
 * desktop, library, runtime and loop in that order, each on top of earlier ones, so that they are
 * destroyed in reverse; main() reports whatever exception gets out.
 */
#include <cstdlib>
#include <iostream>
#include <optional>

#include "game/Main.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Window.h"
#include "platform/graphics/CairoRasteriser.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"

namespace {

int play() {
  platform::CairoRasteriser rasteriser;
  rasteriser.requireFonts();
  platform::Window window(rasteriser);
  // Optional so that it can be built inside the try and still outlive it.
  std::optional<platform::Desktop> desktop;
  try {
    desktop.emplace();
  } catch (const platform::RunningAlready& error) {
    std::cerr << "vorlo3: " << error.what() << '\n';
    platform::MessageBox(rasteriser, "游戏已经开着了，请回到它的窗口。", "好的").wait();
    return EXIT_FAILURE;
  }
  rt::Library library(desktop->host().files, rasteriser);
  rt::Runtime runtime(desktop->host(), library);
  platform::MainLoop loop(runtime, window);

  runtime.root().add<vorlo::Main>();
  runtime.prepare();
  window.open(rasteriser.paint(*rt::BitmapData::fromLibrary("app_icon").picture(), 1));
  return loop.run();
}

}  // namespace

int main() {
  // Declared outside the try so that the listener lasts as long as play() runs.
  rt::Subscription logging;
  if (std::getenv("VORLO_LOG"))
    logging = rt::logged.listen([](std::string_view line) { std::cerr << line << '\n'; });
  try {
    return play();
  } catch (const std::exception& error) {
    std::cerr << "vorlo3: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
