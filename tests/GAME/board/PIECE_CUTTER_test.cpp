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

// 4-connected regions of the mask's non-outline cells; the picture's outermost rows and columns count
// as outline, as they do for the fill. Outline cells get -1.
struct REGIONS {
  std::vector<int> label;
  std::vector<int> size;
  int count = 0;
};

REGIONS LabelRegions(const std::vector<uint32_t>& mask, int width, int height) {
  REGIONS regions;
  regions.label.assign(mask.size(), -1);
  const auto open = [&](int x, int y) {
    return x > 0 && y > 0 && x < width - 1 && y < height - 1 && (mask[static_cast<size_t>(y) * width + x] >> 24) != 0;
  };
  std::vector<VECTOR2I> stack;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!open(x, y) || regions.label[static_cast<size_t>(y) * width + x] >= 0) continue;
      const int id = regions.count++;
      regions.size.push_back(0);
      regions.label[static_cast<size_t>(y) * width + x] = id;
      stack.assign(1, {x, y});
      while (!stack.empty()) {
        const VECTOR2I p = stack.back();
        stack.pop_back();
        ++regions.size[static_cast<size_t>(id)];
        for (const VECTOR2I n :
             {VECTOR2I{p.x + 1, p.y}, VECTOR2I{p.x - 1, p.y}, VECTOR2I{p.x, p.y + 1}, VECTOR2I{p.x, p.y - 1}}) {
          if (!open(n.x, n.y) || regions.label[static_cast<size_t>(n.y) * width + n.x] >= 0) continue;
          regions.label[static_cast<size_t>(n.y) * width + n.x] = id;
          stack.push_back(n);
        }
      }
    }
  }
  return regions;
}

// Cells within two cells (in any direction) of an outline cell: the bevel and the edge softening may
// spill there from either side.
std::vector<bool> NearOutline(const REGIONS& regions, int width, int height) {
  std::vector<bool> near(regions.label.size(), false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (regions.label[static_cast<size_t>(y) * width + x] >= 0) continue;
      for (int ny = std::max(0, y - 2); ny <= std::min(height - 1, y + 2); ++ny) {
        for (int nx = std::max(0, x - 2); nx <= std::min(width - 1, x + 2); ++nx)
          near[static_cast<size_t>(ny) * width + nx] = true;
      }
    }
  }
  return near;
}

// Where a piece image lies on the picture: its last column and row are the picture's right - 1 and
// bottom - 1, with the cell's centre in the middle.
VECTOR2I ImageOrigin(const CUT_GRID& grid, const CUT_PIECE& piece) {
  const VECTOR2I c = Centre(grid, piece.column, piece.row);
  return {c.x + piece.width / 2 - piece.width, c.y + piece.height / 2 - piece.height};
}

VECTOR2I Seed(const CUT_OUTLINES& outlines, int column, int row) {
  const VECTOR2I* p = &outlines.points[static_cast<size_t>(row * outlines.grid.columns + column) * kOutlinePoints];
  const VECTOR2I c = Centre(outlines.grid, column, row);
  return {(p[23].x + p[7].x) / 2 + c.x, (p[1].y + p[13].y) / 2 + c.y};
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
      {1024, 768, 3, 3},  {1024, 768, 15, 15},      {1024, 768, 0, 2},      {1024, 768, 1, 2},
      {1024, 768, -7, 2}, {1024, 768, 1 << 30, 48}, {4096, 4096, 1000, 64}, {8, 8, 3, 2},
      {1, 1, 3, 2},       {0, 768, 3, 0},           {1024, -1, 3, 0},       {4000, 3000, 2, 3},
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

// The preview's outlines (white with a glow) come out the same whether the edges are drawn one by one
// or in parallel bands, on wide, tall and fine grids.
TEST(PieceCutter, PreviewOutlinesDoNotDependOnThreads) {
  struct CASE {
    int width, height, Min;
  };
  const CASE cases[] = {{1024, 576, 20}, {300, 900, 7}, {1024, 768, 40}};
  for (const CASE& c : cases) {
    std::vector<uint32_t> one(static_cast<size_t>(c.width) * c.height, 0x00FFFFFFu);
    std::vector<uint32_t> many = one;
    const CUT_OUTLINES a = GAME::BuildOutlines({one.data(), c.width, c.height}, c.Min, 1.0f, 0xFFFFFFFFu, true, 1);
    const CUT_OUTLINES b = GAME::BuildOutlines({many.data(), c.width, c.height}, c.Min, 1.0f, 0xFFFFFFFFu, true, 8);
    EXPECT_EQ(HashOutlines(a), HashOutlines(b)) << c.width << "x" << c.height;
    EXPECT_TRUE(one == many) << c.width << "x" << c.height;
  }
}

// The preview's lines are soft all round: every pixel next to a line pixel, diagonal ones included,
// is part of a translucent white seam, so the lines show no steps or beads when the preview is drawn
// scaled.
TEST(PieceCutter, PreviewOutlinesHaveASoftSeamAllRound) {
  const int w = 400;
  const int h = 300;
  std::vector<uint32_t> cells(static_cast<size_t>(w) * h, 0x00FFFFFFu);
  (void)GAME::BuildOutlines({cells.data(), w, h}, 4, 1.0f, 0xFFFFFFFFu, true);
  const auto at = [&](int x, int y) { return cells[static_cast<size_t>(y) * w + x]; };
  int lines = 0;
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      if (at(x, y) != 0xFFFFFFFFu) continue;
      ++lines;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const uint32_t n = at(x + dx, y + dy);
          if (n == 0xFFFFFFFFu) continue;
          ASSERT_EQ(n & 0x00FFFFFFu, 0x00FFFFFFu) << x + dx << "," << y + dy;
          ASSERT_GT(n >> 24, 0u) << "an empty pixel next to the line at " << x + dx << "," << y + dy;
          ASSERT_LT(n >> 24, 0xFFu) << x + dx << "," << y + dy;
        }
      }
    }
  }
  EXPECT_GT(lines, 0);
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

