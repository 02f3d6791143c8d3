/*
 * Shows the dialog after a screen-mode change. It counts down from the configured time, shows the
 * seconds left, and offers an OK and a Cancel button. Update returns kKeep when OK is clicked,
 * kRevert when Cancel is clicked or the time runs out, and 0 while waiting. Layout centres the
 * window and hangs both buttons on its lower edge, and the constructor calls it once the buttons
 * exist.
 */
#include "GAME/screens/APPLY_RESOLUTION.h"

#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

APPLY_RESOLUTION::APPLY_RESOLUTION()
    : JSPRITE(GAME_RESOURCES::window_mini), m_secondsLeft(GAME_CONFIG::time_for_reset_video_mode) {
  m_ok = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  m_cancel = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::cancel_button);
  Layout();
}

APPLY_RESOLUTION::~APPLY_RESOLUTION() = default;

void APPLY_RESOLUTION::Layout() {
  const VECTOR2I c = ScreenCentre();
  SetPosition(c.x, c.y);
  const float h = static_cast<float>(GetQuadHeight());
  const float cx = static_cast<float>(c.x);
  const float cy = static_cast<float>(c.y);
  // The buttons sit an eighth of their width to either side of the centre line. Each overlaps the
  // window's bottom edge by a quarter of its height.
  m_ok->SetPosition(static_cast<int>(cx - static_cast<float>(m_ok->GetQuadWidth()) / 8.0f),
                    static_cast<int>(cy + h / 2.0f - static_cast<float>(m_ok->GetQuadHeight()) * 0.25f));
  m_cancel->SetPosition(static_cast<int>(cx + static_cast<float>(m_cancel->GetQuadWidth()) / 8.0f),
                        static_cast<int>(cy + h / 2.0f - static_cast<float>(m_cancel->GetQuadHeight()) * 0.25f));
}

int APPLY_RESOLUTION::Update(int, float) {
  m_secondsLeft -= VAK::ST_GAME::Get()->GetFrameTime();
  // The timeout is checked first, so a click in the frame the time runs out still reverts. Both
  // buttons are updated only while time remains.
  if (m_secondsLeft <= 0.0f) return kRevert;
  if (m_ok->Update(0, 0.0f) != 0) return kKeep;
  if (m_cancel->Update(0, 0.0f) != 0) return kRevert;
  return 0;
}

int APPLY_RESOLUTION::Draw(int) {
  JSPRITE::Draw(0);
  PrintAt(font, ANCHOR_CENTER, position.x, position.y, GAME_STRINGS::dialog_apply_resolution);
  // The countdown line is printed only when a font exists, a line and a fifth below the message.
  if (font) {
    font->Print(static_cast<int>(position.x),
                static_cast<int>(position.y + 1.2f * static_cast<float>(font->GetLineHeight())), "%i",
                GetShownSeconds());
  }
  m_ok->Draw(0);
  m_cancel->Draw(0);
  return 0;
}

}  // namespace GAME
