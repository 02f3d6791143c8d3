// VAK::JANIMATION: cell geometry and frame stepping. Depends on JSPRITE and the engine shell.
#include "ST/render/JANIMATION.h"

#include <algorithm>

#include "ST/shell/ST_GAME.h"

namespace VAK {

// Clamped rows and columns make these divisions safe: 4 columns and 2 rows of a 256 x 128 sheet
// give a 64 x 64 quad. SetAnchor reads that size, so it must follow SetSize.
JANIMATION::JANIMATION(const std::string& image, int rows, int columns, int frameCount, float framesPerSecond)
    : JSPRITE(image),
      m_rows(std::max(rows, 1)),
      m_columns(std::max(columns, 1)),
      m_frameCount(std::max(frameCount, 0)),
      m_framesPerSecond(framesPerSecond) {
  SetSize(GetWidth() / m_columns, GetHeight() / m_rows);
  SetAnchor(ANCHOR_CENTER);
  ShowCell(0);
}

int JANIMATION::Update(int, float) {
  if (!m_playing || m_frameCount == 0) return 0;
  m_accumulator += m_framesPerSecond * ST_GAME::Get()->GetFrameTime();
  // Resetting to 0 drops the remainder, so a call advances at most one frame, even at 10 frames a
  // second and a 0.25 step.
  if (m_accumulator > 1.0f) {
    SetFrame(m_frame + 1);
    m_accumulator = 0.0f;
  }
  return 0;
}

void JANIMATION::SetFrame(int n) {
  if (n <= 0 || m_frameCount == 0) return;
  // With 8 frames, n = 9 shows frame 1 and n = 16 shows frame 8 (cell 7).
  int frame = n % m_frameCount;
  if (frame == 0) frame = m_frameCount;
  m_frame = frame;
  ShowCell(frame - 1);
}

void JANIMATION::ShowCell(int index) {
  const int row = index / m_columns;
  const int column = index % m_columns;
  const float cw = 1.0f / float(m_columns);
  const float ch = 1.0f / float(m_rows);
  SetUV(float(column) * cw, float(row) * ch, float(column + 1) * cw, float(row + 1) * ch);
}

}  // namespace VAK