constexpr int kPocket = 16;

// Every opaque pixel off the outlines ends up in exactly one piece: the one whose seed lies in its
// region, and that region fits inside the piece image. Outline pixels are shared by both sides.
TEST(PieceCutter, EveryPixelInExactlyOnePiece) {
  struct CASE {
    int width, height, Min;
    float distortion;
  };
  const CASE cases[] = {
      {600, 600, 3, 0.0f},   {600, 600, 3, 1.0f},   {1200, 600, 3, 0.5f},  {1024, 768, 3, 0.0f},   {1024, 768, 3, 1.0f},
      {1024, 576, 24, 0.5f}, {1024, 576, 24, 1.0f}, {2400, 1600, 3, 1.0f}, {2600, 2600, 10, 0.5f},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " Min " << c.Min << " d " << c.distortion);
    const PICTURE picture(c.width, c.height);
    RANDOM_GEN rng;
    const CUT_RESULT cut = GAME::CutPicture(picture.Grid(), Params(c.Min, c.distortion), rng);
    const CUT_GRID& grid = cut.outlines.grid;
    const REGIONS regions = LabelRegions(cut.mask, c.width, c.height);
    const std::vector<bool> near = NearOutline(regions, c.width, c.height);
    std::vector<int> owner(static_cast<size_t>(regions.count), -1);
    for (size_t i = 0; i < cut.pieces.size(); ++i) {
      const CUT_PIECE& piece = cut.pieces[i];
      const VECTOR2I seed = Seed(cut.outlines, piece.column, piece.row);
      const int label = regions.label[static_cast<size_t>(seed.y) * c.width + seed.x];
      ASSERT_GE(label, 0) << "seed of piece " << i << " on an outline";
      ASSERT_EQ(owner[static_cast<size_t>(label)], -1) << "two seeds in one region";
      owner[static_cast<size_t>(label)] = static_cast<int>(i);
    }
    int lost = 0, missing = 0, doubled = 0, clipped = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const int label = regions.label[static_cast<size_t>(y) * c.width + x];
        if (label < 0 || (picture.Grid().At(x, y) >> 24) == 0) continue;
        const int k = owner[static_cast<size_t>(label)];
        if (k < 0) {
          // Where two edges meet at a corner their curves can close a pocket of a few pixels.
          if (regions.size[static_cast<size_t>(label)] >= kPocket) ++lost;
          continue;
        }
        const CUT_PIECE& piece = cut.pieces[static_cast<size_t>(k)];
        const VECTOR2I o = ImageOrigin(grid, piece);
        if (x < o.x || y < o.y || x >= o.x + piece.width || y >= o.y + piece.height) {
          ++clipped;
        } else if ((piece.pixels[static_cast<size_t>(y - o.y) * piece.width + (x - o.x)] >> 24) != 255) {
          ++missing;
        }
      }
    }
    for (size_t i = 0; i < cut.pieces.size(); ++i) {
      const CUT_PIECE& piece = cut.pieces[i];
      const VECTOR2I o = ImageOrigin(grid, piece);
      for (int ty = 0; ty < piece.height; ++ty) {
        for (int tx = 0; tx < piece.width; ++tx) {
          const int x = o.x + tx, y = o.y + ty;
          if (x < 0 || y < 0 || x >= c.width || y >= c.height ||
              (piece.pixels[static_cast<size_t>(ty) * piece.width + tx] >> 24) == 0)
            continue;
          const int label = regions.label[static_cast<size_t>(y) * c.width + x];
          if (label >= 0 && !near[static_cast<size_t>(y) * c.width + x] &&
              owner[static_cast<size_t>(label)] != static_cast<int>(i))
            ++doubled;
        }
      }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(clipped, 0);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(doubled, 0);

    // Outline pixels next to a piece's opaque pixels are opaque in that piece too (unless black), so
    // joined neighbours overlap by the outline and no seam shows.
    int seams = 0;
    for (int y = 1; y < c.height - 1; ++y) {
      for (int x = 1; x < c.width - 1; ++x) {
        if (regions.label[static_cast<size_t>(y) * c.width + x] >= 0 || (picture.Grid().At(x, y) & 0xFFFFFFu) == 0) {
          continue;
        }
        for (const VECTOR2I n : {VECTOR2I{x + 1, y}, VECTOR2I{x - 1, y}, VECTOR2I{x, y + 1}, VECTOR2I{x, y - 1}}) {
          const int label = regions.label[static_cast<size_t>(n.y) * c.width + n.x];
          if (label < 0 || owner[static_cast<size_t>(label)] < 0 || (picture.Grid().At(n.x, n.y) >> 24) == 0) continue;
          const CUT_PIECE& piece = cut.pieces[static_cast<size_t>(owner[static_cast<size_t>(label)])];
          const VECTOR2I o = ImageOrigin(grid, piece);
          if ((piece.pixels[static_cast<size_t>(y - o.y) * piece.width + (x - o.x)] >> 24) == 0) ++seams;
        }
      }
    }
    EXPECT_EQ(seams, 0);
  }
}

