/*
 * Shows a write-failure message. The constructor builds OK, plus Cancel for a question, and lays
 * them out. Each frame, Update polls the buttons for a result code, and Draw paints the dimmer,
 * the window, the buttons and the text.
 */
#include "GAME/screens/PUZZLE_MESSAGE_WRITE.h"

#include "GAME/screens/TEXT_BLOCK.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/ST_GAME.h"
#include "ST/ui/BUTTONACT.h"

namespace GAME {

PUZZLE_MESSAGE_WRITE::PUZZLE_MESSAGE_WRITE(std::string textKey, bool question)
    : JSPRITE(GAME_RESOURCES::window_mini),
      m_textKey(std::move(textKey)),
      m_ok(std::make_unique<BUTTONACT>(GAME_RESOURCES::ok_button, BUTTONACT::Action{})) {
  // A null Cancel marks a notice, and Layout, Update and Draw all test for it.
  if (question) m_cancel = std::make_unique<BUTTONACT>(GAME_RESOURCES::cancel_button, BUTTONACT::Action{});
  Layout();
}

PUZZLE_MESSAGE_WRITE::~PUZZLE_MESSAGE_WRITE() = default;

void PUZZLE_MESSAGE_WRITE::Layout() {
  const VECTOR2I c = VAK::ST_GAME::Get()->GetCenter();
  SetPosition(c.x, c.y);
  const int buttonY = int(float(c.y) + float(GetHeight()) * GAME_CONFIG::button_sokand_cancel_identy);
  if (!m_cancel) {
    m_ok->SetPosition(c.x, buttonY);
    return;
  }
  // Each button sits an eighth of its own width off centre, so a 160-wide OK goes 20 px left.
  m_ok->SetPosition(int(float(c.x) - float(m_ok->GetWidth()) / 8.0f), buttonY);
  m_cancel->SetPosition(int(float(c.x) + float(m_cancel->GetWidth()) / 8.0f), buttonY);
}

int PUZZLE_MESSAGE_WRITE::Update(int, float) {
  // Cancel is polled first, so a press on it returns before OK is polled that frame.
  if (m_cancel && m_cancel->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kCancel;
  }
  if (m_ok->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kOk;
  }
  return 0;
}

int PUZZLE_MESSAGE_WRITE::Draw(int) {
  if (blackSplain) blackSplain->Draw(0);
  JSPRITE::Draw(0);
  m_ok->Draw(0);
  if (m_cancel) m_cancel->Draw(0);
  if (font) {
    const std::string text = GAME_STRINGS::Format(m_textKey);
    // Raises the text by half its extra lines: 3 lines of height 20 start 20 px above the window
    // centre.
    const int lift = (LineCount(text) - 1) * font->GetLineHeight() / 2;
    PrintLinesCentred(*font, int(position.x), int(position.y) - lift, text);
  }
  return 1;
}

}  // namespace GAME
