#include "GAME/board/PICTURE_FIT.h"

#include <algorithm>

#include "GAME/board/PIECE_CUTTER.h"

namespace GAME {

namespace {

// n / d rounded to the nearest integer, for non-negative n and positive d.
int64_t RoundedDiv(int64_t n, int64_t d) { return (n + d / 2) / d; }

// How much of source cell i the new cell x covers along one axis, with the source n cells long and
// the new one m: in units of 1/m of a source cell, source cell i spans [i m, (i + 1) m) and new cell
// x spans [x n, (x + 1) n), so the weights of one new cell add up to n.
struct SPAN {
  int first = 0;                 // the first source cell it covers
  std::vector<int64_t> weights;  // of source cells first, first + 1, ...
};

std::vector<SPAN> Spans(int n, int m) {
  std::vector<SPAN> spans(static_cast<size_t>(m));
  for (int x = 0; x < m; ++x) {
    const int64_t begin = int64_t{x} * n;
    const int64_t end = begin + n;
    SPAN& span = spans[static_cast<size_t>(x)];
    span.first = static_cast<int>(begin / m);
    for (int64_t i = span.first; i * m < end && i < n; ++i) {
      const int64_t overlap = std::min((i + 1) * m, end) - std::max(i * m, begin);
      span.weights.push_back(overlap);
    }
  }
  return spans;
}

// The grid laid from the picture's top-left corner ends inside the room centred on the picture:
// columns x cell width - width / 2 <= room / 2, the same down.
bool GridFits(int width, int height, const CUT_GRID& grid) {
  const int64_t across = int64_t{grid.columns} * grid.cellW;
  const int64_t down = int64_t{grid.rows} * grid.cellH;
  return 2 * across - width <= kGridFitWidth && 2 * down - height <= kGridFitHeight;
}

}  // namespace

VECTOR2I CutPictureSize(int width, int height, int Min) {
  const int m = ClampMin(width, height, Min);
  if (m == 0) return {width, height};
  const CUT_GRID grid = ComputeGrid(width, height, m);
  if (GridFits(width, height, grid)) return {width, height};
  // Each pixel off the long side takes about half a pixel per column off the grid: a few suffice.
  const bool wide = width >= height;
  const int64_t longSide = wide ? width : height;
  const int64_t shortSide = wide ? height : width;
  const auto sized = [&](int64_t side) {
    const int other = static_cast<int>(std::max<int64_t>(1, RoundedDiv(shortSide * side, longSide)));
    return wide ? VECTOR2I{static_cast<int>(side), other} : VECTOR2I{other, static_cast<int>(side)};
  };
  // The same count and grid, so that the cut setup's count holds and a save's pieces stay what they
  // were; only cells already at their smallest can leave none, and give up a row or column instead.
  for (const bool sameGrid : {true, false}) {
    for (int64_t side = longSide - 1; side > longSide / 2; --side) {
      const VECTOR2I size = sized(side);
      const CUT_GRID smaller = ComputeGrid(size.x, size.y, m);
      const bool same =
          ClampMin(size.x, size.y, m) == m && smaller.columns == grid.columns && smaller.rows == grid.rows;
      if ((same || !sameGrid) && GridFits(size.x, size.y, smaller)) return size;
    }
  }
  return {width, height};
}

std::optional<VECTOR2I> SavedCutSize(VECTOR2I fitted, int Min, VECTOR2I recorded) {
  if (recorded == VECTOR2I{0, 0} || recorded == fitted) return fitted;
  if (recorded == CutPictureSize(fitted.x, fitted.y, Min)) return recorded;
  return std::nullopt;
}

VECTOR2I FittedPictureSize(int width, int height) {
  if (width <= 0 || height <= 0) return {width, height};
  if (width <= kPictureFitWidth && height <= kPictureFitHeight) return {width, height};
  const int64_t w = width;
  const int64_t h = height;
  // Width-bound when the picture is relatively wider than the room.
  if (w * kPictureFitHeight >= h * kPictureFitWidth) {
    const int64_t fitted = RoundedDiv(h * kPictureFitWidth, w);
    return {kPictureFitWidth, static_cast<int>(std::clamp<int64_t>(fitted, 1, kPictureFitHeight))};
  }
  const int64_t fitted = RoundedDiv(w * kPictureFitHeight, h);
  return {static_cast<int>(std::clamp<int64_t>(fitted, 1, kPictureFitWidth)), kPictureFitHeight};
}

std::vector<uint32_t> ScalePixelsDown(const PIXEL_GRID& source, int width, int height) {
  std::vector<uint32_t> out;
  if (source.cells == nullptr || width <= 0 || height <= 0 || width > source.width || height > source.height) {
    return out;
  }
  out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  const std::vector<SPAN> columns = Spans(source.width, width);
  const std::vector<SPAN> rows = Spans(source.height, height);
  const int64_t area = int64_t{source.width} * source.height;
  for (int y = 0; y < height; ++y) {
    const SPAN& row = rows[static_cast<size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const SPAN& column = columns[static_cast<size_t>(x)];
      // Alpha, and the colours premultiplied by it, summed with their area weights.
      uint64_t a = 0, r = 0, g = 0, b = 0;
      for (size_t j = 0; j < row.weights.size(); ++j) {
        for (size_t i = 0; i < column.weights.size(); ++i) {
          const uint32_t px = source.At(column.first + static_cast<int>(i), row.first + static_cast<int>(j));
          const uint64_t weight = static_cast<uint64_t>(row.weights[j] * column.weights[i]);
          const uint64_t alpha = px >> 24;
          a += alpha * weight;
          r += ((px >> 16) & 0xFF) * alpha * weight;
          g += ((px >> 8) & 0xFF) * alpha * weight;
          b += (px & 0xFF) * alpha * weight;
        }
      }
      uint32_t value = 0;
      if (a != 0) {
        const auto channel = [a](uint64_t sum) { return static_cast<uint32_t>((sum + a / 2) / a); };
        const auto alpha = static_cast<uint32_t>(RoundedDiv(static_cast<int64_t>(a), area));
        value = alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
      }
      out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = value;
    }
  }
  return out;
}

}  // namespace GAME
