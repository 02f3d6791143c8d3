// JEDITTEXT: labels of the typed keys, caret, editing keys and drawing. Depends on JTEXTBOX (blink,
// click-to-caret, cell), JSPRITE, BITMAP_FONT and the engine shell.
#include "ST/ui/JEDITTEXT.h"

#include <algorithm>

#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JTEXTBOX.h"
#include "ST/shell/ST_GAME.h"

namespace {

constexpr int KEY_LEFT = INPUT_STATE::KEY_LEFT;
constexpr int KEY_RIGHT = INPUT_STATE::KEY_RIGHT;
constexpr int KEY_DELETE = INPUT_STATE::KEY_DELETE;

// Labels are the key codes that read as a printable ASCII character; the others (and the arrows and
// Delete, whose codes spell '%', '\'' and '.') would put bytes into the text that no font or name holds.
bool IsLabel(int code) { return code > 0x20 && code < 0x7F && code != KEY_LEFT && code != KEY_RIGHT && code != KEY_DELETE; }

}  // namespace

JEDITTEXT::JEDITTEXT(const std::string& backgroundImage, BITMAP_FONT* font)
    : m_input(VAK::ST_GAME::Get()->GetInput()),
      m_background(std::make_unique<JSPRITE>(backgroundImage)),
      m_font(font) {
  const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();
  m_x = float(centre.x);
  m_y = float(centre.y);
  m_cell = JTEXTBOX::CellOf(m_font);
  m_height = 1.7f * float(m_cell);
  m_background->SetPivot(0, 0);
  Relayout();
}

JEDITTEXT::~JEDITTEXT() = default;

void JEDITTEXT::Relayout() {
  m_limit = std::clamp(int(m_width / float(m_cell) - 1.0f), 0, MAX_LABELS);
  m_background->SetPosition(int(m_x), int(m_y));
  m_background->SetSize(int(m_width), int(m_height));
}

int JEDITTEXT::Update(int, float) {
  JTEXTBOX::Blink(VAK::ST_GAME::Get()->GetFrameTime(), m_blinkTimer, m_caretVisible);
  if (m_input->GetLeftButton() != 0) {
    m_focus = JTEXTBOX::CaretFromMouse(*m_input, m_x, m_y, m_width, m_height, MARGIN, m_cell, int(m_text.size()),
                                       m_caret);
  }
  if (!m_focus) return 0;

  const int length = int(m_text.size());
  if (m_input->GetKey(KEY_RIGHT) == 1 && m_caret < length) ++m_caret;
  if (m_input->GetKey(KEY_LEFT) == 1 && m_caret > 0) --m_caret;
  if (m_input->GetKey(INPUT_STATE::KEY_BACKSPACE) == 1) {
    if (m_caret > 0) m_text.erase(size_t(--m_caret), 1);
    return 2;
  }
  if (m_input->GetKey(KEY_DELETE) == 1) {
    if (m_caret < length) m_text.erase(size_t(m_caret), 1);
    return 3;
  }
  if (!m_input->IsCharReady() || length >= m_limit) return 0;
  const int code = m_input->GetTypedKey();
  if (!IsLabel(code)) return 0;
  m_text.insert(size_t(m_caret), 1, char(code));
  ++m_caret;
  return 1;
}

int JEDITTEXT::Draw(int) {
  m_background->Draw(0);
  if (!m_font) return 0;
  const int top = int(m_y + (m_height - float(m_cell)) / 2.0f);
  for (size_t i = 0; i < m_text.size(); ++i) {
    m_font->DrawChar(m_text[i], int(m_x + float(MARGIN + int(i) * m_cell)), top);
  }
  if (m_focus && m_caretVisible) m_font->Print(int(m_x + float(m_caret * m_cell + 15)), top, "|");
  return 0;
}

void JEDITTEXT::Clear() {
  m_text.clear();
  m_caret = 0;
}

void JEDITTEXT::SetWidth(int width) {
  m_width = float(width);
  Relayout();
}

void JEDITTEXT::SetHeight(int height) {
  m_height = float(height);
  Relayout();
}

void JEDITTEXT::SetPosition(float x, float y) {
  m_x = x;
  m_y = y;
  Relayout();
}
