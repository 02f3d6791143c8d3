// JTEXTBOX: blink, caret from the mouse and the arrows, editing keys, typed characters within the room,
// and drawing. Depends on JSPRITE, BITMAP_FONT, UTF and the engine shell.
#include "ST/ui/JTEXTBOX.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/UTF.h"

namespace {

using UTF::CharAt;
using UTF::CharUnits;

int CountChars(std::u16string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += CharUnits(s, i)) ++n;
  return n;
}

// The unit offset of character index chars (the end when the text is shorter).
size_t UnitOffset(std::u16string_view s, int chars) {
  size_t i = 0;
  for (int n = 0; n < chars && i < s.size(); ++n) i += CharUnits(s, i);
  return i;
}

}  // namespace

bool JTEXTBOX::IsRefusedChar(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  static constexpr std::u32string_view REFUSED = U".%'*^&,=+\"|!@$#\u2116<>:;/?\\`~[]{} ";
  return REFUSED.find(c) != std::u32string_view::npos;
}

JTEXTBOX::JTEXTBOX(const std::string& backgroundImage, BITMAP_FONT* font)
    : m_input(VAK::ST_GAME::Get()->GetInput()),
      m_background(std::make_unique<JSPRITE>(backgroundImage)),
      m_font(font) {
  const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();
  m_x = float(centre.x);
  m_y = float(centre.y);
  m_cell = CellOf(m_font);
  m_height = 1.7f * float(m_cell);
  UpdateLimit();
  m_background->SetPivot(0, 0);
  PlaceBackground();
}

JTEXTBOX::~JTEXTBOX() = default;

void JTEXTBOX::UpdateLimit() { m_limit = std::max(0, int(m_width / float(m_cell) - 1.0f)); }

void JTEXTBOX::PlaceBackground() {
  m_background->SetPosition(int(m_x), int(m_y));
  m_background->SetSize(int(m_width), int(m_height));
}

int JTEXTBOX::GetLength() const { return CountChars(m_text); }

int JTEXTBOX::CellOf(const BITMAP_FONT* font) {
  // A font without glyphs (it failed to load) has no line height: one pixel keeps the limit finite.
  return font ? std::max(1, int(float(font->GetLineHeight()) * font->GetScale())) : 1;
}

void JTEXTBOX::Blink(float dt, float& timer, bool& visible) {
  timer += dt;
  if (timer < 0.5f * BLINK_PERIOD) {
    visible = true;
  } else if (timer < BLINK_PERIOD) {
    visible = false;
  } else {
    timer = 0.0f;
  }
}

bool JTEXTBOX::CaretFromMouse(const INPUT_STATE& input, float x, float y, float width, float height, int margin,
                              int cell, int length, int& caret) {
  std::vector<float> edges;
  for (int i = 0; i <= length; ++i) edges.push_back(float(margin + cell * i));
  return CaretFromMouse(input, x, y, width, height, edges, caret);
}

bool JTEXTBOX::CaretFromMouse(const INPUT_STATE& input, float x, float y, float width, float height,
                              const std::vector<float>& edges, int& caret) {
  const int bx = int(x);
  const int by = int(y);
  const int bh = int(height);
  if (!input.MouseInRect(bx, by, int(width), bh)) return false;
  if (edges.empty()) return true;
  const int length = int(edges.size()) - 1;
  for (int i = 0; i < length; ++i) {
    const int left = int(x + edges[size_t(i)]);
    if (input.MouseInRect(left, by, int(x + edges[size_t(i) + 1]) - left, bh)) caret = i + 1;
  }
  const float firstHalf = length > 0 ? (edges[0] + edges[1]) / 2.0f : edges[0];
  if (input.MouseInRect(bx, by, int(x + firstHalf) - bx, bh)) caret = 0;
  if (input.GetMouseX() >= int(x + edges.back())) caret = length;
  return true;
}

std::vector<float> JTEXTBOX::PlaceEdges(std::u16string_view text) const {
  std::vector<float> edges{float(m_margin)};
  const float scale = m_font ? m_font->GetScale() : 1.0f;
  for (size_t i = 0; i < text.size(); i += CharUnits(text, i)) {
    const int code = int(CharAt(text, i));
    const int glyph = m_font ? m_font->GetCharWidth(code) : 0;
    const float place = glyph > 0 ? float(glyph + m_font->GetSpacing()) * scale : float(m_cell) / 2.0f;
    edges.push_back(edges.back() + std::max(place, 1.0f));
  }
  return edges;
}

