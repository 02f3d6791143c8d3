/*
 * Creates the single SDL window and switches it between a centred framed client area and a
 * borderless desktop-covering full screen. WindowInit sets the GL attributes before the window
 * exists, creates it hidden, then lets ApplyMode style, size, place and show it. ApplyMode stores
 * the mode, restyles (UpdateStyle for windowed, popup plus topmost for full screen), and ends with
 * UpdateScale. UpdateScale keeps a letterbox scale and offset that MapScreenPoint uses to turn
 * desktop points into logical ones. The desktop size is measured once by the constructor and
 * reused for every placement.
 */
#include "ST/platform/MAIN_WINDOW.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "ST/render/IMAGE_DECODE.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/System.h"

namespace {

// Top-left corner of the primary display in desktop coordinates.
SDL_Point DesktopOrigin() {
  SDL_Rect bounds{};
  // If the display bounds cannot be read, placement falls back to the desktop origin (0, 0).
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {0, 0};
  return {bounds.x, bounds.y};
}

}  // namespace

MAIN_WINDOW::MAIN_WINDOW() {
  // Measured only here; later display changes are not seen unless SetDesktopSize replaces these
  // values.
  const VECTOR2I desktop = platform::DesktopSize();
  m_desktopWidth = desktop.x;
  m_desktopHeight = desktop.y;
}

MAIN_WINDOW::~MAIN_WINDOW() { WindowDestroy(); }

void MAIN_WINDOW::WindowDestroy() {
  if (m_window) SDL_DestroyWindow(m_window);
  m_window = nullptr;
}

void MAIN_WINDOW::SetDesktopSize(VECTOR2I size) {
  m_desktopWidth = size.x;
  m_desktopHeight = size.y;
}

int MAIN_WINDOW::WindowInit(const std::string& title) {
  std::printf("===========================\nWindowInit\n");
  // A repeated call only retitles the existing window; the mode is not reapplied.
  if (m_window) {
    SetTitle(title);
    return 1;
  }
  // Still returns 1, leaving no window, so callers must check GetHwnd.
  if (!platform::InitVideo()) {
    std::printf("Не удалось зарегистрировать класс окна\n");
    return 1;
  }
  // The renderer makes an OpenGL 3.3 core context on this window; on X11 the attributes choose the
  // window's visual, so they must be set before the window exists.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Nothing is depth- or stencil-tested (sprites are drawn in order), and a software driver would
  // otherwise keep a window-sized depth buffer that is never read: 4 to 8 MiB at 1920 x 1080.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  // No window exists yet, so this only computes m_style; ApplyStyleToWindow returns early and the
  // style reaches the window in ApplyMode.
  UpdateStyle();
  const SDL_Point origin = DesktopOrigin();
  // Sizes are clamped to at least 1, and the window stays hidden until ApplyMode has styled and
  // placed it.
  m_window = SDL_CreateWindow(title.c_str(), origin.x, origin.y, std::max(1, m_width), std::max(1, m_height),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!m_window) {
    std::printf(" Window create error \n");
    std::printf("%s\n", SDL_GetError());
    return 1;
  }
  std::printf("Window created\n===========================\n");
  LoadIcon();
  // Typed text (layout and input-method aware) arrives as text events only while text input is on.
  SDL_StartTextInput();
  ApplyMode(m_width, m_height, m_fullScreen, m_mapScreenPoints);
  SDL_ShowWindow(m_window);
  return 1;
}

void MAIN_WINDOW::LoadIcon() {
  std::vector<uint8_t> bytes;
  std::optional<DECODED_IMAGE> icon;
  // A missing file and an undecodable one both end in the same log line.
  if (SYS_UTILS::ReadFileBytes(ICON_FILE, bytes)) icon = IMAGE_DECODE::Decode(bytes.data(), bytes.size());
  if (!icon) {
    // The window still works without it; the line lets a data check see that it was not shipped.
    std::printf("Icon not load %s\n", ICON_FILE);
    return;
  }
  // Each pixel reads as one 0xAARRGGBB value.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface) {
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
  }
}

void MAIN_WINDOW::UpdateStyle() {
  // In full screen the popup and topmost style set by ApplyMode stays until the window returns to
  // windowed.
  if (m_fullScreen) return;
  if (m_caption) {
    m_style = STYLE_CAPTION;
    if (m_minimizeBox) m_style |= STYLE_MINIMIZE_BOX;
    if (m_maximizeBox) m_style |= STYLE_MAXIMIZE_BOX;
    if (m_sizable) m_style |= STYLE_SIZABLE;
  } else {
    // These bits do not reach the window: ApplyStyleToWindow reads only caption, sizable and
    // topmost, so this gives a borderless, fixed-size, non-topmost window.
    m_style = STYLE_MINIMIZE_BOX | STYLE_MAXIMIZE_BOX;
  }
  ApplyStyleToWindow();
}

