#include "ST/render/PIXEL_OPS.h"

#include <gtest/gtest.h>

#include "ST/render/Grafix.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::set<std::pair<int, int>>;

// A grid with guard cells before and after it, so writes past either end show up.
class GuardedGrid {
 public:
  static constexpr uint32_t kGuard = 0xDEADBEEFu;
  static constexpr size_t kGuardCells = 64;

  GuardedGrid(int width, int height, uint32_t fill = 0)
      : m_buffer(static_cast<size_t>(width) * height + 2 * kGuardCells, kGuard) {
    m_grid = {m_buffer.data() + kGuardCells, width, height};
    std::fill_n(m_grid.cells, static_cast<size_t>(width) * height, fill);
  }
  const PIXEL_GRID& grid() const { return m_grid; }
  uint32_t& at(int x, int y) { return m_grid.At(x, y); }

  bool GuardsIntact() const {
    const auto guard = [](uint32_t v) { return v == kGuard; };
    return std::all_of(m_buffer.begin(), m_buffer.begin() + kGuardCells, guard) &&
           std::all_of(m_buffer.end() - kGuardCells, m_buffer.end(), guard);
  }
  Cells CellsEqualTo(uint32_t value) const {
    Cells cells;
    for (int y = 0; y < m_grid.height; ++y) {
      for (int x = 0; x < m_grid.width; ++x) {
        if (m_grid.At(x, y) == value) cells.insert({x, y});
      }
    }
    return cells;
  }

 private:
  std::vector<uint32_t> m_buffer;
  PIXEL_GRID m_grid;
};

constexpr uint32_t kInk = 7;

std::unique_ptr<POLY_POINT> Polygon(std::vector<VECTOR2I> points, bool reversed = false) {
  if (reversed) std::reverse(points.begin(), points.end());
  auto head = std::make_unique<POLY_POINT>();
  MakePolygon(points, head.get());
  return head;
}

}  // namespace

TEST(CurvePoints, TruncateTowardZero) {
  // A control point at -3 puts the middle of the curve at -1.5, which truncates to -1, not -2.
  EXPECT_EQ(BezierQuadPoint({0, 0}, {-3, -3}, {0, 0}, 0.5), VECTOR2I(-1, -1));
  EXPECT_EQ(BezierQuadPoint({1, 2}, {50, 60}, {7, 9}, 0.0), VECTOR2I(1, 2));
  EXPECT_EQ(BezierQuadPoint({1, 2}, {50, 60}, {7, 9}, 1.0), VECTOR2I(7, 9));
  // The smoothed span runs between the sides' midpoints, halved toward zero: -3 / 2 is -1.
  EXPECT_EQ(BezierSmoothPoint({-3, 5}, {0, 0}, {4, -7}, 0.0), VECTOR2I(-1, 2));
  EXPECT_EQ(BezierSmoothPoint({-3, 5}, {0, 0}, {4, -7}, 1.0), VECTOR2I(2, -3));
  EXPECT_EQ(BezierCubicPoint({0, 0}, {0, 30}, {30, 30}, {30, 0}, 0.5), VECTOR2I(15, 22));
}

