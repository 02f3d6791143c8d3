/*
 * Headless renderer bodies: Init succeeds without a window, video mode and logical sizes are only
 * recorded, and a single 1024x768 mode is listed.
 */
#include "ST/Grafix.h"

int Grafix::Init(MAIN_WINDOW&) { return 0; }

void Grafix::ChangeVideoMode(int width, int height, bool) {
  m_backWidth = width;
  m_backHeight = height;
}

void Grafix::SetLogicalSize(int width, int height) {
  m_logicalWidth = width;
  m_logicalHeight = height;
}

void Grafix::GetDisplayModes(std::vector<VECTOR2I>& modes) {
  modes.clear();
  modes.push_back({1024, 768});
}
