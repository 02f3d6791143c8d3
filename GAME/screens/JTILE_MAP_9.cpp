/*
 * Lays out and draws a nine-tile frame. SetPosition places the eight outer tiles around the centre
 * tile, then shifts all nine so that the bounds of tiles 1 and 9 are centred on the given point.
 * Stretch resizes the edge and centre tiles to fill a rectangle. SetSize clamps the size,
 * stretches from the current top-left and then lays out again through SetPosition.
 */
#include "GAME/screens/JTILE_MAP_9.h"

#include <algorithm>

namespace GAME {

namespace {

// (int)(a / 2 + (int)(b / 2)): two halves of tile sizes, truncated after adding.
int HalfSum(int a, int b) { return int(float(a) / 2.0f + float(int(float(b) / 2.0f))); }

int X(const JSPRITE& s) { return int(s.position.x); }
int Y(const JSPRITE& s) { return int(s.position.y); }

}  // namespace

JTILE_MAP_9::JTILE_MAP_9(const std::array<std::string, 9>& images) {
  for (size_t i = 0; i < m_tiles.size(); ++i) m_tiles[i] = std::make_unique<JSPRITE>(images[i]);
}

JTILE_MAP_9::~JTILE_MAP_9() = default;

void JTILE_MAP_9::SetPosition(int x, int y) {
  position = {float(x), float(y)};
  T(5).SetPosition(x, y);
  const int x1 = x - HalfSum(W(1), W(5));
  const int y1 = y - HalfSum(H(1), H(5));
  const int x3 = x + HalfSum(W(3), W(5));
  T(1).SetPosition(x1, y1);
  T(2).SetPosition(x, y1);
  T(3).SetPosition(x3, y1);
  T(4).SetPosition(x1, y);
  T(6).SetPosition(x3, y);
  const int y2 = y + HalfSum(H(7), H(5));
  T(7).SetPosition(x1, y2);
  T(8).SetPosition(x, y2);
  T(9).SetPosition(x3, y2);
  // Corners of different sizes leave the bounds off-centre, and this shift corrects it. W1 40, W3
  // 20 and W5 100 put L at x - 90 and R at x + 70, so dx is 10 and the frame then spans x - 80 to
  // x + 80.
  const auto [L, top, R, B] = GetBounds();
  const int dx = int(float(X(T(5))) - float((R + L) / 2));
  const int dy = int(float(Y(T(5))) - float((B + top) / 2));
  for (auto& t : m_tiles) t->Move(dx, dy);
}

std::array<int, 4> JTILE_MAP_9::GetBounds() const {
  return {int(T(1).position.x - float(W(1)) / 2.0f), int(T(1).position.y - float(H(1)) / 2.0f),
          int(T(9).position.x + float(W(9)) / 2.0f), int(T(9).position.y + float(H(9)) / 2.0f)};
}

void JTILE_MAP_9::Stretch(int left, int top, int right, int bottom) {
  // Tile 1 is not moved. Tile 9 is placed so its far corner meets (right, bottom), and tiles 3 and
  // 7 take their row and column from tiles 1 and 9.
  T(9).SetPosition(int(float(right) - float(W(9)) / 2.0f), int(float(bottom) - float(H(9)) / 2.0f));
  T(3).SetPosition(X(T(9)), Y(T(1)));
  T(7).SetPosition(X(T(1)), Y(T(9)));
  // The gap between the corners: left 0, right 300 and corners 40 wide give 220.
  const int gw = right - W(3) - (left + W(1));
  const int gh = bottom - H(7) - (top + H(1));
  T(5).SetSize(gw, gh);
  T(5).SetAnchor(JSPRITE::ANCHOR_CENTER);
  T(5).FitUVToSize();
  T(5).SetPosition((right - W(3) + left + W(1)) / 2, (bottom - H(7) + top + H(1)) / 2);
  for (int n : {2, 8}) {
    T(n).SetSize(gw, H(n));
    T(n).SetAnchor(JSPRITE::ANCHOR_CENTER);
    T(n).FitUVToSize();
  }
  // The edges are centred on the stored centre; the SetPosition call in SetSize then lays them out
  // again.
  T(2).SetPosition(int(position.x), Y(T(1)));
  T(8).SetPosition(int(position.x), Y(T(7)));
  for (int n : {4, 6}) {
    T(n).SetSize(W(n), gh);
    T(n).SetAnchor(JSPRITE::ANCHOR_CENTER);
    T(n).FitUVToSize();
  }
  T(4).SetPosition(X(T(1)), int(position.y));
  T(6).SetPosition(X(T(9)), int(position.y));
  for (int n = 1; n <= 9; ++n) {
    if (n != 5) T(n).ClampUV();
  }
}

void JTILE_MAP_9::SetSize(int width, int height) {
  // A width below the two corners' sum is raised to it: corners 40 wide and a width of 50 give 80.
  width = std::max(width, W(1) + W(9));
  height = std::max(height, H(1) + H(9));
  const int L = int(T(1).position.x - float(W(1)) / 2.0f);
  const int top = int(T(1).position.y - float(H(1)) / 2.0f);
  Stretch(L, top, L + width, top + height);
  SetPosition(int(position.x), int(position.y));
}

int JTILE_MAP_9::Draw(int) {
  for (int n : {7, 8, 9, 1, 2, 3, 4, 5, 6}) {
    if (T(n).GetTexture()) T(n).Draw(0);
  }
  return 0;
}

void JTILE_MAP_9::ReleaseTile(int code) {
  const int row = code / 10;
  const int column = code % 10;
  if (row < 1 || row > 3 || column < 1 || column > 3) return;
  // Code 23 is row 2, column 3, which is tile 6.
  T((row - 1) * 3 + column).ReleaseTexture();
}

}  // namespace GAME
