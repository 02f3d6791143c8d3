// JBUTTON: press detection in the scaled hit rectangle. Depends on JSPRITE, INPUT_STATE, ST_GAME.
#include "ST/ui/JBUTTON.h"

#include <cmath>

#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"

JBUTTON::JBUTTON(const std::string& name)
    : JSPRITE(name), m_input(VAK::ST_GAME::Get()->GetInput()), m_hitWidth(GetWidth()), m_hitHeight(GetHeight()) {}

JBUTTON::JBUTTON(VAKTEX texture)
    : JSPRITE(texture), m_input(VAK::ST_GAME::Get()->GetInput()), m_hitWidth(GetWidth()), m_hitHeight(GetHeight()) {}

bool JBUTTON::IsMouseOver() const {
  // Halving happens in integer division before the scale, so an odd width loses half a pixel:
  // width 51 at scale 2 gives left = x - 50 but a width of 102, leaving the rectangle one pixel
  // right of centre; int() then truncates.
  const int left = int(position.x - float(m_hitWidth / 2) * scale.x);
  const int top = int(position.y - float(m_hitHeight / 2) * scale.y);
  return m_input->MouseInRect(left, top, int(float(m_hitWidth) * scale.x), int(float(m_hitHeight) * scale.y));
}

int JBUTTON::Update(int, float) {
  if (!IsMouseOver()) return 0;
  // The left button is tested first, so a left and right press in the same update reports 1.
  if (m_input->GetLeftButton() == 1) return 1;
  if (m_input->GetRightButton() == 1) return 2;
  return 0;
}

void JBUTTON::SetSize(int w, int h) {
  SetHitSize(w, h);
  JSPRITE::SetSize(w, h);
}

void JBUTTON::SetHitSize(int w, int h) {
  m_hitWidth = w;
  m_hitHeight = h;
}

float JBUTTON::GetHitDistance(int x, int y) const {
  // Guards the division below; a zero hit height would give an infinite or NaN result.
  if (m_hitHeight == 0) return 0.0f;
  const float dx = float(x) - position.x;
  const float dy = float(y) - position.y;
  // Plain Euclidean distance over the unscaled hit height: a point 30 pixels right of a button 60
  // high gives 0.5.
  return std::sqrt(dx * dx + dy * dy) / float(m_hitHeight);
}