TEST(GridLine, WritesFromTheStartUpToOneStepShortOfTheEnd) {
  struct Case {
    int x0, y0, x1, y1;
    Cells expected;
  };
  const Case cases[] = {
      {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
      {3, 0, 0, 0, {{3, 0}, {2, 0}, {1, 0}}},
      {0, 0, 0, 0, {{0, 0}}},
      {0, 0, 0, 3, {{0, 0}, {0, 1}, {0, 2}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {5, 5, 2, 2, {{5, 5}, {4, 4}, {3, 3}}},
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {0, 0, 1, 1, {{0, 0}}},
  };
  for (const Case& c : cases) {
    GuardedGrid g(8, 8);
    DrawGridLine(c.x0, c.y0, c.x1, c.y1, g.grid(), kInk);
    EXPECT_EQ(g.CellsEqualTo(kInk), c.expected) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

TEST(GridLine, ConsecutiveSegmentsOfACurveLeaveOutOnlyItsLastPoint) {
  GuardedGrid g(16, 2);
  DrawBezierQuad({0, 0}, {5, 0}, {10, 0}, g.grid(), kInk);
  Cells expected;
  for (int x = 0; x < 10; ++x) expected.insert({x, 0});
  EXPECT_EQ(g.CellsEqualTo(kInk), expected);
}

TEST(GridLine, ClipsOnEverySideAsIfTheGridWereAWindowOnALargerOne) {
  // Lines are translation-invariant, so the clipped result must be the unclipped line drawn into a
  // larger grid and seen through a window at the offset.
  constexpr int kSize = 8;
  constexpr int kOffset = 40;
  const std::array<std::array<int, 4>, 8> lines = {{
      {-5, 3, 20, 3},   // through left and right
      {3, -9, 4, 30},   // through top and bottom
      {6, 2, 15, 5},    // out at the right; a wrap would land at the left of the next row
      {1, 6, -12, 4},   // out at the left; a wrap would land at the right of the previous row
      {-3, -3, 11, 11}, // corner to corner
      {9, -2, 12, 20},  // beside the grid, never inside
      {-30, 40, 30, -20},
      {7, 7, 7, 7},
  }};
  for (const auto& l : lines) {
    GuardedGrid small(kSize, kSize);
    GuardedGrid large(kSize + 2 * kOffset, kSize + 2 * kOffset);
    DrawGridLine(l[0], l[1], l[2], l[3], small.grid(), kInk);
    DrawGridLine(l[0] + kOffset, l[1] + kOffset, l[2] + kOffset, l[3] + kOffset, large.grid(), kInk);
    Cells expected;
    for (const auto& [x, y] : large.CellsEqualTo(kInk)) {
      const int sx = x - kOffset;
      const int sy = y - kOffset;
      if (sx >= 0 && sy >= 0 && sx < kSize && sy < kSize) expected.insert({sx, sy});
    }
    EXPECT_EQ(small.CellsEqualTo(kInk), expected) << l[0] << "," << l[1] << " -> " << l[2] << "," << l[3];
    EXPECT_TRUE(small.GuardsIntact());
  }
}

TEST(Curves, StayInsideTheGridAndWithinTheirControlBox) {
  // Every curve's cells lie within its control points' box; a cell outside it means a row wrapped.
  struct Case {
    VECTOR2I p0, p1, p2;
  };
  const Case cases[] = {
      {{10, 2}, {40, 8}, {10, 14}},    // bulges out of the right side
      {{5, 2}, {-30, 8}, {5, 14}},     // out of the left side
      {{2, 5}, {8, -30}, {14, 5}},     // out of the top
      {{2, 10}, {8, 40}, {14, 10}},    // out of the bottom
      {{-20, -20}, {8, 8}, {40, 40}},  // across the whole grid
  };
  for (const Case& c : cases) {
    for (int smooth = 0; smooth < 2; ++smooth) {
      GuardedGrid g(16, 16);
      if (smooth) {
        DrawBezierSmooth(c.p0, c.p1, c.p2, g.grid(), kInk);
      } else {
        DrawBezierQuad(c.p0, c.p1, c.p2, g.grid(), kInk);
      }
      const Cells written = g.CellsEqualTo(kInk);
      // The smoothed span starts and ends at the sides' midpoints, which may all lie off the grid.
      if (!smooth) {
        EXPECT_FALSE(written.empty());
      }
      const int minX = std::min({c.p0.x, c.p1.x, c.p2.x});
      const int maxX = std::max({c.p0.x, c.p1.x, c.p2.x});
      const int minY = std::min({c.p0.y, c.p1.y, c.p2.y});
      const int maxY = std::max({c.p0.y, c.p1.y, c.p2.y});
      for (const auto& [x, y] : written) {
        EXPECT_TRUE(x >= minX && x <= maxX && y >= minY && y <= maxY) << x << "," << y;
      }
      EXPECT_TRUE(g.GuardsIntact());
    }
  }
}

namespace {

// A vertical edge 64 pixels long from (32, 0) down to (32, 64) with its tab bulging left, the shape
// the board's tab template gives such an edge.
constexpr std::array<VECTOR2I, 7> kLeftTab = {
    {{34, 16}, {32, 31}, {22, 22}, {16, 32}, {22, 42}, {32, 33}, {34, 48}}};

}  // namespace

TEST(EdgeWithTab, MiddleSpansOnlyOverwriteNonZeroCells) {
  GuardedGrid blank(64, 64, 0);
  DrawEdgeWithTab(32, 0, 32, 64, kLeftTab, blank.grid(), kInk, 3);
  GuardedGrid full(64, 64, 0xFFFFFFFFu);
  DrawEdgeWithTab(32, 0, 32, 64, kLeftTab, full.grid(), kInk, 3);

  // The knob is drawn by the middle spans alone: present over a filled grid, absent over a blank one.
  const auto knob = [](const Cells& cells) {
    return std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.first < 24; });
  };
  EXPECT_GT(knob(full.CellsEqualTo(kInk)), 0);
  EXPECT_EQ(knob(blank.CellsEqualTo(kInk)), 0);
  // The straight ends are drawn over any content.
  EXPECT_EQ(blank.at(32, 2), kInk);
  EXPECT_EQ(blank.at(32, 62), kInk);
  EXPECT_TRUE(blank.GuardsIntact());
  EXPECT_TRUE(full.GuardsIntact());
}

TEST(EdgeWithTab, AnySamplingFactorBelowOneSamplesAsOne) {
  GuardedGrid reference(64, 64, 0xFFFFFFFFu);
  DrawEdgeWithTab(32, 0, 32, 64, kLeftTab, reference.grid(), kInk, 1);
  for (const int factor : {0, -1, INT_MIN}) {
    GuardedGrid g(64, 64, 0xFFFFFFFFu);
    DrawEdgeWithTab(32, 0, 32, 64, kLeftTab, g.grid(), kInk, factor);
    EXPECT_EQ(g.CellsEqualTo(kInk), reference.CellsEqualTo(kInk)) << factor;
  }
  // A factor so large that the step passes 1 samples each middle span once.
  GuardedGrid coarse(64, 64, 0xFFFFFFFFu);
  DrawEdgeWithTab(32, 0, 32, 64, kLeftTab, coarse.grid(), kInk, INT_MAX);
  EXPECT_LT(coarse.CellsEqualTo(kInk).size(), reference.CellsEqualTo(kInk).size());
}

// Saved puzzles store no shapes: the pieces are cut again on loading, so the cells of an edge must
// never change. One whole edge pinned cell by cell, worked out from the rules: the middle spans first
// (only over non-zero cells), then the two end spans and the two straight ends; midpoints halved
// toward zero (the knob's top lies above the grid: (4 + -7) / 2 gives -1, not -2); the end cell
// (19, 9) never written. Over a filled grid and over a blank one, where the knob is missing.
TEST(EdgeWithTab, OneWholeEdgeCellByCell) {
  const std::array<VECTOR2I, 7> tab = {VECTOR2I(5, 8),  VECTOR2I(8, 9),  VECTOR2I(7, 4), VECTOR2I(10, -7),
                                       VECTOR2I(13, 4), VECTOR2I(12, 9), VECTOR2I(15, 8)};
  const std::vector<std::string> filled = {
      ".......#...#........", ".......#...#........", ".......#....#.......", ".......#....#.......",
      ".......#....#.......", ".......#....#.......", ".......#....#.......", "..##...#....##......",
      "########....#######.", "#...................", "....................", "....................",
  };
  const std::vector<std::string> blank = {
      "....................", "....................", "....................", "....................",
      "....................", "....................", "....................", "..##.........#......",
      "######.......######.", "#...................", "....................", "....................",
  };
  for (const auto& [fill, expected] : {std::pair{1u, filled}, std::pair{0u, blank}}) {
    GuardedGrid g(20, 12, fill);
    DrawEdgeWithTab(0, 9, 19, 9, tab, g.grid(), kInk, 5);
    std::vector<std::string> drawn(12, std::string(20, '.'));
    for (const auto& [x, y] : g.CellsEqualTo(kInk)) drawn[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
    EXPECT_EQ(drawn, expected) << "fill " << fill;
    EXPECT_TRUE(g.GuardsIntact());
  }
}

TEST(EdgeWithTab, ClipsAnEdgeThatLeavesTheGrid) {
  // The same edge moved so that its knob and its ends hang over the left, top and bottom sides.
  std::array<VECTOR2I, 7> tab = kLeftTab;
  for (VECTOR2I& p : tab) p = {p.x - 24, p.y - 20};
  GuardedGrid g(20, 30, 0xFFFFFFFFu);
  DrawEdgeWithTab(8, -20, 8, 44, tab, g.grid(), kInk, 2);
  EXPECT_FALSE(g.CellsEqualTo(kInk).empty());
  for (const auto& [x, y] : g.CellsEqualTo(kInk)) EXPECT_LE(x, 11) << x << "," << y;
  EXPECT_TRUE(g.GuardsIntact());
}

TEST(FillTexture, SetsEveryPixelAndIgnoresAnEmptyGrid) {
  GuardedGrid g(5, 3);
  FillTexture(0x661E90FFu, g.grid());
  EXPECT_EQ(g.CellsEqualTo(0x661E90FFu).size(), 15u);
  EXPECT_TRUE(g.GuardsIntact());
  FillTexture(1, PIXEL_GRID{});
  FillTexture(1, PIXEL_GRID{g.grid().cells, -4, 3});
  EXPECT_EQ(g.CellsEqualTo(0x661E90FFu).size(), 15u);
}

namespace {

constexpr uint32_t kSentinel = 0x12345678u;
constexpr uint32_t kOpaqueMask = 0xFFFFFFFFu;
constexpr uint32_t kOutline = 0x00FFFFFFu;

// A picture whose every pixel has its own colour, with the given alpha.
uint32_t PictureColour(int x, int y, uint32_t alpha = 0xFF) { return alpha << 24 | (x * 7 + 1) << 8 | (y * 5 + 3); }

struct FillSetup {
  GuardedGrid picture;
  GuardedGrid mask;
  GuardedGrid piece;

  FillSetup(int w, int h, int pw, int ph) : picture(w, h), mask(w, h, kOpaqueMask), piece(pw, ph, kSentinel) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) picture.at(x, y) = PictureColour(x, y);
    }
  }
  // Outline of the rectangle between the two corners, both included.
  void Box(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) mask.at(x, y0) = mask.at(x, y1) = kOutline;
    for (int y = y0; y <= y1; ++y) mask.at(x0, y) = mask.at(x1, y) = kOutline;
  }
  void Extract(int seedX, int seedY, int cx, int cy) {
    ExtractPiece(seedX, seedY, picture.grid(), piece.grid(), mask.grid(), cx, cy);
  }
  bool AllGuardsIntact() const { return picture.GuardsIntact() && mask.GuardsIntact() && piece.GuardsIntact(); }
};

}  // namespace

