// VAK::JANIMATION: a sprite that steps through the cells of a sprite sheet, a grid of equal cells
// read row by row, at a number of frames per second. The quad is one cell, anchored at its centre.
// Depends on JSPRITE and the engine shell's frame step. Main thread only (drawing, updates).
#pragma once

#include <string>

#include "ST/render/JSPRITE.h"

namespace VAK {

class JANIMATION : public JSPRITE {
 public:
  // Shows frame 1. Rows and columns below 1 count as 1. An animation of no frames stands still on
  // the first cell.
  JANIMATION(const std::string& image, int rows, int columns, int frameCount, float framesPerSecond);

  // While playing, adds frames per second x the shell's frame step; once that passes one frame, shows
  // the next (after the last comes the first). Returns 0.
  int Update(int, float) override;

  // Shows frame n (1-based, taken modulo the frame count, a multiple of it meaning the last frame);
  // n <= 0 is ignored, and so is every n when there are no frames.
  void SetFrame(int n);
  [[nodiscard]] int GetFrame() const { return m_frame; }
  [[nodiscard]] int GetFrameCount() const { return m_frameCount; }

  void Play() { m_playing = true; }
  void Stop() { m_playing = false; }
  [[nodiscard]] bool IsPlaying() const { return m_playing; }

 private:
  // Texture coordinates of cell index (0-based, row by row).
  void ShowCell(int index);

  int m_rows = 1;
  int m_columns = 1;
  int m_frameCount = 0;
  float m_framesPerSecond = 0.0f;
  float m_accumulator = 0.0f;
  int m_frame = 1;
  bool m_playing = true;
};

}  // namespace VAK
