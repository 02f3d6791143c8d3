// The one top-level window of the program, on SDL2. Windowed: a framed window of a fixed client size,
// centred on the desktop, neither resizable nor maximisable. Full screen: a borderless, always-on-top
// window covering the desktop at its origin. Switching restyles and moves the same window, so the
// renderer's GL context (made on this window by Grafix::Init) survives every switch.
//
// Created by the engine shell (ST_GAME::LoadConfig through WindowInit); every mode change comes through
// ST_GAME::SystemReset. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ST/shell/VECTOR2.h"

struct SDL_Window;

class MAIN_WINDOW {
 public:
  // The styles last applied (GetStyle).
  static constexpr uint32_t STYLE_CAPTION = 1;       // frame and title bar
  static constexpr uint32_t STYLE_SIZABLE = 2;       // resizable frame
  static constexpr uint32_t STYLE_MINIMIZE_BOX = 4;
  static constexpr uint32_t STYLE_MAXIMIZE_BOX = 8;
  static constexpr uint32_t STYLE_POPUP = 16;        // borderless
  static constexpr uint32_t STYLE_TOPMOST = 32;      // above other windows

  // The image file, in the working directory, that becomes the window icon when present.
  static constexpr const char* ICON_FILE = "icon.png";

  MAIN_WINDOW();
  MAIN_WINDOW(const MAIN_WINDOW&) = delete;
  MAIN_WINDOW& operator=(const MAIN_WINDOW&) = delete;
  ~MAIN_WINDOW();

  // Creates and shows the window: OpenGL 3.3 core capable, double-buffered, in the current mode.
  // Failures are logged only; returns 1 in every case (GetHwnd then stays null).
  int WindowInit(const std::string& title);
  // Takes the window off the screen and frees it (a refused start leaves none behind); WindowInit
  // can make another.
  void WindowDestroy();
  // Windowed: (width, height) is the client size. Full screen: the window covers the desktop whatever
  // the size given; the size is kept for the screen scale. mapScreenPoints is kept for ScreenToLogical.
  void ApplyMode(int width, int height, bool fullScreen, bool mapScreenPoints);
  // Applies the windowed style from the four options (windowed only).
  void UpdateStyle();
  // The outer window size that gives this client size under the current style (frame sizes as the
  // window manager reports them; none known before the window is framed).
  void GetOuterSize(int clientWidth, int clientHeight, int& outerWidth, int& outerHeight) const;
  // Recomputes the screen scale and offset of the size inside the desktop (full screen only).
  void UpdateScale();
  void SetTitle(const std::string& title);
  // Forces the system cursor visible or hidden over the window.
  void ShowCursor(bool show);
  // Minimises the window (the game does so itself when it loses the focus).
  void Minimize();
  // Restores a minimised window and asks the window manager to raise it and give it the focus.
  void BringToFront();

  // Windowed style options; in full screen they change nothing.
  void SetCaption(bool on);
  void SetSizable(bool on);
  void SetMinimizeBox(bool on);
  void SetMaximizeBox(bool on);

  // A desktop point as a client point; in full screen with map screen points set, further mapped
  // through the screen scale and offset. False (and a log line) without a window.
  bool ScreenToLogical(VECTOR2I screen, VECTOR2I& out) const;
  // Same, mapping in full screen whatever map screen points says.
  [[nodiscard]] VECTOR2I ScreenToLogical(VECTOR2I screen) const;

  [[nodiscard]] SDL_Window* GetHwnd() const { return m_window; }
  [[nodiscard]] int GetWidth() const { return m_width; }
  [[nodiscard]] int GetHeight() const { return m_height; }
  [[nodiscard]] bool IsFullScreen() const { return m_fullScreen; }
  [[nodiscard]] uint32_t GetStyle() const { return m_style; }
  [[nodiscard]] float GetScreenScale() const { return m_screenScale; }
  [[nodiscard]] VECTOR2F GetScreenOffset() const { return m_screenOffset; }
  [[nodiscard]] VECTOR2I GetDesktopSize() const { return {m_desktopWidth, m_desktopHeight}; }
  // Test seam: the desktop size that placement and scale use (measured by the constructor).
  void SetDesktopSize(VECTOR2I size);

 private:
  void ApplyStyleToWindow();
  void LoadIcon();
  void SetOption(bool& option, bool on);
  bool MapScreenPoint(VECTOR2I screen, bool map, VECTOR2I& out) const;

  SDL_Window* m_window = nullptr;
  int m_width = 1024;
  int m_height = 768;
  bool m_fullScreen = false;
  int m_desktopWidth = 0;
  int m_desktopHeight = 0;
  uint32_t m_style = STYLE_CAPTION | STYLE_MINIMIZE_BOX;
  bool m_caption = true;
  bool m_sizable = false;
  bool m_minimizeBox = true;
  bool m_maximizeBox = false;
  float m_screenScale = 1.0f;
  VECTOR2F m_screenOffset;
  bool m_mapScreenPoints = false;
};