TEST(ExtractPiece, CopiesTheEnclosedRegionAndTheOutlineItTouches) {
  // The piece is the picture's size and centred on it, so piece and picture pixels coincide.
  FillSetup s(12, 10, 12, 10);
  s.Box(2, 2, 7, 6);
  s.Extract(4, 4, 6, 5);

  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool interior = x > 2 && x < 7 && y > 2 && y < 6;
      const bool onBox = x >= 2 && x <= 7 && y >= 2 && y <= 6 && !interior;
      const bool corner = (x == 2 || x == 7) && (y == 2 || y == 6);
      uint32_t expected = kSentinel;
      if (interior) expected = PictureColour(x, y);
      if (onBox && !corner) expected = PictureColour(x, y, 0);
      EXPECT_EQ(s.piece.at(x, y), expected) << x << "," << y;
      // The picture is consumed exactly where pixels were copied.
      EXPECT_EQ(s.picture.at(x, y), PictureColour(x, y, interior ? 0 : 0xFF)) << x << "," << y;
    }
  }
  EXPECT_TRUE(s.AllGuardsIntact());
}

TEST(ExtractPiece, NeverLeavesThePictureThroughItsOuterFrame) {
  FillSetup s(9, 7, 9, 7);
  s.Extract(4, 3, 5, 4);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool frame = x == 0 || y == 0 || x == 8 || y == 6;
      const bool corner = (x == 0 || x == 8) && (y == 0 || y == 6);
      uint32_t expected = frame ? PictureColour(x, y, 0) : PictureColour(x, y);
      if (corner) expected = kSentinel;
      EXPECT_EQ(s.piece.at(x, y), expected) << x << "," << y;
      EXPECT_EQ(s.mask.at(x, y) >> 24, frame ? 0u : 0xFFu) << x << "," << y;
    }
  }
}

