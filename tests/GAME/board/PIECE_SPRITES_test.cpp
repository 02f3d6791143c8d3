// The pieces' drawing as the renderer records it, headless: the hint's pulsing highlight.
#include "GAME/board/PIECE_SPRITES.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/board/PUZZLE_PIECE.h"
#include "ST/render/Grafix.h"

namespace {

// The alpha of the additive highlight drawn over the piece in this frame, 0 when none was drawn.
float HighlightAlpha(const Grafix& g) {
  for (const DRAW_ITEM& item : g.GetDrawList().items) {
    if (item.blend == 3) return float(item.Color() >> 24) / 255.0f;
  }
  return 0.0f;
}

// Over a whole pulse the hinted piece lights up and goes dark again, but never so far that the
// additive white covers its picture: at most about a third of white is added.
TEST(PieceSprites, AHintedPiecePulsesAndKeepsItsPictureReadable) {
  Grafix g;
  GAME::PIECE_SPRITES sprites(g);
  GAME::CUT_PIECE cut;
  cut.width = cut.height = 8;
  cut.pixels.assign(64, 0xFF806040u);
  sprites.Upload({cut});
  GAME::PUZZLE_PIECE piece;
  piece.hint = true;
  float lowest = 1.0f;
  float highest = 0.0f;
  for (uint32_t tick = 0; tick < 1300; tick += 5) {
    g.ClearDrawList();
    const float s = sprites.Draw(piece, 0, 100.0f, 100.0f, false, tick);
    if (s > 0.0f) sprites.DrawHighlight(piece, 0, 100.0f, 100.0f, s);
    const float a = HighlightAlpha(g);
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
  }
  EXPECT_LT(lowest, 0.02f) << "the pulse goes down to nothing";
  EXPECT_GT(highest, 0.25f) << "and up to a glow that stands out";
  EXPECT_LE(highest, 0.31f) << "which leaves the picture readable";
}

}  // namespace
