// Stateless pixel operations that the board's cutter uses to turn a picture into piece textures, and
// the polygon test the board hit-tests pieces with. Everything works on plain memory handed in by the
// caller (normally a locked texture), so it runs and tests without a renderer; the few operations
// that take texture handles lock and unlock them through the renderer (Grafix) and do the same.
//
// A PIXEL_GRID is width x height 32-bit cells, row-major, rows exactly width cells long. As a locked
// texture each cell is one pixel whose bytes lie in memory as blue, green, red, alpha, which on this
// little-endian target is the ARGB value 0xAARRGGBB read as one 32-bit number.
//
// Every write checks its cell against the grid on both sides; nothing here writes outside the grid
// it was given, whatever the coordinates.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <span>

#include "ST/render/VAKTEX.h"
#include "ST/shell/VECTOR2.h"

class Grafix;

static_assert(std::endian::native == std::endian::little,
              "pixel cells are read as ARGB values over blue, green, red, alpha bytes");

struct PIXEL_GRID {
  uint32_t* cells = nullptr;
  int width = 0;
  int height = 0;

  [[nodiscard]] bool Contains(int x, int y) const {
    return cells != nullptr && x >= 0 && y >= 0 && x < width && y < height;
  }
  // Only for cells that Contains accepts.
  [[nodiscard]] uint32_t& At(int x, int y) const {
    return cells[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// A texture's pixels locked through the renderer for the life of this object. The grid is empty
// (null cells) when the texture cannot be locked, for instance when it is locked already.
class LOCKED_TEXTURE {
 public:
  LOCKED_TEXTURE(Grafix& grafix, VAKTEX texture);
  ~LOCKED_TEXTURE();
  LOCKED_TEXTURE(const LOCKED_TEXTURE&) = delete;
  LOCKED_TEXTURE& operator=(const LOCKED_TEXTURE&) = delete;

  [[nodiscard]] const PIXEL_GRID& Grid() const { return m_grid; }

 private:
  Grafix& m_grafix;
  VAKTEX m_texture;
  PIXEL_GRID m_grid;
};

// One node of a polygon list. The head node only anchors the list (its index, x and y are never
// read); its next is the first vertex. Each node owns the rest of the list, so the owner of the head
// owns the whole polygon.
struct POLY_POINT {
  int index = 0;
  float x = 0.0f;
  float y = 0.0f;
  std::unique_ptr<POLY_POINT> next;

  POLY_POINT() = default;
  POLY_POINT(int i, float px, float py) : index(i), x(px), y(py) {}
  POLY_POINT(const POLY_POINT&) = delete;
  POLY_POINT& operator=(const POLY_POINT&) = delete;
  // Unlinks the rest iteratively so a long list cannot exhaust the stack.
  ~POLY_POINT();
};

// Curve points, computed in double precision and truncated to int.
[[nodiscard]] VECTOR2I BezierQuadPoint(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, double t);
// The quadratic curve from the midpoint of p0 p1 through p1 to the midpoint of p1 p2, so consecutive
// spans of a control polygon join at the midpoints of its sides.
[[nodiscard]] VECTOR2I BezierSmoothPoint(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, double t);
[[nodiscard]] VECTOR2I BezierCubicPoint(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, VECTOR2I p3, double t);

// A curve as 100 joined line segments written into the grid.
void DrawBezierQuad(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, const PIXEL_GRID& grid, uint32_t value);
void DrawBezierSmooth(VECTOR2I p0, VECTOR2I p1, VECTOR2I p2, const PIXEL_GRID& grid, uint32_t value);

// Writes the cells from (x0, y0) up to one step short of (x1, y1) on each axis that moves; the end
// cell belongs to the next segment of a curve, so segments chain 8-connected without doubling up.
void DrawGridLine(int x0, int y0, int x1, int y1, const PIXEL_GRID& grid, uint32_t value);

// One piece edge from (x0, y0) to (x1, y1) with its tab, as a smoothed curve over the control polygon
// start, tab[0] .. tab[6], end. The five middle spans are sampled with a step that grows with the
// sampling factor (coarser for smaller pieces) and only overwrite cells that are non-zero; a factor
// below 1 samples as 1. The rest is drawn as joined segments over any content.
void DrawEdgeWithTab(int x0, int y0, int x1, int y1, std::span<const VECTOR2I, 7> tab, const PIXEL_GRID& grid,
                     uint32_t value, int samplingFactor);

void FillTexture(uint32_t argb, const PIXEL_GRID& texture);
// Locks the texture, sets every pixel, unlocks. A texture that cannot be locked is left alone.
void FillTexture(Grafix& grafix, uint32_t argb, VAKTEX texture);

// Flood-fills (4-connected) the region of the picture that holds the seed, bounded by the mask's
// transparent outline pixels, into the piece texture so that (centreX, centreY) sits at its centre.
// Copied pixels become opaque in the piece and transparent in the picture, which is consumed; outline
// pixels touched by the fill give the piece their colour with alpha 0. The mask's outermost rows and
// columns are made transparent first. The mask must be the picture's size; otherwise nothing happens.
void ExtractPiece(int seedX, int seedY, const PIXEL_GRID& picture, const PIXEL_GRID& piece, const PIXEL_GRID& mask,
                  int centreX, int centreY);
// The same on three textures locked for the call; the piece's size is its texture's. Nothing happens
// unless all three can be locked (so no texture may be passed twice).
void ExtractPiece(Grafix& grafix, int seedX, int seedY, VAKTEX picture, VAKTEX piece, VAKTEX mask, int centreX,
                  int centreY);

// Adds amount to blue, green and red of one pixel, saturating at 0 and 255, when the pixel is inside
// the grid and not fully transparent. Alpha is left alone.
void ShadePixel(int x, int y, const PIXEL_GRID& pixels, int amount);

[[nodiscard]] constexpr int MaxInt(int a, int b) { return a > b ? a : b; }
[[nodiscard]] constexpr int MinInt(int a, int b) { return a < b ? a : b; }

// Inserts one node per point directly after the head, so the list holds the points in reverse order.
void MakePolygon(std::span<const VECTOR2I> points, POLY_POINT* head);

// Even-odd test of the point (px, py), taken relative to the origin (ox, oy), against the polygon with
// its vertices truncated to int. An edge counts when one end has y less than the point's and the other
// y equal or greater (half-open, so a vertex on the point's row is counted once), and it flips the
// result when it crosses the point's row strictly left of the point; so a point on a left-hand edge is
// outside and one on a right-hand edge inside. The crossing is compared exactly, so the result does
// not depend on the orientation of the list. 1 inside, 0 outside; a null or empty polygon contains
// nothing.
[[nodiscard]] int PointInPolygon(const POLY_POINT* head, int ox, int oy, int px, int py);
// The same over the vertices in order (the list form holds them in reverse, which gives the same result).
[[nodiscard]] int PointInPolygon(std::span<const VECTOR2F> vertices, int ox, int oy, int px, int py);