TEST(ExtractPiece, PlacesTheCentreAtTheMiddleOfThePieceAndStopsAtItsRightAndBottom) {
  // Piece 5 x 4 around (4, 4): its last column is picture column 4 + 5/2 - 1 = 5, its last row
  // picture row 4 + 4/2 - 1 = 5, so piece (x, y) shows picture (x + 1, y + 2).
  FillSetup s(10, 10, 5, 4);
  s.Extract(3, 3, 4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(s.piece.at(x, y), PictureColour(x + 1, y + 2)) << x << "," << y;
  }
  // The fill spreads only up to the piece's right column and bottom row, and everywhere left of and
  // above it (those pixels have no place in the piece but are still taken from the picture).
  for (int y = 1; y < 9; ++y) {
    for (int x = 1; x < 9; ++x) {
      const bool taken = x <= 5 && y <= 5;
      EXPECT_EQ(s.picture.at(x, y) >> 24, taken ? 0u : 0xFFu) << x << "," << y;
    }
  }
  EXPECT_TRUE(s.AllGuardsIntact());
}

TEST(ExtractPiece, LeavesTransparentPicturePixelsBehind) {
  FillSetup s(8, 8, 8, 8);
  for (int y = 0; y < 8; ++y) s.picture.at(4, y) = PictureColour(4, y, 0);  // a transparent column
  s.Extract(2, 3, 4, 4);
  EXPECT_EQ(s.piece.at(2, 3), PictureColour(2, 3));
  EXPECT_EQ(s.piece.at(4, 3), kSentinel);
  EXPECT_EQ(s.piece.at(5, 3), kSentinel);
  EXPECT_EQ(s.picture.at(5, 3), PictureColour(5, 3));
}

