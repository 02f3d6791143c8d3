#include "GAME/screens/FRAME.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/RANDOM_GEN.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

namespace {

// The percent plate over the thumbnail.
constexpr uint32_t kPercentPlateColor = 0xD0FFFFFFu;

// A float turned into an int without the undefined behaviour of an out-of-range cast.
int SaturatingInt(float value) {
  if (!(value > float(INT_MIN))) return value != value ? 0 : INT_MIN;
  if (value >= float(INT_MAX)) return INT_MAX;
  return int(value);
}

// Long side over short side, or its inverse; an image without a size counts as square.
float SideRatio(int width, int height, bool longOverShort) {
  if (width <= 0 || height <= 0) return 1.0f;
  const float w = float(width);
  const float h = float(height);
  if (longOverShort) return width > height ? w / h : h / w;
  return width > height ? h / w : w / h;
}

// Draws a shared plate sprite at the given size with its pivot at (px, py) of that size, untilted and
// unscaled, whatever the sprite's own pivot and scale are.
void DrawPlate(JSPRITE* plate, int x, int y, int width, int height, int px, int py) {
  if (!plate) return;
  plate->SetSize(width, height);
  plate->DrawTransformed(float(x), float(y), 1.0f, 1.0f, 0.0f, px, py);
}

}  // namespace

FRAME_BADGE::FRAME_BADGE(int total_, int percent_, bool rotation_)
    : percent(percent_), total(total_), rotation(rotation_) {
  if (!font) return;
  plateHeight = font->GetTextHeight("9990") + 8;
  // Room for four digits (or the total's own, when longer), the rotation icon (a square of the
  // plate's height) and 5 pixels on either side of the number, whatever the font's size.
  const int digits = std::max(font->GetTextWidth("9990"), font->GetTextWidth(std::to_string(total)));
  countPlateWidth = digits + plateHeight + 10;
  if (percent >= 0) percentPlateWidth = font->GetTextWidth(std::to_string(percent)) + 10;
}

void FRAME_BADGE::SetPercent(int value) {
  percent = value;
  // Measured on the text drawn, so that the plate holds it whatever the font's percent sign.
  if (percent >= 0 && font) percentPlateWidth = font->GetTextWidth(std::to_string(percent) + " %") + 10;
}

void FRAME_BADGE::Draw(const FRAME& frame) const {
  const int h = plateHeight;
  const int px = int(frame.position.x + float(frame.GetQuadWidth()) / 2.0f + 10.0f);
  const int py = int(frame.position.y + float(frame.GetQuadHeight()) / 2.0f + 48.0f);
  DrawPlate(badgeSplain, px, py, countPlateWidth, h, countPlateWidth, h);
  DrawPlate(rotation ? rotYesIcon : rotNoIcon, px, py, h, h, h, h);
  if (font) {
    font->SetColor(GAME_CONFIG::font_main_color);
    font->SetAlignment(JSPRITE::ANCHOR_BOTTOM_RIGHT);
    font->Print(px - h - 5, py - 5, "%i", total);
  }
  if (percent < 0) return;
  const int top = int(frame.position.y - float(frame.GetQuadHeight()) / 2.0f);
  // This plate lies on the thumbnail: a light one keeps the text readable on dark pictures.
  if (badgeSplain) {
    const uint32_t plate = badgeSplain->GetColor();
    badgeSplain->SetColor(kPercentPlateColor);
    DrawPlate(badgeSplain, px, top, percentPlateWidth, h, percentPlateWidth, 0);
    badgeSplain->SetColor(plate);
  }
  if (font) {
    font->SetAlignment(JSPRITE::ANCHOR_TOP_RIGHT);
    font->Print(px - 5, top + 5, "%i %%", percent);
  }
}

FRAME::FRAME(const std::string& smallImage, int amount, bool rotation_) : JBUTTON(smallImage) {
  SetUpThumbnail(smallImage);
  if (amount == 0) {
    Min = VAK::ST_GAME::Get()->GetRandom()->Int(3, 12);
    m_badge = std::make_unique<FRAME_BADGE>(PiecesFromMin(Min), -1, rotation_);
  } else {
    Min = MinFromPieces(amount);
    m_badge = std::make_unique<FRAME_BADGE>(amount, -1, rotation_);
  }
  rotation = rotation_;
}

FRAME::FRAME(const std::string& smallImage, bool rotation_, int Min_) : JBUTTON(smallImage) {
  SetUpThumbnail(smallImage);
  rotation = rotation_;
  m_badge = std::make_unique<FRAME_BADGE>(PiecesFromMin(Min_), -1, rotation_);
}

FRAME::~FRAME() = default;

void FRAME::SetUpThumbnail(const std::string& smallImage) {
  smallImagePath = smallImage;
  ClampUV();
  const float tilt = GAME_CONFIG::max_frame_rotation;
  angle = VAK::ST_GAME::Get()->GetRandom()->Float(-tilt, tilt);
}

void FRAME::DrawBadge(bool) const { m_badge->Draw(*this); }

int FRAME::PiecesFromMin(int width, int height, int n) {
  const float R = SideRatio(width, height, true);
  const int64_t along = SaturatingInt(float(n) * R + 0.5f);
  const int64_t total = int64_t{n} * along;
  return int(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

int FRAME::MinFromPieces(int width, int height, int N) {
  N = std::max(N, 0);
  const float r = SideRatio(width, height, false);
  const float D = 4.0f * r * float(N);
  std::printf("D= %g\n", double(D));
  // m is the count along the long side; a picture too small for one piece still divides by 1.
  const int m = std::max(1, SaturatingInt(std::sqrt(D) / (2.0f * r)));
  return std::max(2, std::min(m, N / m));
}

int FRAME::SavePercent(int joins, int total) {
  if (total <= 1) return 0;
  const float percent = float(joins) / float(total - 1) * 100.0f + 0.5f;
  return int(std::clamp(percent, 0.0f, 100.0f));
}

}  // namespace GAME
