// JLISTBOX: scrolling, selection by the mouse, drawing of the numbered lines, adding and removing.
// Depends on JSPRITE, VAK::JVSLIDER_E, BITMAP_FONT and the engine shell's input.
#include "ST/ui/JLISTBOX.h"

#include <algorithm>
#include <cstdio>

#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"

// Members come first, so the scroll bar and the input exist before the body sizes and places them.
JLISTBOX::JLISTBOX(const JLISTBOX_LOOK& look)
    : m_textColor(look.textColor),
      m_background(std::make_unique<JSPRITE>(look.background)),
      m_bar(std::make_unique<JSPRITE>(look.bar)),
      m_scroll(std::make_unique<VAK::JVSLIDER_E>(look.slider, look.sliderUp, look.sliderDown)),
      m_input(VAK::ST_GAME::Get()->GetInput()) {
  // The row height is the highlight bar image's height, so each line steps down the box by exactly
  // one bar.
  m_rowHeight = m_bar->GetHeight();
  m_background->SetPivot(0, 0);
  position = {100.0f, 100.0f};
  scale = {100.0f, 100.0f};
  m_background->position = position;
  m_background->SetSize(100, 100);
  m_scroll->SetLength(100.0f);
  // A range of 0 to 0 keeps the scroll value at 0 until Update gives it a maximum.
  m_scroll->SetRange(0, 0);
  PlaceScrollBar();
}

JLISTBOX::~JLISTBOX() = default;

void JLISTBOX::PlaceScrollBar() {
  const VAK::JSLIDER_TRACK& t = m_scroll->GetTrack();
  // The turned bar stands just right of the box, its top cap level with the box's top.
  m_scroll->SetPosition(position.x + scale.x + t.GetImageHeight() / 2, position.y + t.GetImageWidth() / 8);
}

// Integer division: a 300-pixel background with a 40-pixel bar fits 7 rows; the max(1, ...) avoids
// dividing by zero for a bar of height 0.
int JLISTBOX::FitRows() const { return m_background->GetQuadHeight() / std::max(1, m_bar->GetHeight()); }

// Every flag is cleared first, so at most one item is selected; an index out of range, such as -1,
// is still stored but selects nothing.
void JLISTBOX::Select(int index) {
  for (JLISTBOX_ITEM& item : m_items) item.selected = false;
  m_selected = index;
  if (index >= 0 && index < int(m_items.size())) m_items[size_t(index)].selected = true;
}

int JLISTBOX::Update(int, float) {
  const int count = int(m_items.size());
  m_rows = FitRows();
  if (m_rows < count) {
    m_scroll->Update(0, 0.0f);
    const int most = count - m_rows;
    m_scroll->SetMax(most);
    m_offset = std::clamp(m_scroll->GetValue(), 0, most);
  } else {
    m_offset = 0;
  }
  // Any non-zero button counter, whether the press, the hold or the release frame, goes on to
  // select.
  if (m_input->GetLeftButton() == 0) return 0;
  const int shown = std::min(count, m_rows);
  // Only lines that show an item are hit-tested, each as a rectangle as wide as the highlight bar.
  for (int i = 0; i < shown; ++i) {
    const int top = int(position.y + float(i * m_rowHeight));
    if (m_input->MouseInRect(int(position.x), top, m_bar->GetWidth(), m_rowHeight)) {
      Select(count - 1 - i - m_offset);
    }
  }
  return 0;
}

// Example: width 400, bar x 210 and a bar quad 300 wide give rowEnd = min(400, 360) = 360 and room
// = 360 - 112 = 248.
float JLISTBOX::TextRoom() const {
  // The box's right edge is where the scroll bar stands; the highlight bar may end before it.
  const float rowEnd = std::min(scale.x, float(m_barX) + float(m_bar->GetQuadWidth()) / 2.0f);
  return rowEnd - float(m_textX + TEXT_MARGIN);
}

