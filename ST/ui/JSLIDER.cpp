// VAK::JSLIDER: update (drag, end-circle steps) and drawing of the horizontal slider. Depends on
// JSLIDER_TRACK, JSPRITE and the engine shell's input.
#include "ST/ui/JSLIDER.h"

#include <cstdio>

#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"

namespace VAK {

JSLIDER::JSLIDER(const std::string& image)
    : JSPRITE(image),
      m_track(JSLIDER_TRACK::AXIS::HORIZONTAL, float(GetWidth()), float(GetHeight())),
      m_input(ST_GAME::Get()->GetInput()) {
  std::printf("sliderX = %g\n", double(m_track.GetKnobX()));
}

JSLIDER::~JSLIDER() { std::puts("jslider delete"); }

int JSLIDER::Update(int, float) { return m_track.Update(*m_input); }

int JSLIDER::Draw(int) {
  DrawParts();
  return 0;
}

void JSLIDER::DrawParts() {
  for (int part = 0; part < 4; ++part) {
    m_track.ShapePart(m_quad, part);
    const VECTOR2F at = m_track.GetPartPosition(part);
    position = at;
    JSPRITE::Draw(0);
  }
}

}  // namespace VAK
