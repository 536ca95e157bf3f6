/*
 * Starts a private X server, connects to it and stands in for the user and the window manager: it
 * finds the topmost visible window, reads its pixels, resizes it, asks it to close and moves the
 * mouse over it. Points in 640 x 1120 stage units go through the centred fit that `stageBox` works
 * out. The window is looked up anew each time it is needed, so a call acts on whichever is on top
 * at that moment.
 */
#include "window/VirtualDesktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cmath>

#include <stdexcept>
#include <thread>

#include "runtime/core/Strings.h"

namespace window_test {

using namespace std::chrono_literals;

VirtualDesktop::VirtualDesktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}) {
  // It says which display it has taken once that is ready.
  while (name_.empty()) {
    // Errors share the pipe with the display number, so lines that are not a number are passed
    // over.
    const auto line = server_.readLine(30s);
    if (!line) throw std::runtime_error("Xvfb did not start");
    if (rt::toInt(*line)) name_ = ":" + *line;
  }
  Display* display = XOpenDisplay(name_.c_str());
  if (!display) throw std::runtime_error("cannot open the display " + name_);
  display_.reset(display, XCloseDisplay);
  // A window that changes its size while it is read is no reason to end the test.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

unsigned long VirtualDesktop::window() const {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  // The children come in stacking order, the lowest first.
  XQueryTree(display_.get(), DefaultRootWindow(display_.get()), &root, &parent, &children, &count);
  const std::unique_ptr<Window[], int (*)(void*)> list(children, XFree);
  for (unsigned i = count; i-- > 0;) {  // from the top
    XWindowAttributes attributes;
    XGetWindowAttributes(display_.get(), list[i], &attributes);
    if (attributes.map_state == IsViewable) return list[i];
  }
  throw std::runtime_error("no window is open");
}

rt::Rect VirtualDesktop::windowBox() const {
  XWindowAttributes attributes;
  XGetWindowAttributes(display_.get(), window(), &attributes);
  return rt::Rect(attributes.x, attributes.y, attributes.width, attributes.height);
}

rt::Rect VirtualDesktop::stageBox() const {
  const rt::Rect box = windowBox();
  // A window of 1000 x 700 gives the smaller of 1.5625 and 0.625: a stage of 400 x 700, 300 px
  // from the left.
  const double scale = std::min(box.width / 640, box.height / 1120);
  return {std::round((box.width - 640 * scale) / 2), std::round((box.height - 1120 * scale) / 2), 640 * scale,
          1120 * scale};
}

void VirtualDesktop::resizeWindow(int width, int height) {
  XMoveResizeWindow(display_.get(), window(), 0, 0, static_cast<unsigned>(width),
                    static_cast<unsigned>(height));
  XSync(display_.get(), False);
  // The new size may come late, so it is looked for about 100 times, 20 ms apart.
  for (int tries = 0; windowBox().width != width || windowBox().height != height; ++tries) {
    if (tries == 100) throw std::runtime_error("the window keeps its size");
    std::this_thread::sleep_for(20ms);
  }
}

rt::Image VirtualDesktop::capture() const {
  const rt::Rect box = windowBox();
  rt::Image image{.width = static_cast<int>(box.width), .height = static_cast<int>(box.height)};
  // `XDestroyImage` is a macro, so it cannot be the deleter by itself.
  const auto destroy = [](XImage* done) { XDestroyImage(done); };
  const std::unique_ptr<XImage, decltype(destroy)> pixels(
      XGetImage(display_.get(), window(), 0, 0, static_cast<unsigned>(image.width),
                static_cast<unsigned>(image.height), AllPlanes, ZPixmap),
      destroy);
  if (!pixels) return {};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x)
      image.pixels.push_back(0xff000000 | (XGetPixel(pixels.get(), x, y) & 0xffffff));
  }
  return image;
}

void VirtualDesktop::moveMouse(rt::Point to) {
  const rt::Rect box = windowBox(), stage = stageBox();
  XTestFakeMotionEvent(display_.get(), 0, static_cast<int>(box.x + stage.x + to.x * stage.width / 640),
                       static_cast<int>(box.y + stage.y + to.y * stage.height / 1120), CurrentTime);
}

void VirtualDesktop::setButton(bool down) {
  XTestFakeButtonEvent(display_.get(), Button1, down, CurrentTime);
  XSync(display_.get(), False);
  // The game runs on its own clock and needs time to see the button change before the next one.
  std::this_thread::sleep_for(60ms);
}

void VirtualDesktop::drag(rt::Point from, rt::Point to) {
  moveMouse(from);
  setButton(true);
  moveMouse(to);
  setButton(false);
}

void VirtualDesktop::closeWindow() {
  Display* display = display_.get();
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = window(),
                           .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                           .format = 32}};
  // A request, not a kill: the program gets to shut itself down. With no event mask it goes to the
  // client that made the window.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XSync(display, False);
}

}  // namespace window_test