// Draw uses m_rows and m_offset from the last Update; before the first Update, m_rows is 0 and no
// line is drawn.
int JLISTBOX::Draw(int) {
  const int count = int(m_items.size());
  const float room = TextRoom();
  m_background->Draw(0);
  m_scroll->Draw(0);
  for (int i = 0; i < m_rows; ++i) {
    const int index = count - 1 - i - m_offset;
    // Lower lines show ever smaller indices, so once the oldest item has been passed every
    // remaining line is empty.
    if (index < 0) break;
    // Items removed since the last update: the lines they showed stay empty until it runs again.
    if (index >= count) continue;
    const JLISTBOX_ITEM& item = m_items[size_t(index)];
    uint32_t color = m_textColor;
    if (item.selected) {
      // The bar is drawn before the text so that the text lies on top of it.
      m_bar->DrawAt(position.x + float(m_barX), position.y + float(i * m_rowHeight + m_barY));
      color = SELECTED_COLOR;
    }
    if (!item.font) continue;
    const int y = int(position.y + float(m_textY + i * m_rowHeight));
    item.font->SetColor(color);
    item.font->SetAlignment(JSPRITE::ANCHOR_LEFT);
    item.font->Print(int(position.x + float(m_numberX)), y, "%i", i + m_offset + 1);
    item.font->SetAlignment(JSPRITE::ANCHOR_LEFT);
    // Only the drawing is cut: the item keeps the whole name for the selection and Contains.
    item.font->PrintText(int(position.x + float(m_textX)), y, item.font->CutToWidth(item.text, room));
  }
  // The colour set above stays on the font, so the first item's font is left in opaque white for
  // whoever prints with it next.
  if (!m_items.empty() && m_items.front().font) m_items.front().font->SetColor(0xFFFFFFFF);
  return 0;
}

int JLISTBOX::AddItem(BITMAP_FONT* font, std::string_view text) {
  m_items.push_back({font, std::string(text), false});
  Select(int(m_items.size()) - 1);
  std::printf("Element added %d\n", m_selected);
  return 0;
}

// Example: with A, B, C (C newest) and B selected, A is selected afterwards; with A selected, B
// is, now the oldest. With the selection out of range, nothing is erased but item 0 ends up
// selected.
int JLISTBOX::RemoveSelected() {
  if (m_items.empty()) return 1;
  if (m_selected >= 0 && m_selected < int(m_items.size())) m_items.erase(m_items.begin() + m_selected);
  if (m_selected > 0) --m_selected;
  const int value = m_scroll->GetValue();
  // Scrolls back one line so the view does not sit past the shortened list; Update clamps the
  // offset again anyway.
  if (value != int(m_scroll->GetTrack().GetMin())) m_scroll->SetValue(value - 1);
  if (m_items.empty()) {
    m_selected = -1;
  } else {
    Select(std::clamp(m_selected, 0, int(m_items.size()) - 1));
  }
  return 0;
}

const char* JLISTBOX::GetSelectedName() const {
  if (m_selected < 0 || m_selected >= int(m_items.size())) return nullptr;
  return m_items[size_t(m_selected)].text.c_str();
}

// A linear scan with an exact byte comparison.
bool JLISTBOX::Contains(std::string_view name) const {
  return std::any_of(m_items.begin(), m_items.end(), [name](const JLISTBOX_ITEM& item) { return item.text == name; });
}

void JLISTBOX::SetPosition(float x, float y) {
  position = {x, y};
  m_background->position = position;
  PlaceScrollBar();
}

void JLISTBOX::SetSize(int width, int height) {
  scale = {float(width), float(height)};
  m_background->SetSize(width, height);
  m_scroll->SetLength(0.6f * float(m_background->GetHeight()));
  PlaceScrollBar();
}

// The scroll bar's x depends on the width, so it has to be placed again.
void JLISTBOX::SetWidth(int width) {
  scale.x = float(width);
  m_background->SetSize(width, int(scale.y));
  PlaceScrollBar();
}

// The scroll bar's place depends on the box's x, y and width only, so a new height does not move
// it.
void JLISTBOX::SetHeight(int height) {
  scale.y = float(height);
  m_background->SetSize(int(scale.x), height);
  m_scroll->SetLength(float(height));
}