// Border pieces are flagged and have straight outer sides; the border walk visits each of them once,
// clockwise from the top-left corner, one grid step at a time.
TEST(PieceCutter, BorderPiecesAndBorderWalk) {
  struct CASE {
    int width, height, Min;
  };
  const CASE cases[] = {{600, 600, 3}, {1200, 600, 3}, {1024, 768, 3}, {576, 1024, 4}, {64, 64, 2}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " Min " << c.Min);
    const PICTURE picture(c.width, c.height);
    RANDOM_GEN rng;
    const CUT_RESULT cut = GAME::CutPicture(picture.Grid(), Params(c.Min, 1.0f), rng);
    const CUT_GRID& g = cut.outlines.grid;
    ASSERT_EQ(cut.pieces.size(), static_cast<size_t>(g.columns * g.rows));
    std::set<int> border;
    for (size_t i = 0; i < cut.pieces.size(); ++i) {
      const CUT_PIECE& piece = cut.pieces[i];
      ASSERT_EQ(piece.column + piece.row * g.columns, static_cast<int>(i));
      const bool top = piece.row == 0, bottom = piece.row == g.rows - 1;
      const bool left = piece.column == 0, right = piece.column == g.columns - 1;
      EXPECT_EQ(piece.border, top || bottom || left || right) << i;
      if (piece.border) border.insert(static_cast<int>(i));
      const VECTOR2I* p = &cut.outlines.points[i * kOutlinePoints];
      const auto straight = [&](int first, VECTOR2I middle) {
        for (int k = first; k < first + 5; ++k) EXPECT_EQ(p[k], middle) << "piece " << i << " point " << k;
      };
      const auto onLine = [&](int a, int b, bool horizontal, int value) {
        EXPECT_EQ(horizontal ? p[a].y : p[a].x, value) << "piece " << i << " point " << a;
        EXPECT_EQ(horizontal ? p[b].y : p[b].x, value) << "piece " << i << " point " << b;
      };
      if (top) straight(1, {0, -(g.cellH / 2)}), onLine(0, 6, true, -(g.cellH / 2));
      if (bottom) straight(13, {0, g.cellH / 2});
      if (left) straight(19, {-(g.cellW / 2), 0}), onLine(0, 18, false, -(g.cellW / 2));
      if (right) straight(7, {g.cellW / 2, 0}), onLine(6, 12, false, g.cellW / 2);
    }
    ASSERT_EQ(cut.borderList.size(), static_cast<size_t>(2 * (g.columns + g.rows - 2)));
    EXPECT_EQ(std::set<int>(cut.borderList.begin(), cut.borderList.end()), border);
    EXPECT_EQ(cut.borderList.front(), 0);
    for (size_t i = 0; i < cut.borderList.size(); ++i) {
      const int a = cut.borderList[i], b = cut.borderList[(i + 1) % cut.borderList.size()];
      EXPECT_EQ(std::abs(a % g.columns - b % g.columns) + std::abs(a / g.columns - b / g.columns), 1) << i;
    }
    EXPECT_EQ(cut.borderStep, static_cast<float>(0.4 / (g.columns + g.rows - 2) * 2));
  }
}

