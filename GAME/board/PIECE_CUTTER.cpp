// The picture cutter. Shapes come from the stateless hashes Rand15/RandBit, the float maths is kept
// free of contraction (see the build file), and every random draw of the generator happens on the
// calling thread in grid order, so a re-cut of a saved puzzle gives the very same pieces. Only the
// per-piece pixel work runs on worker threads.
#include "GAME/board/PIECE_CUTTER.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>

#include "ST/platform/System.h"

namespace GAME {
namespace {

constexpr uint32_t kAlphaMask = 0xFF000000u;
constexpr uint32_t kColourMask = 0x00FFFFFFu;
// The preview outlines' seam: its opacity beside a line pixel and diagonally off it.
constexpr uint32_t kGlowSideAlpha = 0x88;
constexpr uint32_t kGlowDiagonalAlpha = 0x40;

// Cells smaller than this lose their tabs to integer truncation, and more pieces than a
// kMaxMin-on-the-short-side grid only cost memory. Cells larger than kMaxCellSide would need edges
// sampled finer than the finest step the edge drawing takes.
constexpr int kMinCellSide = 16;
constexpr int kMaxMin = 64;
constexpr int kMaxCellSide = 1024;

// Tab template: (along, across) in percent of the edge. Points 1 and 5 are the neck on the edge's
// line, 2 to 4 the knob, 0 and 6 the shoulders dipping the other way.
constexpr std::array<VECTOR2I, 7> kTabTemplate{{{25, -3}, {48, 0}, {35, 16}, {50, 25}, {65, 16}, {52, 0}, {75, -3}}};
// cos and sin of 1.57 radians: the edge direction turned (almost) a quarter.
constexpr float kTurnCos = 0.0007963267107332633f;
constexpr float kTurnSin = 0.9999996829318346f;

using TAB = std::array<VECTOR2I, 7>;

int Alpha(uint32_t v) { return static_cast<int>(v >> 24); }

float DistortionFactor(float distortion) {
  // NaN and negative settings act as no distortion; above 1 acts as 1.
  const float clamped = distortion > 0.0f ? std::min(distortion, 1.0f) : 0.0f;
  return clamped / 5.0f;
}

int PieceMargin(const CUT_GRID& grid, float d) {
  return 2 * static_cast<int>(static_cast<float>(grid.cellW) * d) + 2 * static_cast<int>(grid.cellH * 0.3);
}

VECTOR2I CellCentre(const CUT_GRID& grid, int column, int row) {
  return {column * grid.cellW + grid.cellW / 2, row * grid.cellH + grid.cellH / 2};
}

TAB PlaceTab(VECTOR2I a, VECTOR2I b, bool mirrored) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  const float rx = static_cast<float>(dx) * kTurnCos - static_cast<float>(dy) * kTurnSin;
  const float ry = static_cast<float>(dx) * kTurnSin + static_cast<float>(dy) * kTurnCos;
  TAB tab;
  for (size_t i = 0; i < tab.size(); ++i) {
    const int along = kTabTemplate[i].x;
    const float across = static_cast<float>(mirrored ? -kTabTemplate[i].y : kTabTemplate[i].y) / 100.0f;
    tab[i].x = static_cast<int>(static_cast<float>(a.x) + static_cast<float>(dx * along) / 100.0f + across * rx);
    tab[i].y = static_cast<int>(static_cast<float>(a.y) + static_cast<float>(dy * along) / 100.0f + across * ry);
  }
  return tab;
}

// Grid corners, (columns + 1) x (rows + 1) row-major. Inner corners move along the diagonal; the outer
// ones stay on the picture's edge.
std::vector<VECTOR2I> JitterCorners(const CUT_GRID& grid, int width, int height, float d) {
  std::vector<VECTOR2I> corners;
  corners.reserve(static_cast<size_t>(grid.columns + 1) * static_cast<size_t>(grid.rows + 1));
  int k = 0;
  for (int r = 0; r <= grid.rows; ++r) {
    for (int c = 0; c <= grid.columns; ++c, ++k) {
      const double j = d == 0.0f ? 0.0 : (RANDOM_GEN::Rand15(k) % 10000) * 0.0001 * grid.cellW * d;
      const double sign = RANDOM_GEN::RandBit(k) ? -1.0 : 1.0;
      VECTOR2I p{static_cast<int>(c * grid.cellW + sign * j), static_cast<int>(r * grid.cellH + sign * j)};
      if (c == grid.columns) p.x = width;
      if (r == grid.rows) p.y = height;
      if (c == 0) p.x = 0;
      if (r == 0) p.y = 0;
      corners.push_back(p);
    }
  }
  return corners;
}

// Scratch memory of one worker, reused from piece to piece.
struct WORKER_SCRATCH {
  std::vector<VECTOR2I> source, target, remembered;
  std::vector<uint8_t> seen;
};

// Runs work(index, scratch) for every index in [0, count) on up to `threads` threads taking indexes
// in turn; fewer when the system has no more threads to give. The first exception stops the hand-out
// and is rethrown here.
template <typename WORK>
void ForEachIndex(int count, int threads, WORK&& work) {
  threads = std::clamp(threads, 1, std::max(count, 1));
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto run = [&] {
    WORKER_SCRATCH scratch;
    try {
      for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) work(i, scratch);
    } catch (...) {
      const std::lock_guard lock(failureLock);
      if (!failure) failure = std::current_exception();
      next.store(count);
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(threads - 1));
  for (int t = 1; t < threads; ++t) {
    try {
      pool.emplace_back(run);
    } catch (const std::system_error&) {
      break;
    }
  }
  run();
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
}

// The middle spans of an edge are point samples, t stepping by 0.002 x factor; the factor is the pieces
// on the short side, so smaller pieces get fewer samples. On a large picture that step leaves gaps a
// fill runs through, so it is lowered for an edge whose steepest span could move a sample by a whole
// pixel: a quadratic span (over the same integer control points the drawing uses) moves at most
// 2 x its longer control leg per unit of t, and samples less than a pixel apart land in touching cells.
int SamplingFactor(const TAB& tab, int Min) {
  int leg = 1;
  for (size_t i = 0; i + 2 < tab.size(); ++i) {
    const VECTOR2I p = tab[i + 1];
    const VECTOR2I m0{(tab[i].x + p.x) / 2, (tab[i].y + p.y) / 2};
    const VECTOR2I m2{(p.x + tab[i + 2].x) / 2, (p.y + tab[i + 2].y) / 2};
    leg = std::max({leg, std::abs(p.x - m0.x), std::abs(p.y - m0.y), std::abs(m2.x - p.x), std::abs(m2.y - p.y)});
  }
  // 0.004 x factor x leg < 1.
  return std::min(Min, std::max(1, 249 / leg));
}

struct EDGE {
  VECTOR2I a, b;
  TAB tab;
  int samplingFactor = 1;
  int band = 0;  // the grid row the edge belongs to: its vertical edges and its bottom line
};

// One worker per CPU the process may run on: a container or taskset may give it fewer than the machine has.
int ThreadCount(int threads) {
  if (threads > 0) return threads;
  return platform::UsableCpuCount();
}

// Every edge writes the same value, and its sampled spans only skip cells that are zero, so the mask
// comes out the same in whatever order the edges are drawn. Bands of edges whose rows cannot meet
// are drawn at the same time: first the even bands, then the odd ones, when every band's rows lie
// clear of the next band but one; otherwise one edge after the other.
void DrawEdges(const std::vector<EDGE>& edges, int bands, const PIXEL_GRID& mask, uint32_t colour, int threads) {
  const auto draw = [&](const EDGE& edge) {
    DrawEdgeWithTab(edge.a.x, edge.a.y, edge.b.x, edge.b.y, edge.tab, mask, colour, edge.samplingFactor);
  };
  const int workers = std::min(ThreadCount(threads), (bands + 1) / 2);
  if (mask.cells == nullptr) return;
  if (workers <= 1) {
    for (const EDGE& edge : edges) draw(edge);
    return;
  }
  // Curve points stay inside their control points' box; one more row either side for truncation.
  std::vector<VECTOR2I> rows(static_cast<size_t>(bands), VECTOR2I{INT32_MAX, INT32_MIN});
  std::vector<std::vector<const EDGE*>> members(static_cast<size_t>(bands));
  for (const EDGE& edge : edges) {
    VECTOR2I& span = rows[static_cast<size_t>(edge.band)];
    for (const VECTOR2I p : edge.tab) span = {std::min(span.x, p.y - 2), std::max(span.y, p.y + 2)};
    span = {std::min({span.x, edge.a.y - 2, edge.b.y - 2}), std::max({span.y, edge.a.y + 2, edge.b.y + 2})};
    members[static_cast<size_t>(edge.band)].push_back(&edge);
  }
  for (int band = 0; band + 2 < bands; ++band) {
    if (rows[static_cast<size_t>(band)].y >= rows[static_cast<size_t>(band) + 2].x) {
      for (const EDGE& edge : edges) draw(edge);
      return;
    }
  }
  for (const int parity : {0, 1}) {
    ForEachIndex((bands - parity + 1) / 2, workers, [&](int i, WORKER_SCRATCH&) {
      for (const EDGE* edge : members[static_cast<size_t>(2 * i + parity)]) draw(*edge);
    });
  }
}

class OUTLINE_WRITER {
 public:
  OUTLINE_WRITER(CUT_OUTLINES& outlines, const std::vector<VECTOR2I>& corners)
      : m_grid(outlines.grid), m_points(outlines.points), m_corners(corners) {}