TEST(ExtractPiece, FillsARegionWhoseFrontierOutgrowsTwoThousandPoints) {
  // A right triangle seeded at its corner: each generation is a diagonal one point longer than the
  // last, up to about 2200 points where the outline on the hypotenuse ends the fill. A frontier that
  // overflowed would corrupt memory; one that dropped points would lose part of the triangle for good.
  constexpr int kSize = 2200;
  FillSetup s(kSize, kSize, kSize, kSize);
  for (int x = 0; x < kSize; ++x) s.mask.at(x, kSize - 1 - x) = kOutline;
  s.Extract(1, 1, kSize / 2, kSize / 2);
  size_t copied = 0;
  size_t opaque = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool inside = x >= 1 && y >= 1 && x + y < kSize - 1;
      copied += inside && s.piece.at(x, y) == PictureColour(x, y);
      opaque += s.piece.at(x, y) >> 24 == 0xFF;
    }
  }
  const size_t expected = static_cast<size_t>(kSize - 2) * (kSize - 3) / 2;
  EXPECT_EQ(copied, expected);
  EXPECT_EQ(opaque, expected);
  EXPECT_TRUE(s.AllGuardsIntact());
}

TEST(ExtractPiece, OutlinesOfAnEdgeWithTabSeparateTheTwoPieces) {
  for (const int factor : {1, 3, 6}) {
    // Left piece: seeded left of the edge. Right piece: seeded right of it, owning the knob.
    FillSetup left(64, 64, 64, 64);
    DrawEdgeWithTab(32, 0, 32, 64, kLeftTab, left.mask.grid(), kOutline, factor);
    FillSetup right(64, 64, 64, 64);
    DrawEdgeWithTab(32, 0, 32, 64, kLeftTab, right.mask.grid(), kOutline, factor);
    left.Extract(8, 32, 32, 32);
    right.Extract(48, 32, 32, 32);

    const auto opaque = [](FillSetup& s, int x, int y) { return s.piece.at(x, y) >> 24 == 0xFF; };
    EXPECT_TRUE(opaque(left, 8, 8)) << factor;
    EXPECT_FALSE(opaque(left, 20, 32)) << factor;  // inside the knob
    EXPECT_FALSE(opaque(left, 48, 32)) << factor;
    EXPECT_TRUE(opaque(right, 20, 32)) << factor;
    EXPECT_FALSE(opaque(right, 8, 8)) << factor;
    // No pixel belongs to both pieces.
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) EXPECT_FALSE(opaque(left, x, y) && opaque(right, x, y)) << x << "," << y;
    }
  }
}