// Odd pictures and settings are clamped to a grid of at least 2 x 2 and cut without a fault; targets
// stay inside the play area even where a cell is larger than it.
TEST(PieceCutter, DegenerateInputsAreClamped) {
  struct CASE {
    int width, height, Min;
    int columns, rows;
  };
  const CASE cases[] = {
      {8, 8, 3, 2, 2},       {1, 1, 3, 2, 2},      {3, 200, 3, 2, 133},
      {1024, 768, 0, 3, 2},  {1024, 768, 1, 3, 2}, {1024, 768, 1 << 30, 64, 48},
      {2048, 2048, 2, 2, 2},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " Min " << c.Min);
    const PICTURE picture(c.width, c.height);
    RANDOM_GEN rng;
    const CUT_RESULT cut = GAME::CutPicture(picture.Grid(), Params(c.Min, 1.0f), rng);
    const CUT_GRID& g = cut.outlines.grid;
    EXPECT_EQ(g.columns, c.columns);
    EXPECT_EQ(g.rows, c.rows);
    ASSERT_EQ(cut.pieces.size(), static_cast<size_t>(g.columns * g.rows));
    EXPECT_EQ(cut.borderList.size(), static_cast<size_t>(2 * (g.columns + g.rows - 2)));
    EXPECT_EQ(cut.mask.size(), static_cast<size_t>(c.width * c.height));
    const CUT_PARAMS area = Params(c.Min, 1.0f);
    for (const CUT_PIECE& piece : cut.pieces) {
      ASSERT_EQ(piece.pixels.size(), static_cast<size_t>(piece.width * piece.height));
      EXPECT_GE(piece.target.x, area.left);
      EXPECT_GE(piece.target.y, area.top);
      EXPECT_LE(piece.target.x, std::max(area.right, area.left + g.cellW / 2));
      EXPECT_LE(piece.target.y, std::max(area.bottom, area.top + g.cellH / 2));
      EXPECT_TRUE(piece.speed >= 0.5f && piece.speed <= 0.8f);
    }
  }
  RANDOM_GEN rng;
  EXPECT_TRUE(GAME::CutPicture(PIXEL_GRID{}, Params(3, 0.0f), rng).pieces.empty());
  std::vector<uint32_t> none;
  EXPECT_TRUE(GAME::BuildOutlines(PIXEL_GRID{none.data(), 0, 0}, 3, 0.0f, 0, true).points.empty());
}

// The generator's draws of a cut, worked by hand from its formula: a 64 x 64 picture cut 2 x 2 (cells of
// 32, so targets lie in (66, 66)..(958, 702)) with rotation on. After the re-seed with 0 the first draw
// is (0 + 1) x 214013 + 2531011 = 2745024, mixed 2745024 ^ (2745024 >> 15) = 2744979: turns
// 2744979 % 4 = 3. The next, 3358014080, mixed 3357977294: target x 66 + 3357977294 % 893 = 884; then
// target y 66 + 3267343932 % 637 = 282; the angle 3612100864 >> 16 = 55116 of 65535 of a turn; the
// speed. Each piece takes its five draws in that order, in grid order.
TEST(PieceCutter, EachPieceDrawsTurnsTargetXTargetYAngleAndSpeedInTurn) {
  struct EXPECTED {
    int turns;
    VECTOR2I target, start;
    float speed;
  };
  const EXPECTED expected[4] = {{3, {884, 282}, {897, -214}, 0.6789013743400574f},
                                {3, {350, 606}, {-142, 665}, 0.6947585344314575f},
                                {1, {794, 700}, {401, 1087}, 0.6268391013145447f},
                                {0, {147, 647}, {972, 926}, 0.5525658130645752f}};
  const PICTURE picture(64, 64);
  RANDOM_GEN rng;
  const CUT_RESULT cut = GAME::CutPicture(picture.Grid(), Params(2, 0.0f), rng);
  ASSERT_EQ(cut.pieces.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(cut.pieces[i].turns, expected[i].turns) << i;
    EXPECT_EQ(cut.pieces[i].target, expected[i].target) << i;
    EXPECT_EQ(cut.pieces[i].start, expected[i].start) << i;
    EXPECT_FLOAT_EQ(cut.pieces[i].speed, expected[i].speed) << i;
  }
}