  void VerticalEdge(int c, int r, VECTOR2I a, VECTOR2I b, const TAB& tab) {
    const int left = Index(c - 1, r - 1);
    const int right = Index(c, r - 1);
    Set(left, 6, a);
    for (int i = 1; i <= 5; ++i) Set(left, 6 + i, tab[i]);
    Set(left, 12, b);
    Set(right, 0, a);
    for (int i = 1; i <= 5; ++i) Set(right, 24 - i, tab[i]);
    Set(right, 18, b);
    if (c == 1) LeftSide(r - 1);
    if (c + 1 == m_grid.columns) RightSide(r - 1);
  }

  void HorizontalEdge(int c, int r, const TAB& tab) {
    const int upper = Index(c - 1, r - 1);
    const int lower = Index(c - 1, r);
    for (int i = 1; i <= 5; ++i) Set(upper, 18 - i, tab[i]);
    for (int i = 1; i <= 5; ++i) Set(lower, i, tab[i]);
    if (r == 1) Side(upper, 1, {0, -(m_grid.cellH / 2)});
    if (r + 1 == m_grid.rows) Side(lower, 13, {0, m_grid.cellH / 2});
  }

 private:
  int Index(int column, int row) const { return row * m_grid.columns + column; }
  VECTOR2I& Point(int piece, int i) { return m_points[static_cast<size_t>(piece) * kOutlinePoints + i]; }
  // An absolute picture point, stored relative to the piece's cell centre.
  void Set(int piece, int i, VECTOR2I p) {
    const VECTOR2I centre = CellCentre(m_grid, piece % m_grid.columns, piece / m_grid.columns);
    Point(piece, i) = {p.x - centre.x, p.y - centre.y};
  }
  // The five middle points of a straight border side, all at its middle.
  void Side(int piece, int first, VECTOR2I middle) {
    for (int i = first; i < first + 5; ++i) Point(piece, i) = middle;
  }
  int CornerY(int c, int r) const { return m_corners[static_cast<size_t>(r) * (m_grid.columns + 1) + c].y; }
  void LeftSide(int row) {
    const int piece = Index(0, row);
    const int x = -(m_grid.cellW / 2);
    const int cy = CellCentre(m_grid, 0, row).y;
    Point(piece, 0) = {x, CornerY(0, row) - cy};
    Point(piece, 18) = {x, CornerY(0, row + 1) - cy};
    Side(piece, 19, {x, 0});
  }
  void RightSide(int row) {
    const int column = m_grid.columns - 1;
    const int piece = Index(column, row);
    const int x = m_grid.cellW / 2;
    const int cy = CellCentre(m_grid, column, row).y;
    Point(piece, 6) = {x, CornerY(m_grid.columns, row) - cy};
    Point(piece, 12) = {x, CornerY(m_grid.columns, row + 1) - cy};
    Side(piece, 7, {x, 0});
  }

