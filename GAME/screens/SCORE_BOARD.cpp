#include "GAME/screens/SCORE_BOARD.h"

#include <algorithm>

#include <utility>

#include "GAME/screens/ITEM_SCORE.h"
#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JVSLIDER_E.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

constexpr float kTrackLength = 420.0f;
// The share of the window's height taken by its frame at the bottom.
constexpr float kFrame = 0.05f;
constexpr float kRowPitch = 140.0f;

}  // namespace

SCORE_BOARD::SCORE_BOARD(BITMAP_FONT* font) : JSPRITE(GAME_RESOURCES::window), m_font(font) {
  const VECTOR2I c = ScreenCentre();
  SetPosition(c.x, c.y);
  m_picture = std::make_unique<JSPRITE>(GAME_RESOURCES::window_scores);
  m_picture->SetPosition(static_cast<int>(position.x + 264.0f),
                         static_cast<int>(position.y - 0.3f * static_cast<float>(GetHeight())));
  m_scroll = std::make_unique<VAK::JVSLIDER_E>(GAME_RESOURCES::slider, GAME_RESOURCES::slider_minus,
                                               GAME_RESOURCES::slider_plus);
  // An empty history has nothing to scroll: the bar stays hidden until there are more than 3 rows.
  m_scroll->SetRange(0, -kVisibleRows);
  PlaceScrollBar();
  m_ok = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  m_ok->SetPosition(c.x, static_cast<int>(static_cast<float>(c.y) + static_cast<float>(GetQuadHeight()) / 2.0f -
                                          static_cast<float>(m_ok->GetQuadHeight()) * 0.25f));
}

SCORE_BOARD::~SCORE_BOARD() = default;

// The bar stands 40 pixels below the picture's centre with a 420-pixel track, unless its up button
// would then lie on the picture or its down button below the window's frame: then it starts under the
// picture and ends above the frame.
void SCORE_BOARD::PlaceScrollBar() {
  const JBUTTONMAP4& up = m_scroll->GetUpButton();
  const JBUTTONMAP4& down = m_scroll->GetDownButton();
  const float pictureBottom = m_picture->position.y + static_cast<float>(m_picture->GetQuadHeight()) / 2.0f;
  const float upReach = static_cast<float>(up.GetCellWidth() / 8) + static_cast<float>(up.GetQuadHeight()) / 2.0f;
  const float downReach =
      static_cast<float>(down.GetCellWidth() / 4) + static_cast<float>(down.GetQuadHeight()) / 2.0f;
  const float h = static_cast<float>(GetQuadHeight());
  const float innerBottom = position.y + h / 2.0f - kFrame * h;
  const float top = std::max(m_picture->position.y + 40.0f, pictureBottom + upReach + 4.0f);
  const float length = std::min(kTrackLength, innerBottom - downReach - top);
  m_scroll->SetLength(std::max(length, 0.0f));
  m_scroll->SetPosition(position.x + 320.0f, top);
}

VAKTEX SCORE_BOARD::LoadFaceTexture(const std::string& face) {
  CURRENT_PACK pack(GAME_RESOURCES::pre_pack);
  return JSPRITE::LoadImage(*m_renderer, face);
}

void SCORE_BOARD::SetRows(PROGRESS_ROWS rows) {
  m_rows = std::move(rows);
  m_first = 0;
  m_scroll->SetMax(GetRowCount() - kVisibleRows);
  m_shown.clear();
  m_shownFirst = -1;
  ShowRows();
}

JSPRITE* SCORE_BOARD::TakeThumbnail(uint32_t face, std::vector<THUMBNAIL>& kept) {
  for (THUMBNAIL& t : kept) {
    if (t.face == face) return t.sprite.get();
  }
  auto held = std::find_if(m_thumbnails.begin(), m_thumbnails.end(), [&](const THUMBNAIL& t) { return t.face == face; });
  if (held != m_thumbnails.end()) {
    kept.push_back(std::move(*held));
    m_thumbnails.erase(held);
  } else {
    // Made right after its load, so that the sprite takes the image's size.
    kept.push_back({face, std::make_unique<JSPRITE>(LoadFaceTexture(m_rows.Face(face)))});
    ITEM_SCORE::FitThumbnailSprite(*kept.back().sprite);
  }
  return kept.back().sprite.get();
}

void SCORE_BOARD::ShowRows() {
  const int end = GetShownEnd();
  if (m_shownFirst == m_first && static_cast<int>(m_shown.size()) == end - m_first) return;
  m_shown.clear();
  std::vector<THUMBNAIL> kept;
  for (int i = m_first; i < end; ++i) {
    const auto index = static_cast<size_t>(i);
    JSPRITE* thumbnail = TakeThumbnail(m_rows[index].face, kept);
    auto row = std::make_unique<ITEM_SCORE>(thumbnail, m_rows.ResultOf(index), m_font);
    row->number = i + 1;
    row->position.x = position.x;
    // The frame is as thick at the sides as at the bottom.
    row->numberLeft =
        position.x - static_cast<float>(GetQuadWidth()) / 2.0f + kFrame * static_cast<float>(GetQuadHeight());
    m_shown.push_back(std::move(row));
  }
  // The pictures that left the view give their textures back.
  m_thumbnails = std::move(kept);
  m_shownFirst = m_first;
}

ITEM_SCORE* SCORE_BOARD::GetShownRow(int i) {
  ShowRows();
  if (i < m_shownFirst || i >= m_shownFirst + static_cast<int>(m_shown.size())) return nullptr;
  return m_shown[static_cast<size_t>(i - m_shownFirst)].get();
}

int SCORE_BOARD::Update(int, float) {
  if (m_ok->Update(0, 0.0f) == 1 || EnterPressed()) {
    PlaySound(GAME_SOUNDS::button_press);
    return kClosed;
  }
  if (GetRowCount() > kVisibleRows && m_scroll->Update(0, 0.0f) != 0) {
    m_first = m_scroll->GetValue();
    ShowRows();
  }
  return 0;
}

int SCORE_BOARD::GetShownEnd() const {
  return GetRowCount() <= kVisibleRows ? GetRowCount() : m_first + kVisibleRows;
}

int SCORE_BOARD::Draw(int) {
  DrawDimmer();
  JSPRITE::Draw(0);
  m_picture->Draw(0);
  if (big_font) big_font->SetColor(GAME_CONFIG::font_main_color);
  PrintAt(big_font, ANCHOR_CENTER, position.x, m_picture->position.y - 30.0f, GAME_STRINGS::score_board_header);
  m_ok->Draw(0);
  m_scroll->Draw(0);
  if (m_font) m_font->SetColor(GAME_CONFIG::font_main_color);
  ShowRows();
  for (size_t k = 0; k < m_shown.size(); ++k) {
    m_shown[k]->Draw(static_cast<int>(m_picture->position.y + 80.0f + kRowPitch * static_cast<float>(k)));
  }
  return 1;
}

void FillScoreBoard(SCORE_BOARD& board, const PROGRESS_HISTORY& history) { board.SetRows(history.ReadRows()); }

}  // namespace GAME
