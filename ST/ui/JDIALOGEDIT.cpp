// VAK::JDIALOGEDIT: layout, OK/Enter and Cancel/Escape, and drawing of the name dialog. Depends on
// JSPRITE, JBUTTONMAP4, JTEXTBOX, BITMAP_FONT, SOUND_SAMPLE and the engine shell.
#include "ST/ui/JDIALOGEDIT.h"

#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"

namespace VAK {

JDIALOGEDIT::JDIALOGEDIT(const std::string& boxImage, BITMAP_FONT* font, const JDIALOGEDIT_LOOK& look)
    : JSPRITE(look.window),
      m_look(look),
      m_font(font),
      m_ok(std::make_unique<JBUTTONMAP4>(look.okButton)),
      m_cancel(std::make_unique<JBUTTONMAP4>(look.cancelButton)),
      m_box(std::make_unique<JTEXTBOX>(boxImage, font)),
      m_input(ST_GAME::Get()->GetInput()) {
  // Set before any positioning because Layout centres the box using its width.
  m_box->SetWidth(BOX_WIDTH);
  const VECTOR2I centre = ST_GAME::Get()->GetCenter();
  SetPosition(centre.x, centre.y);
}

JDIALOGEDIT::~JDIALOGEDIT() = default;

// OK's centre sits half a cell left of the window centre and Cancel's half a cell right, both 20
// above the bottom edge: a window at (400, 300), 200 high, with 80-wide cells puts OK at (360,
// 380) and Cancel at (440, 380).
void JDIALOGEDIT::Layout() {
  const float x = position.x;
  const float y = position.y;
  const float h = float(GetHeight());
  const float bottom = y + h / 2 - 20;
  m_ok->JSPRITE::SetPosition(int(x - float(m_ok->GetCellWidth()) / 2), int(bottom));
  m_cancel->JSPRITE::SetPosition(int(x + float(m_cancel->GetCellWidth()) / 2), int(bottom));
  m_box->SetPosition(x - m_box->GetWidth() / 2, y - m_box->GetHeight() / 2 + 50);
}

void JDIALOGEDIT::SetPosition(int x, int y) {
  JSPRITE::SetPosition(x, y);
  Layout();
}

int JDIALOGEDIT::Update(int, float) {
  m_box->Update(0, 0.0f);
  int result = RESULT_OPEN;
  // Short-circuit order: Enter is read only when OK reported no click, and Cancel's update does
  // not run at all in a frame where OK or Enter fired.
  if (m_ok->Update(0, 0.0f) == 1 || m_input->GetKey(INPUT_STATE::KEY_ENTER) == 1) {
    PlayPressSound();
    m_name = m_box->GetText();
    // The press sound has already played, so an empty confirmation still sounds; returning here
    // skips the Clear below.
    if (m_name.empty()) return RESULT_CLOSED;
    result = RESULT_NAME;
  } else if (m_cancel->Update(0, 0.0f) == 1 || m_input->GetKey(INPUT_STATE::KEY_ESCAPE) == 1) {
    PlayPressSound();
    result = RESULT_CLOSED;
  } else {
    return RESULT_OPEN;
  }
  // Reached only for a confirmed name or a cancel, never while the dialog stays open.
  m_box->Clear();
  return result;
}

void JDIALOGEDIT::PlayPressSound() {
  if (m_pressSound) m_pressSound->Play(0);
}

void JDIALOGEDIT::PrintCentred(BITMAP_FONT* font, const std::string& text, float y) {
  // A null font falls back to the dialog's own font; with neither font or with empty text nothing
  // is printed.
  if (!font) font = m_font;
  if (!font || text.empty()) return;
  font->SetColor(m_look.textColor);
  font->SetAlignment(JSPRITE::ANCHOR_CENTER);
  font->PrintText(int(position.x), int(y), text);
}

int JDIALOGEDIT::Draw(int) {
  JSPRITE::Draw(0);
  // Re-centred after drawing, so the window drawn shows the previous frame's place.
  const VECTOR2I centre = ST_GAME::Get()->GetCenter();
  // SetPosition reruns Layout, so the buttons and box drawn below already use the new centre while
  // the window above used the old one.
  SetPosition(centre.x, centre.y);
  const float h = float(GetHeight());
  // The title sits a third of the window height above centre and the prompt 0.12 of it, both moved
  // 50 down: height 200 and centre y 300 give 284 and 326.
  PrintCentred(m_look.headerFont, m_look.header, position.y - 0.33f * h + 50);
  PrintCentred(m_look.promptFont, m_look.prompt, position.y - 0.12f * h + 50);
  m_ok->Draw(0);
  m_cancel->Draw(0);
  m_box->Draw(0);
  return 0;
}

}  // namespace VAK
