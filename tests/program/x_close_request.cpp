// Asks the game's window to close the way a window manager does when its close box is clicked: another
// X client sends it a WM_PROTOCOLS client message naming WM_DELETE_WINDOW. xdotool of Debian 12 can
// only destroy a window or kill its client.
//   x_close_request NAME
// Every window named NAME (WM_NAME) that takes WM_DELETE_WINDOW is asked. Exit status 0 when one was
// asked, 1 when none was found, 2 without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool TakesDeleteWindow(Display* display, Window window, Atom deleteWindow) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  bool takes = false;
  for (int i = 0; i < count; ++i) takes = takes || protocols[i] == deleteWindow;
  XFree(protocols);
  return takes;
}

bool IsNamed(Display* display, Window window, const char* name) {
  char* found = nullptr;
  if (!XFetchName(display, window, &found) || !found) return false;
  const bool same = std::strcmp(found, name) == 0;
  XFree(found);
  return same;
}

// The windows below window, at any depth, named name and taking WM_DELETE_WINDOW.
void FindWindows(Display* display, Window window, const char* name, Atom deleteWindow, std::vector<Window>& out) {
  if (IsNamed(display, window, name) && TakesDeleteWindow(display, window, deleteWindow)) out.push_back(window);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) FindWindows(display, children[i], name, deleteWindow, out);
  if (children) XFree(children);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s NAME\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  std::vector<Window> windows;
  FindWindows(display, DefaultRootWindow(display), argv[1], deleteWindow, windows);
  for (const Window window : windows) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
  }
  XSync(display, False);
  XCloseDisplay(display);
  if (windows.empty()) std::fprintf(stderr, "no window named %s takes WM_DELETE_WINDOW\n", argv[1]);
  return windows.empty() ? 1 : 0;
}
