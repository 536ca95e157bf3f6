#include "window/VirtualDesktop.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <thread>

#include "runtime/core/Strings.h"

namespace window_test {

using namespace std::chrono_literals;

VirtualDesktop::VirtualDesktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}) {
  // It says which display it has taken once that is ready.
  while (name_.empty()) {
    const auto line = server_.readLine(30s);
    if (!line) throw std::runtime_error("Xvfb did not start");
    if (rt::toInt(*line)) name_ = ":" + *line;
  }
  Display* display = XOpenDisplay(name_.c_str());
  if (!display) throw std::runtime_error("cannot open the display " + name_);
  display_.reset(display, XCloseDisplay);
}

unsigned long VirtualDesktop::window() const {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display_.get(), DefaultRootWindow(display_.get()), &root, &parent, &children, &count);
  const std::unique_ptr<Window[], int (*)(void*)> list(children, XFree);
  for (unsigned i = 0; i < count; ++i) {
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

void VirtualDesktop::moveMouse(rt::Point to) {
  const rt::Rect box = windowBox();
  XTestFakeMotionEvent(display_.get(), 0, static_cast<int>(box.x + to.x * box.width / 640),
                       static_cast<int>(box.y + to.y * box.height / 1120), CurrentTime);
}

void VirtualDesktop::setButton(bool down) {
  XTestFakeButtonEvent(display_.get(), Button1, down, CurrentTime);
  XSync(display_.get(), False);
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
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XSync(display, False);
}

}  // namespace window_test
