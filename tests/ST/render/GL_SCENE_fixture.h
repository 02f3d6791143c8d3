// Opens a real window with the renderer's GL back end at a fixed back-buffer size and keeps each
// presented frame for pixel readback. Shared by the tests that look at what reaches the screen.
#pragma once

#include <string>

#include "ST/render/Grafix.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/platform/MAIN_WINDOW.h"

namespace testutil {

// False when the renderer could not start on the window.
[[nodiscard]] inline bool OpenCapturedWindow(MAIN_WINDOW& window, Grafix& g, const std::string& title, int width,
                                             int height) {
  (void)window.WindowInit(title);
  if (g.Init(window) != 0) return false;
  g.ChangeVideoMode(width, height, false);
  window.ApplyMode(width, height, false, true);
  g.GetBackend()->SetCapture(true);
  return true;
}

}  // namespace testutil
