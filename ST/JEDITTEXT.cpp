// JEDITTEXT: labels of the typed keys, caret, editing keys and drawing. Depends on JSPRITE, BITMAP_FONT
// and the engine shell.
#include "ST/JEDITTEXT.h"

#include <algorithm>

#include "ST/BITMAP_FONT.h"
#include "ST/INPUT_STATE.h"
#include "ST/ST_GAME.h"

namespace {

constexpr int KEY_LEFT = 37;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DELETE = 46;

// Labels are the key codes that read as a printable ASCII character; the others (and the arrows and
// Delete, whose codes spell '%', '\'' and '.') would put bytes into the text that no font or name holds.
bool IsLabel(int code) { return code > 0x20 && code < 0x7F && code != KEY_LEFT && code != KEY_RIGHT && code != KEY_DELETE; }

}  // namespace

// The box starts with its corner on the screen centre. The cell is the font's scaled line height,
// at least 1 pixel even without a font, so Relayout never divides by zero. The box is 1.7 cells
// high (cell 20 gives 34), and the background's pivot is its top-left corner.
JEDITTEXT::JEDITTEXT(const std::string& backgroundImage, BITMAP_FONT* font)
    : m_input(VAK::ST_GAME::Get()->GetInput()),
      m_background(std::make_unique<JSPRITE>(backgroundImage)),
      m_font(font) {
  const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();
  m_x = float(centre.x);
  m_y = float(centre.y);
  if (m_font) m_cell = int(float(m_font->GetLineHeight()) * m_font->GetScale());
  m_cell = std::max(1, m_cell);
  m_height = 1.7f * float(m_cell);
  m_background->SetPivot(0, 0);
  Relayout();
}

JEDITTEXT::~JEDITTEXT() = default;

void JEDITTEXT::Relayout() {
  // Room for one cell less than the width holds, kept within 0..MAX_LABELS: width 200 with cell 20
  // gives 9 characters, and a box narrower than a cell gives 0.
  m_limit = std::clamp(int(m_width / float(m_cell) - 1.0f), 0, MAX_LABELS);
  m_background->SetPosition(int(m_x), int(m_y));
  m_background->SetSize(int(m_width), int(m_height));
}

// Later tests override earlier ones. A click over character cell i puts the caret after it (i+1),
// one within MARGIN plus half a cell of the left edge puts it at 0, and one right of the last
// character puts it at the end. A click outside the box drops the focus.
void JEDITTEXT::CaretFromMouse() {
  const int bx = int(m_x);
  const int by = int(m_y);
  const int bh = int(m_height);
  m_focus = m_input->MouseInRect(bx, by, int(m_width), bh);
  if (!m_focus) return;
  const int length = int(m_text.size());
  for (int i = 0; i < length; ++i) {
    if (m_input->MouseInRect(int(m_x + float(MARGIN + m_cell * i)), by, m_cell, bh)) m_caret = i + 1;
  }
  if (m_input->MouseInRect(bx, by, MARGIN + m_cell / 2, bh)) m_caret = 0;
  if (m_input->GetMouseX() >= int(m_x + float(MARGIN + m_cell * length))) m_caret = length;
}

int JEDITTEXT::Update(int, float) {
  // The caret is shown for half a second and hidden for the next half; at one second the timer
  // restarts, and the caret keeps its last state for that frame.
  m_blinkTimer += VAK::ST_GAME::Get()->GetFrameTime();
  if (m_blinkTimer < 0.5f) {
    m_caretVisible = true;
  } else if (m_blinkTimer < 1.0f) {
    m_caretVisible = false;
  } else {
    m_blinkTimer = 0.0f;
  }
  if (m_input->GetLeftButton() != 0) CaretFromMouse();
  if (!m_focus) return 0;

  // Results: 0 nothing changed, 1 a character typed, 2 Backspace, 3 Delete; the last two are
  // returned even when nothing was erased. The length is taken before the arrows move the caret.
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
  // The text is centred vertically in the box: height 34 with cell 20 puts it 7 pixels below the
  // top.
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
