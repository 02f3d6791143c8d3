#include "ST/platform/MAIN_WINDOW.h"

#include <SDL.h>

MAIN_WINDOW::MAIN_WINDOW() = default;

MAIN_WINDOW::~MAIN_WINDOW() {
  if (m_window) SDL_DestroyWindow(m_window);
}

int MAIN_WINDOW::WindowInit(const std::string& title) {
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_width, m_height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  return 1;
}

void MAIN_WINDOW::ApplyMode(int width, int height, bool fullScreen, bool) {
  m_width = width;
  m_height = height;
  m_fullScreen = fullScreen;
  if (m_window) SDL_SetWindowSize(m_window, width, height);
}

void MAIN_WINDOW::SetTitle(const std::string& title) {
  if (m_window) SDL_SetWindowTitle(m_window, title.c_str());
}

void MAIN_WINDOW::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