  const CUT_GRID& m_grid;
  std::vector<VECTOR2I>& m_points;
  const std::vector<VECTOR2I>& m_corners;
};

// Each pixel equal to the colour gets a translucent seam of its colour all round, fainter on the
// diagonals: the line pixels become soft round dots, so the outlines stay smooth, without steps or
// beads, where the preview shows the picture smaller or larger than it is.
void GlowOutlines(const PIXEL_GRID& mask, uint32_t colour) {
  const uint32_t rgb = colour & kColourMask;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.At(x, y) != colour) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (!mask.Contains(x + dx, y + dy)) continue;
          uint32_t& cell = mask.At(x + dx, y + dy);
          const uint32_t alpha = dx != 0 && dy != 0 ? kGlowDiagonalAlpha : kGlowSideAlpha;
          if (cell != colour && (cell >> 24) < alpha) cell = (alpha << 24) | rgb;
        }
      }
    }
  }
}

// Image cells a fill wrote: every non-zero cell of a piece image lies inside. The bevel and the edge
// softening only ever change cells in it or next to it, so they scan no further.
struct BOX {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;

  void Add(int x, int y) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  [[nodiscard]] bool Empty() const { return x1 < 0; }
};

// Most shading lands on transparent cells, which ShadePixel leaves alone; they are passed over here.
void Shade(const PIXEL_GRID& piece, int x, int y, int amount) {
  if (amount != 0 && piece.Contains(x, y) && Alpha(piece.At(x, y)) != 0) ShadePixel(x, y, piece, amount);
}

