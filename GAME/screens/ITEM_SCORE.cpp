#include "GAME/screens/ITEM_SCORE.h"

#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/render/JSPRITE.h"

namespace GAME {

VECTOR2I ITEM_SCORE::FitThumbnail(int w, int h) {
  if (w <= 0 || h <= 0) return {kThumbnail, kThumbnail};
  const float side = static_cast<float>(kThumbnail);
  if (h < w) return {kThumbnail, static_cast<int>(side * static_cast<float>(h) / static_cast<float>(w))};
  return {static_cast<int>(side * static_cast<float>(w) / static_cast<float>(h)), kThumbnail};
}

void ITEM_SCORE::FitThumbnailSprite(JSPRITE& thumbnail) {
  const VECTOR2I size = FitThumbnail(thumbnail.GetWidth(), thumbnail.GetHeight());
  thumbnail.SetSize(size.x, size.y);
  thumbnail.SetAnchor(JSPRITE::ANCHOR_CENTER);
}

ITEM_SCORE::ITEM_SCORE(JSPRITE* thumbnail, const PUZZLE_RESULT& result, BITMAP_FONT* font)
    : m_thumbnail(thumbnail), m_result(result), m_font(font) {}

ITEM_SCORE::~ITEM_SCORE() = default;

int ITEM_SCORE::Draw(int y) {
  const float x = position.x;
  const float fy = static_cast<float>(y);
  if (big_font) {
    big_font->SetColor(GAME_CONFIG::font_main_color);
    big_font->SetAlignment(JSPRITE::ANCHOR_CENTER);
    big_font->Print(static_cast<int>(x - 250.0f), y, "%i.", number);
  }
  Grafix* renderer = m_thumbnail ? m_thumbnail->GetRenderer() : nullptr;
  if (renderer) renderer->SetSmoothFilter(true);
  if (whiteSplain && m_thumbnail) {
    whiteSplain->SetSize(m_thumbnail->GetQuadWidth() + 10, m_thumbnail->GetQuadHeight() + 10);
    whiteSplain->SetAnchor(JSPRITE::ANCHOR_CENTER);
    // Unscaled, whatever scale the shared plane carries, so that the frame is 5 pixels wide.
    const VECTOR2I pivot = whiteSplain->GetPivot();
    whiteSplain->DrawTransformed(x - 125.0f, fy, 1.0f, 1.0f, 0.0f, pivot.x, pivot.y);
  }
  if (m_thumbnail) m_thumbnail->DrawAt(x - 125.0f, fy);
  if (renderer) renderer->SetSmoothFilter(false);
  if (!m_font) return 0;
  using S = GAME_STRINGS;
  const PUZZLE_RESULT& r = m_result;
  PrintAt(m_font, JSPRITE::ANCHOR_LEFT, x + 10.0f, fy - 30.0f, S::Format("score_board_item_score", r.score));
  PrintAt(m_font, JSPRITE::ANCHOR_LEFT, x + 10.0f, fy, S::Format("score_board_item_piece", r.pieces));
  const std::string time = r.hours != 0
                               ? S::Format("score_board_item_time_h", 2, r.hours, 2, r.minutes, 2, r.seconds)
                               : S::Format("score_board_item_time", 2, r.minutes, 2, r.seconds);
  PrintAt(m_font, JSPRITE::ANCHOR_LEFT, x + 10.0f, fy + 30.0f, time);
  return 0;
}

}  // namespace GAME
