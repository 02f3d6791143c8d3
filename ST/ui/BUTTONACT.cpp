// BUTTONACT: callbacks, hover sound and hint box on top of the image button's click state.
// Depends on JBUTTONMAP4, BITMAP_FONT, SOUND_SAMPLE, Grafix and ST_GAME (frame time).
#include "ST/ui/BUTTONACT.h"

#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"

BUTTONACT::BUTTONACT(const std::string& name, Action action) : JBUTTONMAP4(name), m_action(std::move(action)) {}

BUTTONACT::BUTTONACT(const std::string& name, DataAction action, void* userData)
    : JBUTTONMAP4(name), m_dataAction(std::move(action)), m_userData(userData) {}

BUTTONACT::BUTTONACT(const std::string& name, DataAction action, intptr_t extra)
    : JBUTTONMAP4(name), m_extra(extra), m_dataAction(std::move(action)), m_userData(this) {}

void BUTTONACT::UpdateHint() {
  if (m_hintText.empty() || !m_hintFont) return;
  // The state is the one the previous update left.
  if (m_state != STATE_HOVER) {
    m_hintShowing = false;
    return;
  }
  m_hintTimer += VAK::ST_GAME::Get()->GetFrameTime();
  if (m_hintTimer > 0.0f) {
    m_hintShowing = true;
    m_hintTimer = 0.0f;
  }
}

int BUTTONACT::Update(int, float) {
  UpdateHint();
  const int clicked = JBUTTONMAP4::Update(0, 0.0f);
  if (m_state != STATE_HOVER) {
    m_hoverSoundPlayed = false;
  } else if (!m_hoverSoundPlayed) {
    if (m_hoverSound) m_hoverSound->Play(0);
    m_hoverSoundPlayed = true;
  }
  if (clicked == 0) return 0;
  if (m_action) m_action();
  if (m_dataAction) m_dataAction(m_userData);
  return 1;
}

int BUTTONACT::Draw(int) {
  JSPRITE::Draw(0);
  return 0;
}

void BUTTONACT::DrawHint() {
  if (!m_hintShowing || !m_hintFont) return;
  const float x = position.x;
  const float top = position.y - scale.y * float(m_cellSize.y) / 2.0f;
  const int w2 = m_hintFont->GetTextWidth(m_hintText) / 2;
  const float size = float(m_hintFont->GetLineHeight());
  const float left = float(int(x - float(w2)) - 5);
  const float boxTop = float(int(top - size * 1.4f / 2.0f));
  const float right = float(int(x + float(w2) + 8.0f) + 5);
  const float bottom = float(int(top + size * 1.8f / 2.0f));
  m_renderer->DrawRect(left, boxTop, right, bottom, m_hintBorderColor, m_hintBackColor);
  m_hintFont->SetAlignment(0);
  // Hint texts come from the string table and carry no numbers: never a format.
  m_hintFont->PrintText(int(x), int(top), m_hintText);
}
