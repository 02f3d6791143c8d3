// Pixel operations for cutting pieces; see the header for the contracts. Lines, the fill and the
// polygon test use integer arithmetic; only curve points are evaluated in double precision.
#include "ST/render/PIXEL_OPS.h"

#include "ST/render/Grafix.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kAlphaMask = 0xFF000000u;
constexpr uint32_t kColourMask = 0x00FFFFFFu;

// Room for a typical generation of the fill; the frontiers grow beyond it when a piece needs more.
constexpr size_t kFrontierReserve = 2000;

int Sign(int64_t v) { return (v > 0) - (v < 0); }

bool Contains(const PIXEL_GRID& grid, int64_t x, int64_t y) {
  return grid.cells != nullptr && x >= 0 && y >= 0 && x < grid.width && y < grid.height;
}

void Write(const PIXEL_GRID& grid, int64_t x, int64_t y, uint32_t value) {
  if (Contains(grid, x, y)) grid.At(static_cast<int>(x), static_cast<int>(y)) = value;
}

// The curve is sampled from t = 0 in steps of 0.01 accumulated in a double; the accumulated value
// ends slightly above 1, so there are exactly 100 segments.
template <typename PointAt>
void DrawCurve(PointAt pointAt, const PIXEL_GRID& grid, uint32_t value) {
  VECTOR2I previous = pointAt(0.0);
  double t = 0.0;
  while (t < 1.0) {
    t += 0.01;
    const VECTOR2I current = pointAt(t);
    DrawGridLine(previous.x, previous.y, current.x, current.y, grid, value);
    previous = current;
  }
}

VECTOR2I Midpoint(VECTOR2I a, VECTOR2I b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Midpoint computed in floating point and truncated, as the straight ends of an edge use it.
VECTOR2I TruncatedMidpoint(VECTOR2I a, VECTOR2I b) {
  return {static_cast<int>((a.x + b.x) / 2.0), static_cast<int>((a.y + b.y) / 2.0)};
}

// Vertex coordinates are kept within +-2^30 and the test point within +-2^31, which leaves every
// product of the crossing test inside int64 and changes no result (nothing lies beyond the vertices).
constexpr int64_t kVertexLimit = int64_t{1} << 30;
constexpr int64_t kPointLimit = int64_t{1} << 31;

int64_t VertexCoordinate(float v) {
  if (!(v > -static_cast<float>(kVertexLimit))) return -kVertexLimit;
  if (!(v < static_cast<float>(kVertexLimit))) return kVertexLimit;
  return static_cast<int64_t>(v);
}

}  // namespace

LOCKED_TEXTURE::LOCKED_TEXTURE(Grafix& grafix, VAKTEX texture) : m_grafix(grafix), m_texture(texture) {
  const VECTOR2I size = grafix.GetTextureSize(texture);
  uint32_t* cells = grafix.LockTexture(texture);
  if (cells != nullptr) m_grid = {cells, size.x, size.y};
}

LOCKED_TEXTURE::~LOCKED_TEXTURE() {
  if (m_grid.cells != nullptr) m_grafix.UnlockTexture(m_texture);
}

POLY_POINT::~POLY_POINT() {
  std::unique_ptr<POLY_POINT> rest = std::move(next);
  while (rest) rest = std::move(rest->next);
}

VECTOR2I BezierQuadPoint(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, double t) {
  const double u = 1.0 - t;
  const double a = u * u;
  const double b = 2.0 * t * u;
  const double c = t * t;
  return {static_cast<int>(a * p0.x + b * p1.x + c * p2.x), static_cast<int>(a * p0.y + b * p1.y + c * p2.y)};
}

VECTOR2I BezierSmoothPoint(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, double t) {
  return BezierQuadPoint(Midpoint(p0, p1), p1, Midpoint(p1, p2), t);
}