float JTEXTBOX::CaretOffset(const std::vector<float>& edges) const {
  const int caret = std::clamp(m_caret, 0, int(edges.size()) - 1);
  const float at = edges[size_t(caret)];
  if (!m_font) return at;
  // A positive spacing is a gap between glyphs: the caret stands in its middle. A negative one is the
  // empty right end of every glyph's box (the glyph sheets pad each box so), so the boundary between
  // two letters is where the next box begins, and the caret's own glyph is as much narrower.
  const float scale = m_font->GetScale();
  const int spacing = m_font->GetSpacing();
  // After the last letter no letter follows to share the boundary with: the caret's glyph starts where
  // the letter's drawn extent ends (its advance in a padded box), so it never covers the letter's edge.
  if (caret > 0 && caret == int(edges.size()) - 1) return at - float(std::max(spacing, 0)) * scale;
  const float boundary = at - float(std::max(spacing, 0)) * scale / 2.0f;
  const float caretWidth = float(m_font->GetCharWidth('|') + std::min(spacing, 0)) * scale;
  return boundary - std::max(caretWidth, 0.0f) / 2.0f;
}

int JTEXTBOX::Update(int, float) {
  Blink(VAK::ST_GAME::Get()->GetFrameTime(), m_blinkTimer, m_caretVisible);
  if (m_input->GetLeftButton() != 0) {
    m_focus = CaretFromMouse(*m_input, m_x, m_y, m_width, m_height, PlaceEdges(), m_caret);
  }
  if (!m_focus) return RESULT_NONE;
  // Every edit since the previous update, in order: two letters or Backspaces typed within one update
  // (fast typing, a slow frame) each take effect.
  int result = RESULT_NONE;
  for (const INPUT_STATE::TEXT_EDIT& edit : m_input->GetTextEdits()) result = Apply(edit, result);
  return result;
}

int JTEXTBOX::Apply(const INPUT_STATE::TEXT_EDIT& edit, int result) {
  const int length = GetLength();
  switch (edit.key) {
    case INPUT_STATE::KEY_RIGHT:
      if (m_caret < length) ++m_caret;
      return result;
    case INPUT_STATE::KEY_LEFT:
      if (m_caret > 0) --m_caret;
      return result;
    case INPUT_STATE::KEY_BACKSPACE:
      if (m_caret > 0) {
        const size_t from = UnitOffset(m_text, m_caret - 1);
        m_text.erase(from, UnitOffset(m_text, m_caret) - from);
        --m_caret;
      }
      m_typed.clear();
      return RESULT_BACKSPACE;
    case INPUT_STATE::KEY_DELETE:
      if (m_caret < length) {
        const size_t from = UnitOffset(m_text, m_caret);
        m_text.erase(from, UnitOffset(m_text, m_caret + 1) - from);
      }
      m_typed.clear();
      return RESULT_DELETE;
    case 0:
      return Type(edit.text);
    default:
      return result;
  }
}

int JTEXTBOX::Type(const std::u16string& typed) {
  m_typed = typed;
  if (m_typed.empty()) return RESULT_CHARACTER;
  // The input layer drops control characters already; a text that still holds one, or any refused
  // character, is refused whole.
  for (size_t i = 0; i < m_typed.size(); i += CharUnits(m_typed, i)) {
    if (IsRefusedChar(CharAt(m_typed, i))) return RESULT_CHARACTER;
  }
  return Insert();
}

bool JTEXTBOX::Admits(std::u16string_view text) const {
  if (m_maxBytes != 0 && UTF::ToUtf8(text).size() > m_maxBytes) return false;
  if (CountChars(text) <= m_limit) return true;
  return PlaceEdges(text).back() <= m_width - float(m_margin);
}

int JTEXTBOX::Insert() {
  m_caret = std::clamp(m_caret, 0, GetLength());
  bool logged = false;
  for (size_t i = 0; i < m_typed.size(); i += CharUnits(m_typed, i)) {
    std::u16string text = m_text;
    text.insert(UnitOffset(text, m_caret), m_typed, i, CharUnits(m_typed, i));
    if (!Admits(text)) break;
    if (!logged) std::printf("maxEl= %d\n", m_limit);
    logged = true;
    m_text = std::move(text);
    ++m_caret;
  }
  return RESULT_CHARACTER;
}

int JTEXTBOX::Draw(int) {
  m_background->Draw(0);
  if (!m_font) return 0;
  const int top = int(m_y + (m_height - float(m_cell)) / 2.0f);
  const std::vector<float> edges = PlaceEdges();
  size_t place = 0;
  for (size_t i = 0; i < m_text.size(); i += CharUnits(m_text, i), ++place) {
    m_font->DrawChar(int(CharAt(m_text, i)), int(m_x + edges[place]), top);
  }
  if (m_focus && m_caretVisible) m_font->Print(int(m_x + CaretOffset(edges)), top, "|");
  return 0;
}

std::string JTEXTBOX::GetText() {
  while (!m_text.empty() && m_text.back() == u' ') m_text.pop_back();
  m_caret = std::min(m_caret, GetLength());
  return UTF::ToUtf8(m_text);
}

void JTEXTBOX::Clear() {
  m_text.clear();
  m_caret = 0;
}

void JTEXTBOX::SetWidth(int width) {
  m_width = float(width);
  UpdateLimit();
  PlaceBackground();
}

void JTEXTBOX::SetHeight(int height) {
  m_height = float(height);
  PlaceBackground();
}

void JTEXTBOX::SetPosition(float x, float y) {
  m_x = x;
  m_y = y;
  PlaceBackground();
}
