// JBUTTONMAP4: the click state machine (normal, hover, pressed, disabled) with its press latch.
// Depends on JSPRITE, INPUT_STATE and ST_GAME.
#include "ST/ui/JBUTTONMAP4.h"

#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"

JBUTTONMAP4::JBUTTONMAP4(const std::string& name)
    : JSPRITE(name), m_cellSize(GetWidth() / 4, GetHeight()), m_input(VAK::ST_GAME::Get()->GetInput()) {
  JSPRITE::SetScale(0.25f, 1.0f);
  SelectFrame(0);
}

void JBUTTONMAP4::SetScale(float x, float y) { JSPRITE::SetScale(x / 4.0f, y); }

bool JBUTTONMAP4::IsMouseInside() const {
  const int left = int(position.x - float(m_cellSize.x / 2));
  const int top = int(position.y - float(m_cellSize.y / 2));
  return m_input->MouseInRect(left, top, m_cellSize.x, m_cellSize.y);
}

int JBUTTONMAP4::Update(int, float) {
  m_state = STATE_NORMAL;
  if (IsMouseInside()) {
    const int left = m_input->GetLeftButton();
    if (m_pressLatch && left == -1) return 1;
    m_state = STATE_HOVER;
    if (left == 1) {
      m_state = STATE_PRESSED;
      m_pressLatch = true;
    } else if (m_pressLatch && left != 0) {
      m_state = STATE_PRESSED;
    } else {
      m_pressLatch = false;
    }
  } else {
    // A press that leaves the button never becomes a click, even when released back over it.
    m_pressLatch = false;
  }
  if (!m_enabled) m_state = STATE_DISABLED;
  SelectFrame(m_state);
  return 0;
}

void JBUTTONMAP4::SetEnabled(bool enabled) {
  m_enabled = enabled;
  m_state = enabled ? STATE_NORMAL : STATE_DISABLED;
  SelectFrame(m_state);
}

void JBUTTONMAP4::SelectFrame(int column) {
  const float u0 = float(column) / 4.0f;
  SetUV(u0, 0.0f, u0 + 0.25f, 1.0f);
}