VECTOR2I BezierCubicPoint(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, VECTOR2I p3, double t) {
  const double u = 1.0 - t;
  const double a = u * u * u;
  const double b = 3.0 * t * u * u;
  const double c = 3.0 * t * t * u;
  const double d = t * t * t;
  return {static_cast<int>(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
          static_cast<int>(a * p0.y + b * p1.y + c * p2.y + d * p3.y)};
}

void DrawBezierQuad(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, const PIXEL_GRID& grid, uint32_t value) {
  DrawCurve([&](double t) { return BezierQuadPoint(p0, p1, p2, t); }, grid, value);
}

void DrawBezierSmooth(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, const PIXEL_GRID& grid, uint32_t value) {
  DrawCurve([&](double t) { return BezierSmoothPoint(p0, p1, p2, t); }, grid, value);
}

void DrawGridLine(int x0, int y0, int x1, int y1, const PIXEL_GRID& grid, uint32_t value) {
  // A line whose box misses the grid writes nothing; skipping it also bounds the work by the grid
  // for lines between far-off points.
  if (grid.cells == nullptr || std::max(x0, x1) < 0 || std::max(y0, y1) < 0 || std::min(x0, x1) >= grid.width ||
      std::min(y0, y1) >= grid.height) {
    return;
  }
  const int64_t dx = int64_t{x1} - x0;
  const int64_t dy = int64_t{y1} - y0;
  const int sx = Sign(dx);
  const int sy = Sign(dy);
  const int64_t adx = dx < 0 ? -dx : dx;
  const int64_t ady = dy < 0 ? -dy : dy;
  const int64_t n = std::max(adx, ady);
  int64_t ex = 0;
  int64_t ey = 0;
  int64_t x = x0;
  int64_t y = y0;
  Write(grid, x, y, value);
  // Strict comparisons: the first step never moves and the end cell is left to the next segment.
  for (int64_t i = 0; i < n; ++i) {
    ex += adx;
    ey += ady;
    if (ex > n) {
      ex -= n;
      x += sx;
    }
    if (ey > n) {
      ey -= n;
      y += sy;
    }
    Write(grid, x, y, value);
  }
}

void DrawEdgeWithTab(int x0, int y0, int x1, int y1, std::span<const VECTOR2I, 7> tab, const PIXEL_GRID& grid,
                     uint32_t value, int samplingFactor) {
  const VECTOR2I start{x0, y0};
  const VECTOR2I end{x1, y1};

  // The middle spans are point samples. They leave zero cells alone, so cells already cut free stay so.
  const double step = 0.002 * std::max(samplingFactor, 1);
  for (size_t i = 0; i + 2 < tab.size(); ++i) {
    for (double t = 0.0; t <= 1.0; t += step) {
      const VECTOR2I p = BezierSmoothPoint(tab[i], tab[i + 1], tab[i + 2], t);
      if (grid.Contains(p.x, p.y)) {
        uint32_t& cell = grid.At(p.x, p.y);
        if (cell != 0) cell = value;
      }
    }
  }

  DrawBezierSmooth(start, tab[0], tab[1], grid, value);
  DrawBezierSmooth(tab[5], tab[6], end, grid, value);
  const VECTOR2I s = Midpoint(start, tab[0]);
  const VECTOR2I e = Midpoint(end, tab[6]);
  DrawBezierQuad(e, TruncatedMidpoint(end, e), end, grid, value);
  DrawBezierQuad(start, TruncatedMidpoint(start, s), s, grid, value);
}

void FillTexture(uint32_t argb, const PIXEL_GRID& texture) {
  if (texture.cells == nullptr || texture.width <= 0 || texture.height <= 0) return;
  std::fill_n(texture.cells, static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height), argb);
}

void FillTexture(Grafix& grafix, uint32_t argb, VAKTEX texture) {
  const LOCKED_TEXTURE locked(grafix, texture);
  FillTexture(argb, locked.Grid());
}

void ExtractPiece(Grafix& grafix, int seedX, int seedY, VAKTEX picture, VAKTEX piece, VAKTEX mask, int centreX,
                  int centreY) {
  const LOCKED_TEXTURE lockedPiece(grafix, piece);
  const LOCKED_TEXTURE lockedPicture(grafix, picture);
  const LOCKED_TEXTURE lockedMask(grafix, mask);
  // The fill consumes the picture and frames the mask, so it runs only with all three in hand.
  if (lockedPiece.Grid().cells == nullptr || lockedPicture.Grid().cells == nullptr ||
      lockedMask.Grid().cells == nullptr) {
    return;
  }
  ExtractPiece(seedX, seedY, lockedPicture.Grid(), lockedPiece.Grid(), lockedMask.Grid(), centreX, centreY);
}

