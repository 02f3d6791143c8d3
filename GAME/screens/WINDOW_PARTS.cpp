/*
 * Thin helpers over the engine shell and the bitmap font, used by dialogs: centre and key-press
 * queries, OK/Cancel placement, the dimming plane, and printing. The printing helpers build on
 * each other: TextBlockWidth measures the widest line at the current scale, FitScale turns that
 * into a shrink factor, and PrintScaled applies it around a single PrintAt, restoring the font's
 * scale afterwards.
 */
#include "GAME/screens/WINDOW_PARTS.h"

#include <algorithm>

#include "GAME/startup/GAME_GLOBALS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/render/JSPRITE.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

VECTOR2I ScreenCentre() { return VAK::ST_GAME::Get()->GetCenter(); }

bool KeyPressed(int key) { return VAK::ST_GAME::Get()->GetInput()->GetKey(key) == 1; }
bool EnterPressed() { return KeyPressed(INPUT_STATE::KEY_ENTER); }
bool EscapePressed() { return KeyPressed(INPUT_STATE::KEY_ESCAPE); }

void PlaceOkCancel(JBUTTONMAP4& ok, JBUTTONMAP4& cancel, float x, float y) {
  // For example, a 160-pixel quad puts OK at x-20 and Cancel at x+20.
  ok.SetPosition(static_cast<int>(x - static_cast<float>(ok.GetQuadWidth()) / 8.0f), static_cast<int>(y));
  cancel.SetPosition(static_cast<int>(x + static_cast<float>(cancel.GetQuadWidth()) / 8.0f), static_cast<int>(y));
}

void DrawDimmer() {
  if (blackSplain) blackSplain->Draw(0);
}

void PrintAt(BITMAP_FONT* font, int alignment, float x, float y, std::string_view text) {
  if (!font) return;
  font->SetAlignment(alignment);
  font->PrintText(static_cast<int>(x), static_cast<int>(y), text);
}

float TextBlockWidth(const BITMAP_FONT* font, std::string_view text) {
  if (!font) return 0.0f;
  int widest = 0;
  // Looping up to start == size visits the empty piece after a trailing newline; find's npos is
  // clamped to the size.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    widest = std::max(widest, font->GetTextWidth(text.substr(start, end - start)));
    start = end + 1;
  }
  return static_cast<float>(widest) * font->GetScale();
}

float FitScale(const BITMAP_FONT* font, std::string_view text, float width) {
  const float widest = TextBlockWidth(font, text);
  // For example, widest 400 into width 300 gives 0.75; a text that already fits, or measures 0,
  // keeps 1, and a negative width gives 0.
  return widest > width && widest > 0.0f ? std::max(width, 0.0f) / widest : 1.0f;
}

void PrintScaled(BITMAP_FONT* font, int alignment, float x, float y, std::string_view text, float factor) {
  if (!font) return;
  const float scale = font->GetScale();
  font->SetScale(scale * factor);
  if (alignment == JSPRITE::ANCHOR_LEFT || alignment == JSPRITE::ANCHOR_RIGHT) {
    const auto breaks = static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    // Left and right anchors get y raised by half the block's extra lines: two breaks at line
    // height 20, with scale and factor 1, lift it 20 pixels.
    y -= breaks * static_cast<float>(font->GetLineHeight()) * scale * factor * 0.5f;
  }
  // Scaled glyphs sampled point by point lose strokes (shrunk) or turn blocky (enlarged); filter them
  // smoothly.
  Grafix* renderer = VAK::ST_GAME::Get()->GetGrafix();
  if (factor != 1.0f) renderer->SetSmoothFilter(true);
  PrintAt(font, alignment, x, y, text);
  if (factor != 1.0f) renderer->SetSmoothFilter(false);
  font->SetScale(scale);
}

void PrintFitted(BITMAP_FONT* font, int alignment, float x, float y, std::string_view text, float width) {
  PrintScaled(font, alignment, x, y, text, FitScale(font, text, width));
}

}  // namespace GAME
