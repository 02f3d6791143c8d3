/*
 * Shows a small centred window with a multi-line message and two buttons that have empty actions.
 * Their only effect is the value Update returns: kLeave for the cancel-image button and kPlayOn
 * for the OK-image button, each after the click sound.
 */
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"

#include "GAME/screens/TEXT_BLOCK.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

PUZZLE_MESSAGE_RESOLUTION::PUZZLE_MESSAGE_RESOLUTION()
    : JSPRITE(GAME_RESOURCES::window_mini),
      m_playOn(std::make_unique<BUTTONACT>(GAME_RESOURCES::ok_button, BUTTONACT::Action{})),
      m_leave(std::make_unique<BUTTONACT>(GAME_RESOURCES::cancel_button, BUTTONACT::Action{})) {
  Layout();
}

PUZZLE_MESSAGE_RESOLUTION::~PUZZLE_MESSAGE_RESOLUTION() = default;

void PUZZLE_MESSAGE_RESOLUTION::Layout() {
  const VECTOR2I c = VAK::ST_GAME::Get()->GetCenter();
  SetPosition(c.x, c.y);
  // Both buttons share one row, each an eighth of its width to one side of the centre.
  const int buttonY = int(float(c.y) + float(GetHeight()) * GAME_CONFIG::button_sokand_cancel_identy);
  m_playOn->SetPosition(int(float(c.x) - float(m_playOn->GetWidth()) / 8.0f), buttonY);
  m_leave->SetPosition(int(float(c.x) + float(m_leave->GetWidth()) / 8.0f), buttonY);
}

int PUZZLE_MESSAGE_RESOLUTION::Update(int, float) {
  // Leave is checked first; when it reports a click, the play-on button is not updated in that
  // frame.
  if (m_leave->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kLeave;
  }
  if (m_playOn->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kPlayOn;
  }
  return 0;
}

int PUZZLE_MESSAGE_RESOLUTION::Draw(int) {
  JSPRITE::Draw(0);
  m_playOn->Draw(0);
  m_leave->Draw(0);
  if (font) {
    // The lines stand centred, as one block centred on the window.
    const std::string text = GAME_STRINGS::Format("other_resolution");
    const int lift = (LineCount(text) - 1) * font->GetLineHeight() / 2;
    PrintLinesCentred(*font, int(position.x), int(position.y) - lift, text);
  }
  return 0;
}

}  // namespace GAME
