// Losing the display under a running game. On X11, Xlib reports a broken connection (the server
// closed or crashed) through its fatal I/O error handler, whose default prints a line and exits at
// once; this one lets the game keep what is in play first. SDL loads the same libX11 that the program
// links, so the handler set here is the one Xlib calls. Kept apart because Xlib's header defines
// macros (None, Bool, Status) that the rest of the platform code should not see.
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "ST/platform/System.h"

namespace platform {

namespace {

std::atomic<void (*)()> g_handler{nullptr};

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

}  // namespace platform
