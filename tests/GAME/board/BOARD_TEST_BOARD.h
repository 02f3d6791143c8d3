// A small board for the logic's tests: square cells with square outlines, pieces laid out far apart
// on a 100-pixel pitch, a fake for the widgets the view owns, and one-line mouse frames.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "GAME/board/BOARD_LOGIC.h"
#include "ST/shell/RANDOM_GEN.h"

namespace boardtest {

using namespace GAME;

class FAKE_UI : public BOARD_UI {
 public:
  int frameCode = 0;
  int pocketCode = 0;
  int zoom = 0;
  int movedX = 0, movedY = 0;
  int enabledCalls = 0;
  bool enabled = true;
  int PreviewFrameUpdate() override { return frameCode; }
  void PreviewFrameZoom(int z) override { zoom = z; }
  void PreviewFrameMoveBy(int dx, int dy) override {
    movedX += dx;
    movedY += dy;
  }
  int PocketButtonUpdate() override { return pocketCode; }
  void PocketButtonSetEnabled(bool e) override {
    enabled = e;
    ++enabledCalls;
  }
};

// 24 points around a square of the cell's size, centred on the piece.
inline std::vector<VECTOR2F> SquareOutline(int cell) {
  const float h = static_cast<float>(cell) / 2.0f;
  std::vector<VECTOR2F> points;
  for (int i = 0; i < 6; ++i) points.emplace_back(-h + static_cast<float>(cell) * static_cast<float>(i) / 6.0f, -h);
  for (int i = 0; i < 6; ++i) points.emplace_back(h, -h + static_cast<float>(cell) * static_cast<float>(i) / 6.0f);
  for (int i = 0; i < 6; ++i) points.emplace_back(h - static_cast<float>(cell) * static_cast<float>(i) / 6.0f, h);
  for (int i = 0; i < 6; ++i) points.emplace_back(-h, h - static_cast<float>(cell) * static_cast<float>(i) / 6.0f);
  return points;
}

inline BOARD_METRICS TestMetrics(int columns, int rows, int cell) {
  BOARD_METRICS m;
  m.pictureW = columns * cell;
  m.pictureH = rows * cell;
  m.pocketCornerW = 50;
  m.pocketCornerH = 50;
  m.pocketButtonX = 30;
  m.pocketButtonY = 30;
  m.pocketButtonCellW = 60;
  m.pocketButtonCellH = 60;
  return m;
}

// Pieces for a grid, each resting at (150 + 100 column, 150 + 100 row).
inline std::vector<PUZZLE_PIECE> GridPieces(int columns, int rows, int cell) {
  std::vector<PUZZLE_PIECE> pieces(static_cast<size_t>(columns * rows));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      PUZZLE_PIECE& p = pieces[static_cast<size_t>(r * columns + c)];
      p.SetOutline(SquareOutline(cell));
      const int x = 150 + 100 * c;
      const int y = 150 + 100 * r;
      const bool border = r == 0 || c == 0 || r == rows - 1 || c == columns - 1;
      p.Init(c, r, x, y, cell, cell, x, y, 0, border, 0.5f);
    }
  }
  return pieces;
}

inline std::vector<int> BorderWalk(int columns, int rows) {
  std::vector<int> list;
  for (int c = 0; c < columns - 1; ++c) list.push_back(c);
  for (int r = 0; r < rows - 1; ++r) list.push_back(r * columns + columns - 1);
  for (int c = columns - 1; c >= 1; --c) list.push_back((rows - 1) * columns + c);
  for (int r = rows - 1; r >= 1; --r) list.push_back(r * columns);
  return list;
}

struct TEST_BOARD {
  RANDOM_GEN rng;
  FAKE_UI ui;
  BOARD_LOGIC board;
  int cell;

  explicit TEST_BOARD(int columns = 3, int rows = 3, int cellSize = 40, bool rotation = true)
      : board(TestMetrics(columns, rows, cellSize), rng), cell(cellSize) {
    board.LoadPieces(columns, rows, GridPieces(columns, rows, cellSize), BorderWalk(columns, rows),
                     0.8f / static_cast<float>(columns + rows - 2), 3, rotation);
  }

  PUZZLE_PIECE& P(int id) { return board.MutablePieces()[static_cast<size_t>(id)]; }
  void Put(int id, float x, float y) {
    P(id).position = {x, y};
    P(id).target = {static_cast<int>(x), static_cast<int>(y)};
    P(id).velocity = {0, 0};
  }
  // Pieces next to each other as in the picture, the top-left one at (x, y).
  void PutInPlace(const std::vector<int>& ids, float x, float y) {
    const int columns = board.Columns();
    for (int id : ids) {
      Put(id, x + static_cast<float>((id % columns) * cell), y + static_cast<float>((id / columns) * cell));
    }
  }

  // One play update: the advance, then the pocket and the mouse.
  int Frame(float x, float y, int left, int right = 0, float dt = 0.016f) {
    board.Advance(dt);
    BOARD_INPUT in;
    in.mouseX = x;
    in.mouseY = y;
    in.left = left;
    in.right = right;
    return board.HandlePlay(in, ui, dt);
  }
  // Press on (x0, y0), drag to (x1, y1), release there; returns the release's code.
  int DragDrop(float x0, float y0, float x1, float y1) {
    Frame(x0, y0, 1);
    Frame(x1, y1, 2);
    return Frame(x1, y1, -1);
  }

  std::vector<BOARD_SOUND> Sounds() {
    std::vector<BOARD_SOUND> sounds;
    for (const BOARD_EVENT& e : board.TakeEvents()) {
      if (e.kind == BOARD_EVENT::KIND::SOUND) sounds.push_back(e.sound);
    }
    return sounds;
  }
  std::vector<BOARD_EVENT> Events(BOARD_EVENT::KIND kind) {
    std::vector<BOARD_EVENT> out;
    for (const BOARD_EVENT& e : board.TakeEvents()) {
      if (e.kind == kind) out.push_back(e);
    }
    return out;
  }
};

inline bool Contains(const std::vector<BOARD_SOUND>& sounds, BOARD_SOUND s) {
  return std::find(sounds.begin(), sounds.end(), s) != sounds.end();
}

}  // namespace boardtest