TEST(ExtractPiece, IgnoresSeedsOffThePictureAndMismatchedOrMissingGrids) {
  const std::array<std::pair<int, int>, 5> seeds = {{{-5, -5}, {40, 2}, {2, 40}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}};
  for (const auto& [x, y] : seeds) {
    FillSetup s(8, 8, 8, 8);
    s.Extract(x, y, 4, 4);
    EXPECT_EQ(s.piece.CellsEqualTo(kSentinel).size(), 64u) << x << "," << y;
    EXPECT_EQ(s.picture.CellsEqualTo(0).size(), 0u);
  }

  FillSetup s(8, 8, 8, 8);
  GuardedGrid smallMask(7, 8, kOpaqueMask);
  ExtractPiece(4, 4, s.picture.grid(), s.piece.grid(), smallMask.grid(), 4, 4);
  ExtractPiece(4, 4, s.picture.grid(), s.piece.grid(), PIXEL_GRID{}, 4, 4);
  EXPECT_EQ(s.piece.CellsEqualTo(kSentinel).size(), 64u);
  EXPECT_TRUE(smallMask.GuardsIntact());

  // A missing or tiny piece texture only limits what is written.
  ExtractPiece(4, 4, s.picture.grid(), PIXEL_GRID{}, s.mask.grid(), 4, 4);
  FillSetup t(8, 8, 1, 1);
  t.Extract(4, 4, INT_MAX, INT_MIN);
  EXPECT_TRUE(t.AllGuardsIntact());
}

namespace {

// The texture's pixels, read through a lock that is given back at once.
std::vector<uint32_t> Pixels(Grafix& grafix, VAKTEX texture) {
  const LOCKED_TEXTURE locked(grafix, texture);
  const PIXEL_GRID& g = locked.Grid();
  if (g.cells == nullptr) return {};
  return {g.cells, g.cells + static_cast<size_t>(g.width) * g.height};
}

}  // namespace