// Lit from the top left: top and left inner edges lighter, bottom and right ones darker. Outline
// pixels the fill copied with alpha 0 become opaque here, so neighbouring pieces overlap by that line.
void BevelPiece(const PIXEL_GRID& piece, const BOX& box) {
  const int w = piece.width;
  const int h = piece.height;
  if (box.Empty()) return;
  const int c = static_cast<int>(w * 0.02);
  int p = c;
  int q = 6 * c;
  if (c <= 1) {
    p = 2;
    q = 20;
  }
  if (p > 5) {
    p = 5;
    q = 30;
  }
  // A column is outside above the box and has left its last filled cell one row below it.
  for (int x = box.x0; x <= std::min(box.x1, w - 2); ++x) {
    bool inside = false;
    for (int y = box.y0; y <= std::min(box.y1 + 1, h - 2); ++y) {
      uint32_t& cell = piece.At(x, y);
      if (cell != 0) {
        if (Alpha(cell) == 0) cell |= kAlphaMask;
        if (!inside) {
          for (int k = 0; k < p; ++k) Shade(piece, x, y + k, std::abs(q - k * p));
          inside = true;
        }
      } else if (inside) {
        for (int l = 1; l <= p; ++l) Shade(piece, x, y - l, -std::abs(q - (p - 1) * l));
        inside = false;
      }
    }
  }
  // Rows stay "inside" after their first filled pixel, so every empty pixel after it darkens the
  // p pixels to its left again; only opaque pixels take shading, so this deepens the right edge.
  for (int y = box.y0; y <= std::min(box.y1, h - 1); ++y) {
    bool inside = false;
    for (int x = box.x0; x <= std::min(box.x1 + p, w - 2); ++x) {
      uint32_t& cell = piece.At(x, y);
      if (cell != 0) {
        if (!inside) {
          for (int n = 0; n < p; ++n) Shade(piece, x + n, y, std::abs(q - n * p));
          inside = true;
        }
        if (Alpha(cell) == 0) cell = (cell & kColourMask) | 0xFE000000u;
      } else if (inside) {
        for (int l = 1; l <= p; ++l) Shade(piece, x - l, y, -std::abs(q - (p - 1) * l));
      }
    }
  }
}

int CountAlphaNeighbours(const PIXEL_GRID& t, int y, int x, int alpha) {
  const uint32_t* cell = &t.At(x, y);
  const auto is = [alpha](uint32_t v) { return Alpha(v) == alpha ? 1 : 0; };
  return (x >= 1 ? is(cell[-1]) : 0) + (x < t.width - 1 ? is(cell[1]) : 0) + (y > 0 ? is(cell[-t.width]) : 0) +
         (y < t.height - 1 ? is(cell[t.width]) : 0);
}

// The last of left, right, up, down that is fully opaque; 0 when none is.
uint32_t OpaqueNeighbourColour(const PIXEL_GRID& t, int y, int x) {
  uint32_t colour = 0;
  const auto take = [&](int nx, int ny) {
    if (Alpha(t.At(nx, ny)) == 255) colour = t.At(nx, ny);
  };
  if (x >= 1) take(x - 1, y);
  if (x < t.width - 1) take(x + 1, y);
  if (y > 0) take(x, y - 1);
  if (y < t.height - 1) take(x, y + 1);
  return colour;
}

