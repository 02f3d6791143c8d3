#include "GAME/board/PIECE_CUTTER.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using GAME::CUT_GRID;
using GAME::CUT_OUTLINES;
using GAME::CUT_PARAMS;
using GAME::CUT_PIECE;
using GAME::CUT_RESULT;
using GAME::kOutlinePoints;

// A picture with distinct colours, a transparent disc, a transparent band along the bottom and a
// half-transparent block, so the cut meets holes and partial alpha.
class PICTURE {
 public:
  PICTURE(int width, int height) : m_cells(static_cast<size_t>(width) * height), m_grid{m_cells.data(), width, height} {
    const int r = height / 6;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        uint32_t colour = (static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u) & 0xFFFFFFu;
        const int dx = x - width / 3;
        const int dy = y - height / 2;
        uint32_t alpha = 255;
        if (dx * dx + dy * dy < r * r || y > height - height / 10) alpha = 0;
        if (x > width * 2 / 3 && x < width * 5 / 6 && y < height / 3) alpha = 128;
        m_grid.At(x, y) = colour | alpha << 24;
      }
    }
  }
  const PIXEL_GRID& Grid() const { return m_grid; }

 private:
  std::vector<uint32_t> m_cells;
  PIXEL_GRID m_grid;
};

CUT_PARAMS Params(int Min, float distortion, bool rotation = true) {
  CUT_PARAMS params;
  params.Min = Min;
  params.distortion = distortion;
  params.rotation = rotation;
  return params;
}

class HASH {
 public:
  void Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      m_value = (m_value ^ ((v >> (8 * i)) & 0xFF)) * 1099511628211ull;
    }
  }
  void Add(VECTOR2I p) {
    Add(static_cast<uint64_t>(static_cast<uint32_t>(p.x)));
    Add(static_cast<uint64_t>(static_cast<uint32_t>(p.y)));
  }
  uint64_t Value() const { return m_value; }

 private:
  uint64_t m_value = 14695981039346656037ull;
};

uint64_t HashOutlines(const CUT_OUTLINES& outlines) {
  HASH hash;
  hash.Add(static_cast<uint64_t>(outlines.grid.columns) << 32 | static_cast<uint32_t>(outlines.grid.rows));
  for (const VECTOR2I p : outlines.points) hash.Add(p);
  return hash.Value();
}

uint64_t HashCut(const CUT_RESULT& cut) {
  HASH hash;
  hash.Add(HashOutlines(cut.outlines));
  for (const CUT_PIECE& piece : cut.pieces) {
    hash.Add(static_cast<uint64_t>(piece.turns) | static_cast<uint64_t>(piece.border) << 8);
    hash.Add(piece.target);
    hash.Add(piece.start);
    hash.Add(std::bit_cast<uint32_t>(piece.speed));
    hash.Add(static_cast<uint64_t>(piece.width) << 32 | static_cast<uint32_t>(piece.height));
    for (const uint32_t v : piece.pixels) hash.Add(v);
  }
  for (const int i : cut.borderList) hash.Add(static_cast<uint64_t>(i));
  hash.Add(std::bit_cast<uint32_t>(cut.borderStep));
  for (const uint32_t v : cut.mask) hash.Add(v);
  return hash.Value();
}

VECTOR2I Centre(const CUT_GRID& grid, int column, int row) {
  return {column * grid.cellW + grid.cellW / 2, row * grid.cellH + grid.cellH / 2};
}

// Outline point i of a piece in picture coordinates.
VECTOR2I Absolute(const CUT_OUTLINES& outlines, int column, int row, int i) {
  const VECTOR2I p = outlines.points[static_cast<size_t>(row * outlines.grid.columns + column) * kOutlinePoints + i];
  const VECTOR2I c = Centre(outlines.grid, column, row);
  return {p.x + c.x, p.y + c.y};
}

TEST(PieceCutter, GridFollowsTheShortSide) {
  struct CASE {
    int width, height, Min;
    CUT_GRID expected;
  };
  const CASE cases[] = {
      {1024, 768, 3, {4, 3, 256, 256}},  {600, 600, 3, {3, 3, 200, 200}},   {1200, 600, 3, {6, 3, 200, 200}},
      {576, 1024, 3, {3, 5, 192, 205}},  {1024, 576, 24, {43, 24, 24, 24}}, {1920, 1080, 24, {43, 24, 45, 45}},
      {2400, 1600, 3, {5, 3, 480, 533}},
  };
  for (const CASE& c : cases) {
    const CUT_GRID grid = GAME::ComputeGrid(c.width, c.height, c.Min);
    EXPECT_EQ(grid.columns, c.expected.columns) << c.width << "x" << c.height;
    EXPECT_EQ(grid.rows, c.expected.rows) << c.width << "x" << c.height;
    EXPECT_EQ(grid.cellW, c.expected.cellW) << c.width << "x" << c.height;
    EXPECT_EQ(grid.cellH, c.expected.cellH) << c.width << "x" << c.height;
  }
}