TEST(TextureOperations, LockThroughTheRendererAndUnlockAfterwards) {
  Grafix grafix;  // headless: textures live in memory
  VAKTEX picture = grafix.TextureCreate(8, 6);
  VAKTEX mask = grafix.TextureCreate(8, 6);
  VAKTEX piece = grafix.TextureCreate(4, 4);
  FillTexture(grafix, 0xFF102030u, picture);
  FillTexture(grafix, kOpaqueMask, mask);
  FillTexture(grafix, kSentinel, piece);
  EXPECT_EQ(Pixels(grafix, picture), std::vector<uint32_t>(48, 0xFF102030u));

  // Piece 4 x 4 around (4, 3): picture columns 2..5 and rows 1..4, all inside the frame.
  ExtractPiece(grafix, 3, 3, picture, piece, mask, 4, 3);
  EXPECT_EQ(Pixels(grafix, piece), std::vector<uint32_t>(16, 0xFF102030u));
  EXPECT_EQ(Pixels(grafix, picture)[3 + 3 * 8], 0x00102030u);

  // Handing one texture in twice cannot lock it twice: nothing is filled and nothing stays locked.
  FillTexture(grafix, 0xFF445566u, picture);
  ExtractPiece(grafix, 3, 3, picture, piece, picture, 4, 3);
  EXPECT_EQ(Pixels(grafix, picture), std::vector<uint32_t>(48, 0xFF445566u));

  // The default texture stands in for every failed image; filling it must not change it for them.
  const std::vector<uint32_t> before = Pixels(grafix, grafix.GetDefaultTexture());
  FillTexture(grafix, 0xFF000000u, grafix.GetDefaultTexture());
  EXPECT_EQ(Pixels(grafix, grafix.GetDefaultTexture()), before);
  FillTexture(grafix, 0xFF000000u, nullptr);

  for (VAKTEX t : {picture, mask, piece}) EXPECT_EQ(grafix.ReleaseTexture(t), 0);
}

TEST(ShadePixel, SaturatesTheColourAndKeepsAlpha) {
  struct Case {
    uint32_t pixel;
    int amount;
    uint32_t expected;
  };
  const Case cases[] = {
      {0x80F01480u, 30, 0x80FF329Eu},  {0x80F01480u, -30, 0x80D20062u}, {0xFFF01480u, 0, 0xFFF01480u},
      {0x00F01480u, 30, 0x00F01480u},  {0x00F01480u, -30, 0x00F01480u}, {0x01102030u, INT_MAX, 0x01FFFFFFu},
      {0x01102030u, INT_MIN, 0x01000000u},
  };
  for (const Case& c : cases) {
    GuardedGrid g(1, 1, c.pixel);
    ShadePixel(0, 0, g.grid(), c.amount);
    EXPECT_EQ(g.at(0, 0), c.expected) << std::hex << c.pixel << " " << std::dec << c.amount;
  }
}

TEST(ShadePixel, TouchesNothingOutsideTheGrid) {
  // Each of these would, as a plain element index, land on a real pixel or on the guards.
  const std::array<std::pair<int, int>, 8> outside = {
      {{-1, 0}, {-1, 1}, {4, 0}, {4, 1}, {0, -1}, {0, 3}, {INT_MIN, 0}, {0, INT_MAX}}};
  for (const auto& [x, y] : outside) {
    GuardedGrid g(4, 3, 0xFF808080u);
    ShadePixel(x, y, g.grid(), 40);
    EXPECT_EQ(g.CellsEqualTo(0xFF808080u).size(), 12u) << x << "," << y;
    EXPECT_TRUE(g.GuardsIntact());
  }
}

TEST(Polygon, HoldsThePointsInReverseOrderWithTheirIndices) {
  auto head = Polygon({{1, 2}, {3, 4}, {5, 6}});
  std::vector<std::array<int, 3>> nodes;
  for (const POLY_POINT* p = head->next.get(); p != nullptr; p = p->next.get()) {
    nodes.push_back({p->index, static_cast<int>(p->x), static_cast<int>(p->y)});
  }
  EXPECT_EQ(nodes, (std::vector<std::array<int, 3>>{{2, 5, 6}, {1, 3, 4}, {0, 1, 2}}));

  MakePolygon(std::vector<VECTOR2I>{{1, 1}}, nullptr);
  // A long list is freed without recursing once per node.
  std::vector<VECTOR2I> many(500000, VECTOR2I{1, 1});
  auto big = Polygon(many);
  big.reset();
}

