/*
 * Shows the leaderboard window. Rows come in through AddEntry, which keeps them sorted and sets
 * the scroll range. Update turns the scroll value into the first row shown. Draw always paints
 * five row backgrounds and the highlight behind ranks 1 to 3, then the rank, cut name and score of
 * each row from m_first up to GetShownEnd.
 */
#include "GAME/screens/LIDER_BOARD.h"

#include <cstdio>
#include <utility>

#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JVSLIDER_E.h"

namespace GAME {

namespace {

// Room for a name between the rank and the score columns; longer names are cut.
constexpr float kNameWidth = 320.0f;

}  // namespace

LIDER_BOARD::LIDER_BOARD(BITMAP_FONT* font) : JSPRITE(GAME_RESOURCES::window), m_font(font) {
  std::printf("LIDER_BARD::LIDER_BARD() \n");
  m_scroll = std::make_unique<VAK::JVSLIDER_E>(GAME_RESOURCES::slider, GAME_RESOURCES::slider_minus,
                                               GAME_RESOURCES::slider_plus);
  // Nothing to scroll until more than five rows exist; the bar stays hidden until then.
  m_scroll->SetRange(0, -kVisibleRows);
  m_ok = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  m_back = std::make_unique<JSPRITE>(GAME_RESOURCES::window_liders::back);
  m_table = std::make_unique<JSPRITE>(GAME_RESOURCES::table);
  m_topRow = std::make_unique<JSPRITE>(GAME_RESOURCES::under_table);
  Layout();
  std::printf("LIDER_BARD::LIDER_BARD() OK\n");
}

LIDER_BOARD::~LIDER_BOARD() = default;

void LIDER_BOARD::Layout() {
  const VECTOR2I c = ScreenCentre();
  SetPosition(c.x, c.y);
  const float x = position.x;
  const float y = position.y;
  // The header panel sits 55 right of centre and 0.35 of the window height above it; the table's
  // first row is 100 below the panel, and the highlight sprite shares its spot.
  m_back->SetPosition(static_cast<int>(x + 55.0f), static_cast<int>(y - 0.35f * static_cast<float>(GetHeight())));
  m_table->SetPosition(static_cast<int>(x), static_cast<int>(m_back->position.y + 100.0f));
  m_topRow->SetPosition(static_cast<int>(x), static_cast<int>(m_table->position.y));
  // The bar stands beyond the table's right edge, at width / 1.8 from the centre (past the half
  // width), and spans five row heights.
  m_scroll->SetPosition(static_cast<float>(static_cast<int>(x + static_cast<float>(m_table->GetWidth()) / 1.8f)),
                        m_back->position.y + 80.0f);
  m_scroll->SetLength(static_cast<float>(kVisibleRows * m_table->GetHeight()));
  m_ok->SetPosition(c.x, static_cast<int>(static_cast<float>(c.y) + static_cast<float>(GetQuadHeight()) / 2.0f -
                                          static_cast<float>(m_ok->GetQuadHeight()) / 4.0f));
}

void LIDER_BOARD::AddEntry(const LIDER_ENTRY& entry) {
  m_rows.push_back(entry);
  // The top row can range over the rows past the visible five: 7 rows give a maximum of 2, showing
  // rows 3 to 7 at the end.
  m_scroll->SetMax(static_cast<int>(m_rows.size()) - kVisibleRows);
  Sort();
}

void LIDER_BOARD::Sort() {
  const size_t n = m_rows.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      // Every add sorts the whole vector again, at a cost quadratic in the row count.
      if (m_rows[i].value < m_rows[j].value) std::swap(m_rows[i], m_rows[j]);
    }
  }
}

int LIDER_BOARD::Update(int, float) {
  if (m_ok->Update(0, 0.0f) == 1 || EnterPressed()) {
    PlaySound(GAME_SOUNDS::button_press);
    return kClosed;
  }
  // The first row follows the bar only when the bar reports a change; with five rows or fewer it
  // stays at 0.
  if (static_cast<int>(m_rows.size()) > kVisibleRows && m_scroll->Update(0, 0.0f) != 0) {
    m_first = m_scroll->GetValue();
  }
  return 0;
}

int LIDER_BOARD::GetShownEnd() const {
  const int n = static_cast<int>(m_rows.size());
  // With 8 rows and m_first at 3, the shown rows end at 8.
  return n <= kVisibleRows ? n : m_first + kVisibleRows;
}

float LIDER_BOARD::RowY(int k) const {
  // Rows are the table sprite's height plus 5 apart: a height of 40 puts row 2 at 90 below the
  // first.
  return m_table->position.y + static_cast<float>(k * (m_table->GetQuadHeight() + 5));
}

int LIDER_BOARD::Draw(int) {
  DrawDimmer();
  JSPRITE::Draw(0);
  m_back->Draw(0);
  if (big_font) big_font->SetColor(GAME_CONFIG::font_main_color);
  PrintAt(big_font, ANCHOR_CENTER, position.x, m_back->position.y - 10.0f, GAME_STRINGS::lider_board_header);
  m_ok->Draw(0);
  m_scroll->Draw(0);
  const float x = position.x;
  for (int k = 0; k < kVisibleRows; ++k) {
    if (IsHighlighted(k)) m_topRow->DrawAt(x, RowY(k));
    m_table->DrawAt(x, RowY(k));
  }
  // Without a row font the frame is drawn but no row text; 1 is returned either way.
  if (!m_font) return 1;
  const float tx = m_table->position.x;
  for (int i = m_first, k = 0; i < GetShownEnd(); ++i, ++k) {
    const int y = static_cast<int>(RowY(k));
    m_font->SetAlignment(ANCHOR_CENTER);
    m_font->Print(static_cast<int>(tx - 260.0f), y, "%i", i + 1);
    PrintAt(m_font, ANCHOR_CENTER, tx - 78.0f, static_cast<float>(y),
            m_font->CutToWidth(m_rows[static_cast<size_t>(i)].name, kNameWidth));
    m_font->SetAlignment(ANCHOR_CENTER);
    m_font->Print(static_cast<int>(tx + 190.0f), y, "%i", m_rows[static_cast<size_t>(i)].value);
  }
  return 1;
}

void FillLiderBoard(LIDER_BOARD& board, PROFILE& profile) {
  for (const NAME_NODE* n = profile.ListPlayers(); n; n = n->next.get()) {
    const int score = profile.GetPlayerScore(n->name);
    // A score of -1 marks a player without a readable record. Each AddEntry sorts, so the board is
    // ordered once it is filled.
    if (score != -1) board.AddEntry({n->name, score});
  }
}

}  // namespace GAME
