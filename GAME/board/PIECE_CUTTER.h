// The picture cutter: lays a jittered grid with interlocking tabs over a picture and cuts it into
// piece images, with every piece's outline, scatter target, fly-in start, rotation and speed.
//
// It is a pure function of the picture's size and pixels, the options and the generator: the shapes
// come from stateless hashes of corner and edge numbers and the generator is re-seeded with 0 first,
// so cutting the same picture with the same options again gives identical pieces. A saved puzzle
// stores no shapes and relies on that.
#pragma once

#include <cstdint>
#include <vector>

#include "ST/render/PIXEL_OPS.h"
#include "ST/shell/RANDOM_GEN.h"
#include "ST/shell/VECTOR2.h"

namespace GAME {

struct CUT_GRID {
  int columns = 0, rows = 0, cellW = 0, cellH = 0;
};

struct CUT_PARAMS {
  int Min = 3;              // pieces on the short side
  float distortion = 0.0f;  // 0..1 (above 1 acts as 1)
  bool rotation = false;
  int left = 50, top = 50, right = 974, bottom = 718;  // play rectangle
  VECTOR2I centre{512, 384};                           // the engine's logical centre
};

struct CUT_OUTLINES {
  CUT_GRID grid;
  std::vector<VECTOR2I> points;  // columns * rows * 24, grid order, relative to each cell's centre
};

struct CUT_PIECE {
  int column = 0, row = 0;
  bool border = false;
  int turns = 0;                 // quarter turns 0..3
  VECTOR2I target, start;        // scatter target and fly-in start
  float speed = 0.0f;            // the piece's speed factor (0.5..0.8), drawn in the cut's order
  int width = 0, height = 0;     // piece image size (cellW + m + 1) x (cellH + m + 1)
  std::vector<uint32_t> pixels;  // ARGB 0xAARRGGBB, row-major, width * height
};

struct CUT_RESULT {
  CUT_OUTLINES outlines;
  std::vector<CUT_PIECE> pieces;  // grid order
  std::vector<int> borderList;    // grid indexes in walk order
  float borderStep = 0.0f;        // seconds per border piece
  std::vector<uint32_t> mask;     // the picture-sized mask after the cut (outlines in transparent black)
};

// Points per piece outline.
inline constexpr int kOutlinePoints = 24;

// The Min the cutter accepts for a picture of that size (at least a 2 x 2 grid, cells of a sane size):
// Min clamped so that the grid is at least 2 x 2, cells are 16 to 1024 pixels on the short side where
// the picture allows it, and the short side has at most 64 pieces. 0 for a picture without pixels.
[[nodiscard]] int ClampMin(int width, int height, int Min);
[[nodiscard]] CUT_GRID ComputeGrid(int width, int height, int Min);  // Min clamped first

// Outlines of the grid, and the inner edges drawn into the picture-sized mask in the colour (glow as
// the preview wants it). Stateless draws only (Rand15/RandBit): no generator. The mask is drawn on as
// it stands: the preview fills it with 0x00FFFFFF first and draws in 0xFFFFFFFF with the glow. A mask
// without cells still gives the outlines of its size.
CUT_OUTLINES BuildOutlines(const PIXEL_GRID& mask, int Min, float distortion, uint32_t colour, bool glow);
// The same drawn on a given number of threads (0: one per CPU the process may use); the mask does not
// depend on it.
CUT_OUTLINES BuildOutlines(const PIXEL_GRID& mask, int Min, float distortion, uint32_t colour, bool glow, int threads);

// Re-seeds rng with 0 first, exactly as the engine's generator is re-seeded before a cut. The picture is
// read only. Draw order per piece: turns (rotation only), target x, target y, fly-in angle, speed.
// A picture without pixels gives an empty result (no pieces).
[[nodiscard]] CUT_RESULT CutPicture(const PIXEL_GRID& picture, const CUT_PARAMS& params, RANDOM_GEN& rng);
// The same on a given number of threads (0: one per CPU the process may use). The result does not
// depend on it.
[[nodiscard]] CUT_RESULT CutPicture(const PIXEL_GRID& picture, const CUT_PARAMS& params, RANDOM_GEN& rng, int threads);

// The pixel stage of the cut: each cell's region flood-filled out of the picture (bounded by the mask's
// transparent outline pixels), bevelled and softened. Regions are taken in grid order, each out of what
// the earlier ones left, and cross transparent picture areas without copying them; pieces are filled in parallel when
// the regions are closed and fall back to one fill after another when an outline leaks, so the images never depend on
// the thread count.
struct PIECE_IMAGES {
  std::vector<CUT_PIECE> pieces;  // grid order; column, row, border, size and pixels set
  bool filledInOrder = false;     // some region leaked into another, so the fills ran one by one
};
[[nodiscard]] PIECE_IMAGES ExtractPieces(const PIXEL_GRID& picture, const PIXEL_GRID& mask,
                                         const CUT_OUTLINES& outlines, float distortion, int threads);

}  // namespace GAME
