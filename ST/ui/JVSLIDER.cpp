// VAK::JVSLIDER: update (drag, end-circle steps) and drawing of the vertical slider. Depends on
// JSLIDER_TRACK, JSPRITE and the engine shell's input.
#include "ST/ui/JVSLIDER.h"

#include <numbers>

#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"

namespace VAK {

JVSLIDER::JVSLIDER(const std::string& image)
    : JSPRITE(image),
      m_track(JSLIDER_TRACK::AXIS::VERTICAL, float(GetWidth()), float(GetHeight())),
      m_input(ST_GAME::Get()->GetInput()) {}

int JVSLIDER::Update(int, float) { return m_track.Update(*m_input); }

int JVSLIDER::Draw(int) {
  DrawParts();
  return 0;
}

void JVSLIDER::DrawParts() {
  for (int part = 0; part < 4; ++part) {
    m_track.ShapePart(m_quad, part);
    const VECTOR2F at = m_track.GetPartPosition(part);
    DrawTransformed(at.x, at.y, 1.0f, 1.0f, std::numbers::pi_v<float> / 2, m_pivot.x, m_pivot.y);
  }
}

}  // namespace VAK