// Fades each step of a stair-stepped outline from 230 over up to ten pixels down to 30.
// Cells off the box and its one-cell ring never see a fully opaque neighbour: a ring cell has at most
// one inside the box, so it never becomes fully opaque itself.
void SoftenEdges(const PIXEL_GRID& t, const BOX& box, std::vector<VECTOR2I>& remembered) {
  remembered.clear();
  if (box.Empty()) return;
  for (int y = std::max(box.y0 - 1, 0); y <= std::min(box.y1 + 1, t.height - 1); ++y) {
    for (int x = std::max(box.x0 - 1, 0); x <= std::min(box.x1 + 1, t.width - 1); ++x) {
      uint32_t& cell = t.At(x, y);
      if (Alpha(cell) != 0) continue;
      const int n = CountAlphaNeighbours(t, y, x, 255);
      if (n == 1) {
        remembered.push_back({x, y});
      } else if (n == 2) {
        cell = (OpaqueNeighbourColour(t, y, x) & kColourMask) | (230u << 24);
      } else if (n >= 3) {
        cell = OpaqueNeighbourColour(t, y, x);
      }
    }
  }
  for (int a = 210; a >= 30; a -= 20) {
    for (const VECTOR2I p : remembered) {
      uint32_t& cell = t.At(p.x, p.y);
      if (Alpha(cell) != 0 || CountAlphaNeighbours(t, p.y, p.x, a + 20) == 0) continue;
      cell = (OpaqueNeighbourColour(t, p.y, p.x) & kColourMask) | (static_cast<uint32_t>(a) << 24);
    }
  }
}

struct PIECE_PLAN {
  VECTOR2I seed;
  VECTOR2I centre;
};

// The region of one piece: the 4-connected pixels off the outlines around the seed that lie left of
// and above the piece image's right and bottom side and that no earlier piece took. Its opaque pixels
// are copied opaque; its transparent ones are crossed but stay transparent, so a transparent patch
// neither empties a piece nor cuts part of it off. Outline pixels next to the seed or to a copied
// pixel take the picture's colour with alpha 0, so filtering along the edge blends towards it. The
// picture's outermost rows and columns count as outline, so no fill leaves the picture.
//
// Which pixels count as taken is the caller's: in order (one shared record of the picture) or alone
// (the piece's own record, see FillAlone).
class REGION_FILL {
 public:
  enum class TAKE { TAKEN, SEEN, STOP };

  REGION_FILL(const PIXEL_GRID& picture, const PIXEL_GRID& mask, const PIECE_PLAN& plan, const PIXEL_GRID& piece)
      : m_picture(picture), m_mask(mask), m_piece(piece), m_seed(plan.seed) {
    m_right = int64_t{plan.centre.x} + piece.width / 2;
    m_bottom = int64_t{plan.centre.y} + piece.height / 2;
    m_offsetX = piece.width - m_right;
    m_offsetY = piece.height - m_bottom;
  }

  [[nodiscard]] const BOX& Box() const { return m_box; }

  // Image coordinates of a picture pixel (may lie outside the image).
  [[nodiscard]] int64_t ImageX(int x) const { return x + m_offsetX; }
  [[nodiscard]] int64_t ImageY(int y) const { return y + m_offsetY; }

  // take(x, y) records the pixel as taken (TAKEN), reports it taken already (SEEN) or stops the fill.
  template <typename TAKE_FN>
  void Run(WORKER_SCRATCH& scratch, const std::atomic<bool>* stop, TAKE_FN take) {
    std::vector<VECTOR2I>& source = scratch.source;
    std::vector<VECTOR2I>& target = scratch.target;
    source.assign(1, m_seed);
    bool seed = true;
    while (!source.empty()) {
      if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
      target.clear();
      for (const VECTOR2I p : source) {
        const bool paints = seed || Alpha(m_picture.At(p.x, p.y)) != 0;
        const std::array<VECTOR2I, 4> around{{{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}}};
        for (const VECTOR2I n : around) {
          if (!Visit(n, paints, target, take)) return;
        }
      }
      seed = false;
      std::swap(source, target);
    }
  }

 private:
  template <typename TAKE_FN>
  bool Visit(VECTOR2I n, bool paints, std::vector<VECTOR2I>& target, TAKE_FN& take) {
    const int width = m_picture.width;
    const int height = m_picture.height;
    if (n.x < 0 || n.y < 0 || n.x >= width || n.y >= height) return true;
    const uint32_t colour = m_picture.At(n.x, n.y);
    const bool frame = n.x == 0 || n.y == 0 || n.x == width - 1 || n.y == height - 1;
    if (frame || Alpha(m_mask.At(n.x, n.y)) == 0) {
      if (paints) Write(n, colour & kColourMask);
      return true;
    }
    if (n.x >= m_right || n.y >= m_bottom) return true;
    const TAKE result = take(n.x, n.y);
    if (result == TAKE::STOP) return false;
    if (result == TAKE::SEEN) return true;
    if (Alpha(colour) != 0) Write(n, colour | kAlphaMask);
    target.push_back(n);
    return true;
  }

