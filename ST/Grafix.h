// The renderer. Placeholder interface: the renderer engineer replaces the body. Without Init (no
// window) it runs headless: frames begin and end, nothing is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "ST/VECTOR2.h"

class MAIN_WINDOW;

class Grafix {
 public:
  Grafix() = default;
  Grafix(const Grafix&) = delete;
  Grafix& operator=(const Grafix&) = delete;

  [[nodiscard]] int Init(MAIN_WINDOW& window);
  void SetMultisample(int) {}
  void ChangeVideoMode(int width, int height, bool fullScreen);
  void SetLogicalSize(int width, int height);
  [[nodiscard]] int BeginFrame() { return 0; }
  int EndFramePass() { return 0; }
  int PresentPass() { return 0; }
  int Present() { return 0; }
  void SetBlend(int) {}
  void SetClearColor(uint32_t argb) { m_clearColor = argb; }
  [[nodiscard]] int GetWidth() const { return m_logicalWidth > 0 ? m_logicalWidth : m_backWidth; }
  [[nodiscard]] int GetHeight() const { return m_logicalHeight > 0 ? m_logicalHeight : m_backHeight; }
  void GetDisplayModes(std::vector<VECTOR2I>& modes);
  [[nodiscard]] int GetLastImageWidth() const { return 0; }
  [[nodiscard]] int GetLastImageHeight() const { return 0; }

 private:
  uint32_t m_clearColor = 0;
  int m_logicalWidth = 0;
  int m_logicalHeight = 0;
  int m_backWidth = 1024;
  int m_backHeight = 768;
};
