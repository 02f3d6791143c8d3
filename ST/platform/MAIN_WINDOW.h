// The one top-level window. Placeholder interface: the window engineer replaces the body.
#pragma once

#include <string>

#include "ST/VECTOR2.h"

struct SDL_Window;

class MAIN_WINDOW {
 public:
  MAIN_WINDOW();
  MAIN_WINDOW(const MAIN_WINDOW&) = delete;
  MAIN_WINDOW& operator=(const MAIN_WINDOW&) = delete;
  ~MAIN_WINDOW();

  // Creates and shows the window (an OpenGL-capable SDL window). Returns 1.
  int WindowInit(const std::string& title);
  void ApplyMode(int width, int height, bool fullScreen, bool mapScreenPoints);
  void SetTitle(const std::string& title);
  void ShowCursor(bool show);

  [[nodiscard]] SDL_Window* GetHwnd() const { return m_window; }
  [[nodiscard]] int GetWidth() const { return m_width; }
  [[nodiscard]] int GetHeight() const { return m_height; }
  [[nodiscard]] bool IsFullScreen() const { return m_fullScreen; }

 private:
  SDL_Window* m_window = nullptr;
  int m_width = 1024;
  int m_height = 768;
  bool m_fullScreen = false;
};