TEST(PointInPolygon, EdgesAndVerticesFollowTheHalfOpenRuleInBothOrientations) {
  struct Case {
    const char* name;
    std::vector<VECTOR2I> polygon;
    int px, py;
    int expected;
  };
  const std::vector<VECTOR2I> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<VECTOR2I> triangle = {{0, 0}, {10, 5}, {0, 10}};
  const std::vector<VECTOR2I> notched = {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}};
  // The origin is (100, 200): points are tested relative to it.
  const Case cases[] = {
      {"inside", square, 105, 205, 1},
      {"outside left", square, 95, 205, 0},
      {"outside right", square, 115, 205, 0},
      {"on the left edge", square, 100, 205, 0},
      {"on the right edge", square, 110, 205, 1},
      {"on the top edge", square, 105, 200, 0},
      {"on the bottom edge", square, 105, 210, 1},
      {"top-left vertex", square, 100, 200, 0},
      {"top-right vertex", square, 110, 200, 0},
      {"bottom-left vertex", square, 100, 210, 0},
      {"bottom-right vertex", square, 110, 210, 1},
      {"apex row, inside", triangle, 105, 205, 1},
      {"apex row, past the apex", triangle, 112, 205, 0},
      {"on the apex, a right-hand vertex", triangle, 110, 205, 1},
      {"notch vertex row, left of it", notched, 103, 205, 1},
      {"notch vertex row, in the notch", notched, 108, 205, 0},
  };
  for (const Case& c : cases) {
    for (const bool reversed : {false, true}) {
      auto head = Polygon(c.polygon, reversed);
      EXPECT_EQ(PointInPolygon(head.get(), 100, 200, c.px, c.py), c.expected)
          << c.name << (reversed ? " (reversed)" : "");
    }
  }
}

TEST(PointInPolygon, OrientationAndFormNeverChangeTheResultNearSlantedEdges) {
  // Slanted edges cross most rows between two pixels, where a rounded crossing could tip either way.
  const std::vector<VECTOR2I> shape = {{0, 0}, {7, 3}, {13, -4}, {9, 12}, {2, 11}, {4, 5}};
  auto forward = Polygon(shape);
  auto backward = Polygon(shape, true);
  std::vector<VECTOR2F> vertices;
  for (const VECTOR2I& p : shape) vertices.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  int inside = 0;
  for (int y = -6; y <= 14; ++y) {
    for (int x = -2; x <= 15; ++x) {
      const int result = PointInPolygon(forward.get(), 0, 0, x, y);
      EXPECT_EQ(result, PointInPolygon(backward.get(), 0, 0, x, y)) << x << "," << y;
      EXPECT_EQ(result, PointInPolygon(vertices, 0, 0, x, y)) << "vertex span at " << x << "," << y;
      inside += result;
    }
  }
  EXPECT_GT(inside, 0);
  // Row 1 crosses the wedge at (0, 0) between x = 0.8 and x = 7/3: 2 lies inside it, 3 past it.
  EXPECT_EQ(PointInPolygon(forward.get(), 0, 0, 2, 1), 1);
  EXPECT_EQ(PointInPolygon(backward.get(), 0, 0, 2, 1), 1);
  EXPECT_EQ(PointInPolygon(forward.get(), 0, 0, 3, 1), 0);
}

TEST(PointInPolygon, EmptyPolygonsAndExtremeCoordinatesAreOutside) {
  EXPECT_EQ(PointInPolygon(nullptr, 0, 0, 0, 0), 0);
  POLY_POINT empty;
  EXPECT_EQ(PointInPolygon(&empty, 0, 0, 0, 0), 0);
  auto square = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(PointInPolygon(square.get(), INT_MIN, INT_MAX, INT_MAX, INT_MIN), 0);
  EXPECT_EQ(PointInPolygon(square.get(), INT_MAX, INT_MIN, INT_MIN, INT_MAX), 0);
  square->next->x = 1e30f;
  square->next->next->y = -1e30f;
  EXPECT_EQ(PointInPolygon(square.get(), 0, 0, INT_MAX, INT_MAX), 0);
}
