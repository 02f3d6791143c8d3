#include "GAME/screens/ITEM_SCORE.h"

#include <algorithm>
#include <string>

#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/render/JSPRITE.h"

namespace GAME {

namespace {

// From the row's x: the number's centre and the thumbnail's, the width of the white border round the
// thumbnail, and the least gap between the number and that border.
constexpr float kNumberX = 250.0f;
constexpr float kThumbnailX = 125.0f;
constexpr float kBorder = 5.0f;
constexpr float kNumberGap = 10.0f;

}  // namespace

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
  DrawNumber(x, fy);
  Grafix* renderer = m_thumbnail ? m_thumbnail->GetRenderer() : nullptr;
  if (renderer) renderer->SetSmoothFilter(true);
  if (whiteSplain && m_thumbnail) {
    whiteSplain->SetSize(m_thumbnail->GetQuadWidth() + 10, m_thumbnail->GetQuadHeight() + 10);
    whiteSplain->SetAnchor(JSPRITE::ANCHOR_CENTER);
    // Unscaled, whatever scale the shared plane carries, so that the frame is 5 pixels wide.
    const VECTOR2I pivot = whiteSplain->GetPivot();
    whiteSplain->DrawTransformed(x - kThumbnailX, fy, 1.0f, 1.0f, 0.0f, pivot.x, pivot.y);
  }
  if (m_thumbnail) m_thumbnail->DrawAt(x - kThumbnailX, fy);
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

// The room ends a gap before the border of the widest thumbnail, so that every row's number stands
// on the same line, whatever its picture's shape. A history's row count is an int: ten digits at most.
void ITEM_SCORE::DrawNumber(float x, float y) const {
  if (!big_font) return;
  big_font->SetColor(GAME_CONFIG::font_main_color);
  const std::string text = std::to_string(number) + ".";
  const float advance = TextBlockWidth(big_font, text);
  // A negative spacing overlaps the glyphs' boxes: the last one reaches that far past the advance.
  const float overhang = static_cast<float>(std::max(0, -big_font->GetSpacing())) * big_font->GetScale();
  const float right = x - kThumbnailX - static_cast<float>(kThumbnail) / 2.0f - kBorder - kNumberGap;
  const float room = right - numberLeft;
  if (advance + overhang <= room) {
    float centre = std::min(x - kNumberX, right - overhang - advance / 2.0f);
    centre = std::max(centre, numberLeft + advance / 2.0f);
    PrintAt(big_font, JSPRITE::ANCHOR_CENTER, centre, y, text);
    return;
  }
  const float factor = std::max(room, 0.0f) / (advance + overhang);
  PrintScaled(big_font, JSPRITE::ANCHOR_CENTER, numberLeft + advance * factor / 2.0f, y, text, factor);
}

}  // namespace GAME
