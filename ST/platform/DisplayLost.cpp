// Losing the display or the window under a running game. On X11, Xlib reports a broken connection
// (the server closed or crashed) through its fatal I/O error handler, and a failed request (one on a
// window that another client destroyed) through its protocol error handler; the default of either
// prints a line and exits at once. These let the game keep what is in play first. SDL loads the same
// libX11 that the program links, so the handlers set here are the ones Xlib calls. Kept apart because
// Xlib's header defines macros (None, Bool, Status) that the rest of the platform code should not see.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "ST/platform/System.h"

namespace platform {

namespace {

std::atomic<void (*)()> g_handler{nullptr};

// The game's X window (0: none watched), whether an error said it is gone, and how many errors were
// logged: a failing request repeated every frame must not flood the log.
std::atomic<unsigned long> g_window{0};
std::atomic<bool> g_windowLost{false};
std::atomic<int> g_errorsLogged{0};
constexpr int kErrorsLogged = 20;

// Xlib calls this from inside the request that failed, possibly deep in the GL driver and on any
// thread that talks to the display: it may log and take note, not draw, save or make requests.
int OnProtocolError(Display* display, XErrorEvent* error) {
  const int logged = g_errorsLogged.fetch_add(1);
  if (logged < kErrorsLogged) {
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::printf("X error: %s (request %d.%d, resource 0x%lx)\n", text, error->request_code, error->minor_code,
                error->resourceid);
  } else if (logged == kErrorsLogged) {
    std::printf("X error: further errors are not logged\n");
  }
  const unsigned long window = g_window.load();
  const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (window != 0 && gone && error->resourceid == window) g_windowLost.store(true);
  return 0;
}

int OnFatalIoError(Display*) {
  // Whatever the handler does may meet the broken connection again: it runs once.
  static std::atomic<bool> entered{false};
  if (!entered.exchange(true)) {
    std::fprintf(stderr, "Error: the connection to the display was lost\n");
    if (void (*handler)() = g_handler.load()) handler();
  }
  std::fflush(stdout);
  std::fflush(stderr);
  // Xlib would exit after the handler anyway; ending here skips the destructors of objects that
  // other threads may still be using.
  std::_Exit(1);
}

}  // namespace

void SetDisplayLostHandler(void (*handler)()) {
  g_handler.store(handler);
  XSetIOErrorHandler(handler ? OnFatalIoError : nullptr);
}

void WatchWindowErrors(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  const bool x11 = window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
  g_window.store(x11 ? static_cast<unsigned long>(info.info.x11.window) : 0);
  g_windowLost.store(false);
  // Process-wide in Xlib, and harmless where no X display is in use.
  XSetErrorHandler(OnProtocolError);
}

bool TakeWindowLost() { return g_windowLost.exchange(false); }

}  // namespace platform