  void Write(VECTOR2I n, uint32_t value) {
    const int64_t tx = ImageX(n.x);
    const int64_t ty = ImageY(n.y);
    if (tx >= 0 && ty >= 0 && tx < m_piece.width && ty < m_piece.height) {
      m_piece.At(static_cast<int>(tx), static_cast<int>(ty)) = value;
      m_box.Add(static_cast<int>(tx), static_cast<int>(ty));
    }
  }

  const PIXEL_GRID& m_picture;
  const PIXEL_GRID& m_mask;
  PIXEL_GRID m_piece;
  VECTOR2I m_seed;
  BOX m_box;
  int64_t m_right = 0, m_bottom = 0, m_offsetX = 0, m_offsetY = 0;
};

PIXEL_GRID PieceGrid(CUT_PIECE& piece) { return {piece.pixels.data(), piece.width, piece.height}; }

void FinishPiece(CUT_PIECE& piece, const BOX& box, WORKER_SCRATCH& scratch) {
  const PIXEL_GRID grid = PieceGrid(piece);
  BevelPiece(grid, box);
  SoftenEdges(grid, box, scratch.remembered);
}

void ClearPiece(CUT_PIECE& piece) {
  piece.pixels.assign(static_cast<size_t>(piece.width) * static_cast<size_t>(piece.height), 0u);
}

// The reference order: one region after the other, each out of what the earlier ones left. A region
// running past the image's left or top side takes those pixels without showing them.
void FillInOrder(const PIXEL_GRID& picture, const PIXEL_GRID& mask, const std::vector<PIECE_PLAN>& plans,
                 std::vector<CUT_PIECE>& pieces, std::vector<BOX>& boxes) {
  std::vector<uint8_t> taken(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height), 0);
  WORKER_SCRATCH scratch;
  for (size_t i = 0; i < pieces.size(); ++i) {
    ClearPiece(pieces[i]);
    REGION_FILL fill(picture, mask, plans[i], PieceGrid(pieces[i]));
    fill.Run(scratch, nullptr, [&](int x, int y) {
      uint8_t& cell = taken[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
      if (cell != 0) return REGION_FILL::TAKE::SEEN;
      cell = 1;
      return REGION_FILL::TAKE::TAKEN;
    });
    boxes[i] = fill.Box();
  }
}

// One region filled on its own, out of the whole picture. It takes what the in-order fill would take
// as long as no two regions meet and no region runs past its image's left or top side; either one
// sets `leaked` and stops. Every taken pixel is claimed in `claims`, where regions that meet collide.
BOX FillAlone(const PIXEL_GRID& picture, const PIXEL_GRID& mask, const PIECE_PLAN& plan, const PIXEL_GRID& piece,
              std::atomic<uint8_t>* claims, std::atomic<bool>& leaked, WORKER_SCRATCH& scratch) {
  REGION_FILL fill(picture, mask, plan, piece);
  scratch.seen.assign(static_cast<size_t>(piece.width) * static_cast<size_t>(piece.height), 0);
  fill.Run(scratch, &leaked, [&](int x, int y) {
    const int64_t tx = fill.ImageX(x);
    const int64_t ty = fill.ImageY(y);
    if (tx < 0 || ty < 0) {
      leaked.store(true, std::memory_order_relaxed);
      return REGION_FILL::TAKE::STOP;
    }
    uint8_t& seen = scratch.seen[static_cast<size_t>(ty) * static_cast<size_t>(piece.width) + static_cast<size_t>(tx)];
    if (seen != 0) return REGION_FILL::TAKE::SEEN;
    seen = 1;
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x);
    if (claims[at].exchange(1, std::memory_order_relaxed) != 0) {
      leaked.store(true, std::memory_order_relaxed);
      return REGION_FILL::TAKE::STOP;
    }
    return REGION_FILL::TAKE::TAKEN;
  });
  return fill.Box();
}

}  // namespace

int ClampMin(int width, int height, int Min) {
  if (width <= 0 || height <= 0) return 0;
  const int shortSide = std::min(width, height);
  const int largest = std::clamp(shortSide / kMinCellSide, 2, kMaxMin);
  const int smallest = std::clamp((shortSide + kMaxCellSide - 1) / kMaxCellSide, 2, largest);
  return std::clamp(Min, smallest, largest);
}

