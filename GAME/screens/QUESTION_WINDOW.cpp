/*
 * Builds the question window from its picture, text key and two buttons, then places them with
 * Layout around the shell's screen centre. The owner polls Update each frame, which reports the
 * first answer given by a button or key. Draw paints back to front: dimming plane, window,
 * picture, text, then the buttons.
 */
#include "GAME/screens/QUESTION_WINDOW.h"

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

QUESTION_WINDOW::QUESTION_WINDOW(const std::string& pictureImage, std::string textKey)
    : JSPRITE(GAME_RESOURCES::window_mini),
      m_picture(std::make_unique<JSPRITE>(pictureImage)),
      m_ok(std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button)),
      m_cancel(std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::cancel_button)),
      m_textKey(std::move(textKey)) {
  // The members are initialised in declaration order before this body runs, so Layout only places
  // widgets that exist. It reads the screen centre once, so a changed screen needs another Layout
  // call.
  Layout();
}

QUESTION_WINDOW::~QUESTION_WINDOW() = default;

void QUESTION_WINDOW::Layout() {
  const VECTOR2I c = VAK::ST_GAME::Get()->GetCenter();
  SetPosition(c.x, c.y);
  const float w = float(GetWidth());
  const float h = float(GetHeight());
  // The picture's centre sits in the middle of the window's left half: a centre x of 640 and a
  // width of 400 give 540.
  m_picture->SetPosition(int(float(c.x) - w / 4.0f), c.y);
  // A button image holds four frames side by side: an eighth of it is half a button, so the two meet on
  // the centre line.
  const int buttonY = int(float(c.y) + h / 2.0f - float(m_ok->GetHeight()) * 0.25f);
  m_ok->SetPosition(int(float(c.x) - float(m_ok->GetWidth()) / 8.0f), buttonY);
  m_cancel->SetPosition(int(float(c.x) + float(m_cancel->GetWidth()) / 8.0f),
                        int(float(c.y) + h / 2.0f - float(m_cancel->GetHeight()) * 0.25f));
}

int QUESTION_WINDOW::Update(int, float) {
  const INPUT_STATE* input = VAK::ST_GAME::Get()->GetInput();
  // OK is tested first, so when both answers arrive in one frame yes wins and Cancel is not
  // polled.
  if (m_ok->Update(0, 0.0f) == 1 || input->GetKey(INPUT_STATE::KEY_ENTER) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kYes;
  }
  if (m_cancel->Update(0, 0.0f) == 1 || input->GetKey(INPUT_STATE::KEY_ESCAPE) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kNo;
  }
  return 0;
}

int QUESTION_WINDOW::Draw(int) {
  if (blackSplain) blackSplain->Draw(0);
  JSPRITE::Draw(0);
  m_picture->Draw(0);
  if (big_font) {
    big_font->SetColor(GAME_CONFIG::font_main_color);
    big_font->SetAlignment(JSPRITE::ANCHOR_LEFT);
    // Positions are centres, so the text starts at the picture's right edge, level with the
    // window's centre.
    big_font->PrintText(int(m_picture->position.x + float(m_picture->GetWidth()) / 2.0f), int(position.y),
                        GAME_STRINGS::Format(m_textKey));
  }
  m_ok->Draw(0);
  m_cancel->Draw(0);
  return 1;
}

}  // namespace GAME