// SDL has no separate minimise and maximise boxes: a fixed-size window shows no maximise box, and
// every framed window can be minimised.
void MAIN_WINDOW::ApplyStyleToWindow() {
  if (!m_window) return;
  SDL_SetWindowBordered(m_window, (m_style & STYLE_CAPTION) ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowResizable(m_window, (m_style & STYLE_SIZABLE) ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowAlwaysOnTop(m_window, (m_style & STYLE_TOPMOST) ? SDL_TRUE : SDL_FALSE);
}

void MAIN_WINDOW::GetOuterSize(int clientWidth, int clientHeight, int& outerWidth, int& outerHeight) const {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // Borders count only for a captioned window; if SDL cannot report them they are taken as zero,
  // so the outer size equals the client size.
  if (m_window && (m_style & STYLE_CAPTION) && SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) != 0) {
    top = left = bottom = right = 0;
  }
  outerWidth = clientWidth + left + right;
  outerHeight = clientHeight + top + bottom;
}

void MAIN_WINDOW::ApplyMode(int width, int height, bool fullScreen, bool mapScreenPoints) {
  m_width = width;
  m_height = height;
  m_fullScreen = fullScreen;
  m_mapScreenPoints = mapScreenPoints;
  const SDL_Point origin = DesktopOrigin();
  if (fullScreen) {
    // Replaces the style outright, dropping the caption bit so the window becomes borderless.
    m_style = STYLE_POPUP | STYLE_TOPMOST;
    if (m_window) {
      ApplyStyleToWindow();
      // The given width and height are not used for the window here; they only feed UpdateScale.
      SDL_SetWindowSize(m_window, std::max(1, m_desktopWidth), std::max(1, m_desktopHeight));
      SDL_SetWindowPosition(m_window, origin.x, origin.y);
      SDL_ShowWindow(m_window);
    }
  } else {
    UpdateStyle();
    if (m_window) {
      int outerWidth = 0;
      int outerHeight = 0;
      GetOuterSize(width, height, outerWidth, outerHeight);
      int top = 0;
      int left = 0;
      if (m_style & STYLE_CAPTION) SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr);
      // SDL places the client area; the frame is what gets centred.
      const int x = origin.x + m_desktopWidth / 2 - outerWidth / 2 + left;
      const int y = origin.y + m_desktopHeight / 2 - outerHeight / 2 + top;
      SDL_SetWindowSize(m_window, std::max(1, width), std::max(1, height));
      SDL_SetWindowPosition(m_window, x, y);
      SDL_ShowWindow(m_window);
    }
  }
  UpdateScale();
}

void MAIN_WINDOW::UpdateScale() {
  // Windowed mode leaves the last scale and offset unchanged; MapScreenPoint applies them only in
  // full screen.
  if (!m_fullScreen) return;
  // A size equal to the desktop or not positive maps one to one, which also avoids dividing by
  // zero.
  if ((m_width == m_desktopWidth && m_height == m_desktopHeight) || m_width <= 0 || m_height <= 0) {
    m_screenScale = 1.0f;
    m_screenOffset = VECTOR2F(0.0f, 0.0f);
    return;
  }
  const float desktopW = static_cast<float>(m_desktopWidth);
  const float desktopH = static_cast<float>(m_desktopHeight);
  // Example: desktop 1920 x 1080, size 1024 x 768: min(1.875, 1.40625) = 1.40625, scaled width
  // 1440, offset (240, 0).
  m_screenScale = std::min(desktopW / static_cast<float>(m_width), desktopH / static_cast<float>(m_height));
  m_screenOffset = VECTOR2F((desktopW - static_cast<float>(m_width) * m_screenScale) / 2.0f,
                            (desktopH - static_cast<float>(m_height) * m_screenScale) / 2.0f);
}

void MAIN_WINDOW::SetTitle(const std::string& title) {
  if (m_window) SDL_SetWindowTitle(m_window, title.c_str());
}

void MAIN_WINDOW::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void MAIN_WINDOW::Minimize() {
  if (m_window) SDL_MinimizeWindow(m_window);
}

void MAIN_WINDOW::BringToFront() {
  if (!m_window) return;
  if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(m_window);
  SDL_RaiseWindow(m_window);
}

void MAIN_WINDOW::SetOption(bool& option, bool on) {
  // In full screen the option is not stored at all, so the change is lost rather than deferred.
  if (m_fullScreen) return;
  option = on;
  UpdateStyle();
  // Reapplying the mode re-centres the window, since changing the caption changes the frame size.
  ApplyMode(m_width, m_height, m_fullScreen, m_mapScreenPoints);
}

void MAIN_WINDOW::SetCaption(bool on) { SetOption(m_caption, on); }
void MAIN_WINDOW::SetSizable(bool on) { SetOption(m_sizable, on); }
void MAIN_WINDOW::SetMinimizeBox(bool on) { SetOption(m_minimizeBox, on); }
void MAIN_WINDOW::SetMaximizeBox(bool on) { SetOption(m_maximizeBox, on); }

bool MAIN_WINDOW::MapScreenPoint(VECTOR2I screen, bool map, VECTOR2I& out) const {
  if (!m_window) {
    std::printf("ERROR ScreenToClient\n");
    return false;
  }
  int wx = 0;
  int wy = 0;
  SDL_GetWindowPosition(m_window, &wx, &wy);
  // Subtracting the window position gives client coordinates.
  out = {screen.x - wx, screen.y - wy};
  if (m_fullScreen && map && m_screenScale > 0.0f) {
    // Example with the 1.40625 scale and offset (240, 0): client (1000, 540) becomes (540, 384);
    // the int cast truncates toward zero.
    out = {static_cast<int>((static_cast<float>(out.x) - m_screenOffset.x) / m_screenScale),
           static_cast<int>((static_cast<float>(out.y) - m_screenOffset.y) / m_screenScale)};
  }
  return true;
}

bool MAIN_WINDOW::ScreenToLogical(VECTOR2I screen, VECTOR2I& out) const {
  return MapScreenPoint(screen, m_mapScreenPoints, out);
}

VECTOR2I MAIN_WINDOW::ScreenToLogical(VECTOR2I screen) const {
  VECTOR2I out;
  (void)MapScreenPoint(screen, true, out);
  return out;
}