CUT_GRID ComputeGrid(int width, int height, int Min) {
  const int m = ClampMin(width, height, Min);
  if (m == 0) return {};
  CUT_GRID grid;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  if (aspect > 1.0f) {
    grid.columns = static_cast<int>(static_cast<float>(m) * aspect + 0.5);
    grid.rows = m;
  } else {
    grid.columns = m;
    grid.rows = static_cast<int>(static_cast<float>(m) * static_cast<float>(height) / static_cast<float>(width) + 0.5);
  }
  grid.cellW = static_cast<int>(static_cast<float>(width) / static_cast<float>(grid.columns) + 0.5);
  grid.cellH = static_cast<int>(static_cast<float>(height) / static_cast<float>(grid.rows) + 0.5);
  return grid;
}

CUT_OUTLINES BuildOutlines(const PIXEL_GRID& mask, int Min, float distortion, uint32_t colour, bool glow) {
  return BuildOutlines(mask, Min, distortion, colour, glow, 0);
}

CUT_OUTLINES BuildOutlines(const PIXEL_GRID& mask, int Min, float distortion, uint32_t colour, bool glow, int threads) {
  CUT_OUTLINES outlines;
  const int m = ClampMin(mask.width, mask.height, Min);
  if (m == 0) return outlines;
  outlines.grid = ComputeGrid(mask.width, mask.height, m);
  const CUT_GRID& grid = outlines.grid;
  const float d = DistortionFactor(distortion);
  const std::vector<VECTOR2I> corners = JitterCorners(grid, mask.width, mask.height, d);
  const auto corner = [&](int c, int r) { return corners[static_cast<size_t>(r) * (grid.columns + 1) + c]; };
  outlines.points.assign(static_cast<size_t>(grid.columns) * grid.rows * kOutlinePoints, VECTOR2I{});
  OUTLINE_WRITER writer(outlines, corners);

  // Edge numbers count vertical edges column by column, then horizontal ones row by row; the number
  // picks the side the tab bulges to.
  std::vector<EDGE> edges;
  edges.reserve(static_cast<size_t>(grid.columns - 1) * grid.rows + static_cast<size_t>(grid.rows - 1) * grid.columns);
  const auto addEdge = [&](VECTOR2I a, VECTOR2I b, int band) -> const TAB& {
    const TAB tab = PlaceTab(a, b, !RANDOM_GEN::RandBit(static_cast<int>(edges.size())));
    edges.push_back({a, b, tab, SamplingFactor(tab, m), band});
    return edges.back().tab;
  };
  for (int c = 1; c < grid.columns; ++c) {
    for (int r = 1; r <= grid.rows; ++r) {
      const VECTOR2I a = corner(c, r - 1);
      const VECTOR2I b = corner(c, r);
      writer.VerticalEdge(c, r, a, b, addEdge(a, b, r - 1));
    }
  }
  for (int r = 1; r < grid.rows; ++r) {
    for (int c = 1; c <= grid.columns; ++c) writer.HorizontalEdge(c, r, addEdge(corner(c - 1, r), corner(c, r), r - 1));
  }
  DrawEdges(edges, grid.rows, mask, colour, threads);
  if (glow && mask.cells != nullptr) GlowOutlines(mask, colour);
  return outlines;
}