// The bevel and the edge softening by value, on one piece: a grey (128) L on a transparent picture,
// cut as a single cell with no outline, so the L's own edges are the piece's. The bevel is 2 pixels
// deep with strength 20 (piece images under 100 pixels): the left edge lightens by 20 then 18, the
// right edge darkens by 19 then 18, and the last pixel again by 18 from the next empty one. The
// transparent pixel in the L's inner corner, with two opaque neighbours, takes alpha 230 and the
// colour of its upper neighbour (darkened by 19 as the bottom edge of its column).
TEST(PieceCutter, BevelAndSoftenedCornerByValue) {
  std::vector<uint32_t> pixels(40 * 40, 0u);
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 30; ++x) {
      if (x < 20 || y < 20) pixels[static_cast<size_t>(y) * 40 + x] = 0xFF808080u;
    }
  }
  std::vector<uint32_t> mask(40 * 40, 0xFFFFFFFFu);
  CUT_OUTLINES outlines;
  outlines.grid = {1, 1, 40, 40};
  outlines.points.assign(kOutlinePoints, VECTOR2I{0, 0});
  const GAME::PIECE_IMAGES images =
      GAME::ExtractPieces({pixels.data(), 40, 40}, {mask.data(), 40, 40}, outlines, 0.0f, 1);
  ASSERT_EQ(images.pieces.size(), 1u);
  const CUT_PIECE& piece = images.pieces[0];
  // The image is 65 x 65 with the cell's centre (20, 20) at its centre: picture (x, y) is (x + 13, y + 13).
  ASSERT_EQ(piece.width, 65);
  const auto at = [&](int x, int y) { return piece.pixels[static_cast<size_t>(y + 13) * 65 + (x + 13)]; };
  EXPECT_EQ(at(10, 15), 0xFF949494u);  // 128 + 20
  EXPECT_EQ(at(11, 15), 0xFF929292u);  // 128 + 18
  EXPECT_EQ(at(12, 15), 0xFF808080u);
  EXPECT_EQ(at(28, 15), 0xFF6E6E6Eu);  // 128 - 18
  EXPECT_EQ(at(29, 15), 0xFF5B5B5Bu);  // 128 - 19 - 18
  EXPECT_EQ(at(20, 20), 0xE66D6D6Du);  // alpha 230, the colour of (20, 19): 128 - 19
}

// An outline with gaps lets a region run into its neighbours. The pieces then depend on the order the
// regions are filled in, and a parallel cut must give what one fill after another gives.
TEST(PieceCutter, LeakingOutlinesGiveTheInOrderPieces) {
  const PICTURE picture(600, 400);
  for (const bool gaps : {false, true}) {
    std::vector<uint32_t> cells(600 * 400, 0xFFFFFFFFu);
    const PIXEL_GRID mask{cells.data(), 600, 400};
    const CUT_OUTLINES outlines = GAME::BuildOutlines(mask, 4, 0.5f, 0x00FFFFFFu, false);
    if (gaps) {
      // A cut across every vertical edge and one across every horizontal edge, both away from the
      // picture's top left so regions run left and up beyond their images too.
      for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
          if ((y >= 200 && y < 204) || (x >= 300 && x < 304)) cells[static_cast<size_t>(y) * 600 + x] = 0xFFFFFFFFu;
        }
      }
    }
    const GAME::PIECE_IMAGES inOrder = GAME::ExtractPieces(picture.Grid(), mask, outlines, 0.5f, 1);
    const GAME::PIECE_IMAGES parallel = GAME::ExtractPieces(picture.Grid(), mask, outlines, 0.5f, 6);
    EXPECT_EQ(parallel.filledInOrder, gaps);
    ASSERT_EQ(inOrder.pieces.size(), parallel.pieces.size());
    for (size_t i = 0; i < inOrder.pieces.size(); ++i) {
      EXPECT_TRUE(inOrder.pieces[i].pixels == parallel.pieces[i].pixels) << "piece " << i << " gaps " << gaps;
    }
  }
}

}  // namespace