TEST(PieceCutter, ClampMinKeepsAtLeastTwoByTwoAndSaneCells) {
  struct CASE {
    int width, height, Min, expected;
  };
  const CASE cases[] = {
      {1024, 768, 3, 3},    {1024, 768, 15, 15}, {1024, 768, 0, 2},    {1024, 768, 1, 2},
      {1024, 768, -7, 2},   {1024, 768, 1 << 30, 48}, {4096, 4096, 1000, 64}, {8, 8, 3, 2},
      {1, 1, 3, 2},         {0, 768, 3, 0},      {1024, -1, 3, 0},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(GAME::ClampMin(c.width, c.height, c.Min), c.expected) << c.width << "x" << c.height << " " << c.Min;
  }
}

// Re-cutting gives the same pieces whatever the generator's earlier state and the thread count;
// distortion above 1 acts as 1.
TEST(PieceCutter, ReCutIsIdentical) {
  const PICTURE picture(480, 320);
  uint64_t atOne = 0;
  for (const float distortion : {0.0f, 0.25f, 0.5f, 1.0f, 1.7f}) {
    RANDOM_GEN fresh;
    RANDOM_GEN used;
    for (int i = 0; i < 17; ++i) (void)used.Int(0, 100);
    const CUT_RESULT serial = GAME::CutPicture(picture.Grid(), Params(6, distortion), fresh, 1);
    const CUT_RESULT parallel = GAME::CutPicture(picture.Grid(), Params(6, distortion), used, 8);
    ASSERT_EQ(serial.pieces.size(), 9u * 6u);
    EXPECT_EQ(HashCut(serial), HashCut(parallel)) << distortion;
    EXPECT_EQ(fresh.GetSeed(), used.GetSeed()) << distortion;
    if (distortion == 1.0f) atOne = HashCut(serial);
    if (distortion > 1.0f) {
      EXPECT_EQ(HashCut(serial), atOne);
    }
  }
}

// Neighbours share their edge points; without distortion the corners sit on the regular grid; the side
// each tab bulges to depends on the edge only, not on the distortion.
TEST(PieceCutter, OutlinesOfNeighboursMatch) {
  std::vector<uint32_t> cells(1024 * 768, 0xFFFFFFFFu);
  const PIXEL_GRID mask{cells.data(), 1024, 768};
  std::vector<int> bulgeAtZero;
  for (const float distortion : {0.0f, 0.5f, 1.0f}) {
    const CUT_OUTLINES outlines = GAME::BuildOutlines(mask, 5, distortion, 0x00FFFFFFu, false);
    const CUT_GRID& g = outlines.grid;
    ASSERT_EQ(outlines.points.size(), static_cast<size_t>(g.columns * g.rows * kOutlinePoints));
    std::vector<int> bulge;
    for (int r = 0; r < g.rows; ++r) {
      for (int c = 0; c < g.columns; ++c) {
        if (distortion == 0.0f) {
          EXPECT_EQ(Absolute(outlines, c, r, 0), (VECTOR2I{c * g.cellW, r * g.cellH}));
        }
        if (c + 1 < g.columns) {
          for (int i = 0; i <= 6; ++i) {
            const int other = i == 0 ? 0 : i == 6 ? 18 : 24 - i;
            EXPECT_EQ(Absolute(outlines, c, r, 6 + i), Absolute(outlines, c + 1, r, other));
          }
          // Knob point against the neck's line: left of it (negative) bulges into the left piece.
          bulge.push_back(Absolute(outlines, c, r, 9).x < Absolute(outlines, c, r, 7).x ? -1 : 1);
        }
        if (r + 1 < g.rows) {
          for (int i = 1; i <= 5; ++i) EXPECT_EQ(Absolute(outlines, c, r, 18 - i), Absolute(outlines, c, r + 1, i));
          bulge.push_back(Absolute(outlines, c, r, 3).y < Absolute(outlines, c, r, 1).y ? -1 : 1);
        }
      }
    }
    if (distortion == 0.0f) bulgeAtZero = bulge;
    EXPECT_EQ(bulge, bulgeAtZero) << distortion;
  }
}

}  // namespace