PIECE_IMAGES ExtractPieces(const PIXEL_GRID& picture, const PIXEL_GRID& mask, const CUT_OUTLINES& outlines,
                           float distortion, int threads) {
  PIECE_IMAGES images;
  const CUT_GRID& grid = outlines.grid;
  const size_t count = static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows);
  if (picture.cells == nullptr || mask.cells == nullptr || picture.width <= 0 || picture.height <= 0 ||
      mask.width != picture.width || mask.height != picture.height || count == 0 ||
      outlines.points.size() != count * kOutlinePoints) {
    return images;
  }
  const int margin = PieceMargin(grid, DistortionFactor(distortion));
  std::vector<PIECE_PLAN> plans(count);
  images.pieces.resize(count);
  for (size_t i = 0; i < count; ++i) {
    CUT_PIECE& piece = images.pieces[i];
    piece.column = static_cast<int>(i) % grid.columns;
    piece.row = static_cast<int>(i) / grid.columns;
    piece.border =
        piece.row == 0 || piece.row == grid.rows - 1 || piece.column == 0 || piece.column == grid.columns - 1;
    piece.width = grid.cellW + margin + 1;
    piece.height = grid.cellH + margin + 1;
    // A point in the middle of the piece: halfway between its left and right necks, top and bottom ones.
    const VECTOR2I* points = &outlines.points[i * kOutlinePoints];
    const VECTOR2I centre = CellCentre(grid, piece.column, piece.row);
    plans[i].centre = centre;
    plans[i].seed = {(points[23].x + points[7].x) / 2 + centre.x, (points[1].y + points[13].y) / 2 + centre.y};
  }

  std::vector<BOX> boxes(count);
  const int workers = std::min(ThreadCount(threads), static_cast<int>(count));
  if (workers > 1) {
    // Closed regions never meet, so each can be filled on its own out of the untouched picture.
    std::unique_ptr<std::atomic<uint8_t>[]> claims(
        new std::atomic<uint8_t>[static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)]());
    std::atomic<bool> leaked{false};
    ForEachIndex(static_cast<int>(count), workers, [&](int i, WORKER_SCRATCH& scratch) {
      const size_t k = static_cast<size_t>(i);
      ClearPiece(images.pieces[k]);
      boxes[k] = FillAlone(picture, mask, plans[k], PieceGrid(images.pieces[k]), claims.get(), leaked, scratch);
      if (!leaked.load(std::memory_order_relaxed)) FinishPiece(images.pieces[k], boxes[k], scratch);
    });
    if (!leaked.load()) return images;
  }
  images.filledInOrder = workers > 1;
  FillInOrder(picture, mask, plans, images.pieces, boxes);
  ForEachIndex(static_cast<int>(count), workers, [&](int i, WORKER_SCRATCH& scratch) {
    FinishPiece(images.pieces[static_cast<size_t>(i)], boxes[static_cast<size_t>(i)], scratch);
  });
  return images;
}

CUT_RESULT CutPicture(const PIXEL_GRID& picture, const CUT_PARAMS& params, RANDOM_GEN& rng) {
  return CutPicture(picture, params, rng, 0);
}

CUT_RESULT CutPicture(const PIXEL_GRID& picture, const CUT_PARAMS& params, RANDOM_GEN& rng, int threads) {
  rng.Seed(0.0f);
  CUT_RESULT result;
  if (picture.cells == nullptr || ClampMin(picture.width, picture.height, params.Min) == 0) return result;
  const size_t size = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  std::vector<uint32_t> mask(size, 0xFFFFFFFFu);
  const PIXEL_GRID maskGrid{mask.data(), picture.width, picture.height};
  result.outlines = BuildOutlines(maskGrid, params.Min, params.distortion, 0x00FFFFFFu, false, threads);
  const CUT_GRID& grid = result.outlines.grid;

  PIECE_IMAGES images = ExtractPieces(picture, maskGrid, result.outlines, params.distortion, threads);
  result.pieces = std::move(images.pieces);

  const int radius = MaxInt(params.centre.x, params.centre.y) + 200;
  for (CUT_PIECE& piece : result.pieces) {
    piece.turns = params.rotation ? rng.Int(0, 3, 0) : 0;
    piece.target.x = rng.Int(params.left + grid.cellW / 2, params.right - grid.cellW / 2, 0);
    piece.target.y = rng.Int(params.top + grid.cellH / 2, params.bottom - grid.cellH / 2, 0);
    const float angle = rng.Float(0.0f, 6.2831855f, 0);
    piece.start = {params.centre.x + static_cast<int>(std::cos(static_cast<double>(angle)) * radius),
                   params.centre.y + static_cast<int>(std::sin(static_cast<double>(angle)) * radius)};
    piece.speed = rng.Float(0.5f, 0.8f, 0);
  }

  // The same outlines again, now in transparent black: the pass above drew exactly these cells.
  for (uint32_t& cell : mask) {
    if (cell == 0x00FFFFFFu) cell = 0;
  }
  result.mask = std::move(mask);

  // Clockwise from the top-left corner, every border piece once.
  const auto index = [&](int column, int row) { return row * grid.columns + column; };
  for (int c = 0; c <= grid.columns - 2; ++c) result.borderList.push_back(index(c, 0));
  for (int r = 0; r <= grid.rows - 2; ++r) result.borderList.push_back(index(grid.columns - 1, r));
  for (int c = grid.columns - 1; c >= 1; --c) result.borderList.push_back(index(c, grid.rows - 1));
  for (int r = grid.rows - 1; r >= 1; --r) result.borderList.push_back(index(0, r));
  result.borderStep = static_cast<float>((0.4 / (grid.columns + grid.rows - 2)) * 2);
  return result;
}

}  // namespace GAME