void ExtractPiece(int seedX, int seedY, const PIXEL_GRID& picture, const PIXEL_GRID& piece, const PIXEL_GRID& mask,
                  int centreX, int centreY) {
  if (picture.cells == nullptr || mask.cells == nullptr || picture.width <= 0 || picture.height <= 0 ||
      mask.width != picture.width || mask.height != picture.height) {
    return;
  }
  const int width = picture.width;
  const int height = picture.height;

  // The piece's last column is picture column right - 1 and its last row picture row bottom - 1.
  const int64_t right = int64_t{centreX} + piece.width / 2;
  const int64_t bottom = int64_t{centreY} + piece.height / 2;
  const int64_t offsetX = piece.width - right;
  const int64_t offsetY = piece.height - bottom;

  // A transparent frame round the mask keeps the fill inside the picture even where no outline runs.
  for (int x = 0; x < width; ++x) {
    mask.At(x, 0) &= kColourMask;
    mask.At(x, height - 1) &= kColourMask;
  }
  for (int y = 0; y < height; ++y) {
    mask.At(0, y) &= kColourMask;
    mask.At(width - 1, y) &= kColourMask;
  }

  std::vector<VECTOR2I> source;
  std::vector<VECTOR2I> target;
  source.reserve(kFrontierReserve);
  target.reserve(kFrontierReserve);
  source.push_back({seedX, seedY});

  const auto visit = [&](int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    uint32_t& colour = picture.At(px, py);
    const bool outline = (mask.At(px, py) & kAlphaMask) == 0;
    // Outline pixels keep the picture's colour at alpha 0, so filtering along the edge blends
    // towards the right colour.
    if (outline) Write(piece, x + offsetX, y + offsetY, colour & kColourMask);
    if (x < right && y < bottom && !outline && (colour & kAlphaMask) != 0) {
      Write(piece, x + offsetX, y + offsetY, colour | kAlphaMask);
      colour &= kColourMask;  // visited
      target.push_back({px, py});
    }
  };

  // Breadth-first generations; the seed itself is copied when a neighbour visits it back.
  for (;;) {
    target.clear();
    for (const VECTOR2I p : source) {
      visit(int64_t{p.x} + 1, p.y);
      visit(int64_t{p.x} - 1, p.y);
      visit(p.x, int64_t{p.y} + 1);
      visit(p.x, int64_t{p.y} - 1);
    }
    if (target.empty()) break;
    std::swap(source, target);
  }
}

void ShadePixel(int x, int y, const PIXEL_GRID& pixels, int amount) {
  if (amount == 0 || !pixels.Contains(x, y)) return;
  uint32_t& cell = pixels.At(x, y);
  if ((cell & kAlphaMask) == 0) return;
  const int delta = std::clamp(amount, -255, 255);
  uint32_t result = cell & kAlphaMask;
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = static_cast<int>((cell >> shift) & 0xFFu);
    result |= static_cast<uint32_t>(std::clamp(channel + delta, 0, 255)) << shift;
  }
  cell = result;
}

void MakePolygon(std::span<const VECTOR2I> points, POLY_POINT* head) {
  if (head == nullptr) return;
  for (size_t i = 0; i < points.size(); ++i) {
    auto node = std::make_unique<POLY_POINT>(static_cast<int>(i), static_cast<float>(points[i].x),
                                             static_cast<float>(points[i].y));
    node->next = std::move(head->next);
    head->next = std::move(node);
  }
}

namespace {

// The even-odd walk shared by both polygon forms: forEach calls its argument with each vertex in order,
// and last is the final vertex, which closes the polygon onto the first.
template <typename FOR_EACH>
int CrossingTest(VECTOR2F last, FOR_EACH forEach, int ox, int oy, int px, int py) {
  const int64_t rx = std::clamp(int64_t{px} - ox, -kPointLimit, kPointLimit);
  const int64_t ry = std::clamp(int64_t{py} - oy, -kPointLimit, kPointLimit);
  int64_t jx = VertexCoordinate(last.x);
  int64_t jy = VertexCoordinate(last.y);
  bool inside = false;
  forEach([&](float x, float y) {
    const int64_t ix = VertexCoordinate(x);
    const int64_t iy = VertexCoordinate(y);
    if ((iy < ry && jy >= ry) || (jy < ry && iy >= ry)) {
      // The edge meets the point's row at X = ix + (jx - ix)(ry - iy) / (jy - iy); the test X < rx is
      // made without dividing, so no rounding can depend on which end comes first.
      const int64_t numerator = (jx - ix) * (ry - iy);
      const int64_t denominator = jy - iy;
      const int64_t bound = (rx - ix) * denominator;
      if (denominator > 0 ? numerator < bound : numerator > bound) inside = !inside;
    }
    jx = ix;
    jy = iy;
  });
  return inside ? 1 : 0;
}

}  // namespace

int PointInPolygon(const POLY_POINT* head, int ox, int oy, int px, int py) {
  if (head == nullptr || head->next == nullptr) return 0;
  const POLY_POINT* last = head->next.get();
  while (last->next != nullptr) last = last->next.get();
  const auto forEach = [head](auto&& visit) {
    for (const POLY_POINT* node = head->next.get(); node != nullptr; node = node->next.get()) visit(node->x, node->y);
  };
  return CrossingTest({last->x, last->y}, forEach, ox, oy, px, py);
}

int PointInPolygon(std::span<const VECTOR2F> vertices, int ox, int oy, int px, int py) {
  if (vertices.empty()) return 0;
  const auto forEach = [vertices](auto&& visit) {
    for (const VECTOR2F& v : vertices) visit(v.x, v.y);
  };
  return CrossingTest(vertices.back(), forEach, ox, oy, px, py);
}
