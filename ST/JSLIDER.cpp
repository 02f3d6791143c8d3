// VAK::JSLIDER: update (drag, end-circle steps) and drawing of the horizontal slider. Depends on
// JSLIDER_TRACK, JSPRITE and the engine shell's input.
#include "ST/JSLIDER.h"

#include <cstdio>

#include "ST/INPUT_STATE.h"
#include "ST/ST_GAME.h"

namespace VAK {

JSLIDER::JSLIDER(const std::string& image)
    : JSPRITE(image),
      m_track(JSLIDER_TRACK::AXIS::HORIZONTAL, float(GetWidth()), float(GetHeight())),
      m_input(ST_GAME::Get()->GetInput()) {
  std::printf("sliderX = %g\n", double(m_track.GetKnobX()));
}

JSLIDER::~JSLIDER() { std::puts("jslider delete"); }

int JSLIDER::Update(int, float) {
  const int dragged = m_track.Drag(*m_input);
  if (dragged >= 0) return dragged;
  if (m_track.PressedOnStart(*m_input)) return m_track.StepDown(true);
  if (m_track.PressedOnEnd(*m_input)) return m_track.StepUp(true);
  return 0;
}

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
