// JBUTTONCHK: toggle on press inside the circle; two-half drawing. Depends on JSPRITE, INPUT_STATE,
// ST_GAME.
#include "ST/ui/JBUTTONCHK.h"

#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"

JBUTTONCHK::JBUTTONCHK(const std::string& name)
    : JSPRITE(name), m_radius(GetHeight() / 2), m_input(VAK::ST_GAME::Get()->GetInput()) {
  // Halving the x scale draws the double-wide image at the width of one half; the radius still
  // comes from the full, unscaled height.
  SetScale(0.5f, 1.0f);
}

int JBUTTONCHK::Update(int, float) {
  // Only a fresh press toggles, so a button held down over later frames does not flip the state
  // again.
  if (m_input->GetLeftButton() != 1) return 0;
  if (!m_input->MouseInCircle(position.x, position.y, float(m_radius))) return 0;
  m_checked = !m_checked;
  return 1;
}

int JBUTTONCHK::Draw(int) {
  if (m_alwaysDrawUnchecked || !m_checked) {
    // The left half of the texture is the unchecked image; the checked half is drawn second, so it
    // covers this one when both are drawn.
    SetUV(0.0f, 0.0f, 0.5f, 1.0f);
    DrawTransformed(position.x, position.y, scale.x, scale.y, angle, m_pivot.x, m_pivot.y);
  }
  if (m_checked) {
    SetUV(0.5f, 0.0f, 1.0f, 1.0f);
    DrawTransformed(position.x, position.y, scale.x, scale.y, angle, m_pivot.x, m_pivot.y);
  }
  return 0;
}
