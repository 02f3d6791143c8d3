// The play rectangle pieces are kept in: the table above the play panel, and the push back into it and
// the moves of a resting selection by each piece's own half size.
#include <gtest/gtest.h>

#include "BOARD_TEST_BOARD.h"

namespace {

using namespace boardtest;

// Play area (50, 50)..(974, 718) on the 1024 x 768 screen, cells of 40.
TEST(BOARD_LOGIC, ThePlayPanelTakesTheBottomOfThePlayRectangle) {
  struct CASE {
    int panelTop, bottom;
  };
  for (const CASE c : {CASE{600, 600}, CASE{0, 718}, CASE{900, 718}, CASE{-5, 718}}) {
    TEST_BOARD t;
    t.board.SetPanelTop(c.panelTop);
    EXPECT_EQ(t.board.PlayBottomRight(), VECTOR2I(974, c.bottom)) << c.panelTop;
    EXPECT_EQ(t.board.TableBottomRight(), VECTOR2I(974, 718)) << c.panelTop;
  }
  // A new mode's table keeps the panel.
  TEST_BOARD t;
  t.board.SetPanelTop(600);
  t.board.SetPlayArea(1920, 1080);
  EXPECT_EQ(t.board.PlayBottomRight(), VECTOR2I(1870, 600));
}

// A piece dropped on the panel slides up until it lies wholly above it; one resting just above stays.
// The sort sends no piece under the panel.
TEST(BOARD_LOGIC, RestingPiecesAreKeptAboveThePlayPanel) {
  TEST_BOARD t;
  t.board.SetPanelTop(600);
  t.Put(4, 300, 650);
  t.Put(5, 500, 580);
  for (int i = 0; i < 10; ++i) t.Frame(900, 40, 0, 0, 0.05f);
  EXPECT_EQ(t.P(4).position, VECTOR2F(300, 580));
  EXPECT_EQ(t.P(5).position, VECTOR2F(500, 580));

  t.board.SortPieces();
  for (const PUZZLE_PIECE& p : t.board.Pieces()) EXPECT_LE(p.target.y, 600 - 40) << p.column << "," << p.row;
}

// Cells wider than tall: a piece is kept in by half its width across and half its height down, as it
// lies, so one resting with its edges on the rectangle's stays where it is, upright or turned.
TEST(BOARD_LOGIC, PiecesAreKeptInsideByTheirOwnHalfSizes) {
  TEST_BOARD t;
  for (PUZZLE_PIECE& p : t.board.MutablePieces()) p.cellSize = {80, 40};
  t.Put(4, 300, 698);  // upright: 40 high, its bottom edge on the rectangle's
  t.Put(5, 954, 300);  // a quarter turned: 40 wide, its right edge on the rectangle's
  t.P(5).turns = 1;
  t.Put(7, 954, 500);  // upright: 80 wide, half of it past the right edge
  for (int i = 0; i < 10; ++i) t.Frame(500, 40, 0, 0, 0.05f);
  EXPECT_EQ(t.P(4).position, VECTOR2F(300, 698));
  EXPECT_EQ(t.P(5).position, VECTOR2F(954, 300));
  EXPECT_EQ(t.P(7).position, VECTOR2F(934, 500));
}

// A resting selection moved towards an edge stops where the push back keeps its pieces: by each
// piece's own half width across and half height down (cells 40 x 80: 20 x 40 upright, 40 x 20 turned),
// above the play panel when there is one; the push back then leaves it there.
TEST(BOARD_LOGIC, ASelectionMovedToAnEdgeStopsWhereThePushBackKeepsIt) {
  struct CASE {
    int turns, panelTop;
    float dx, dy;
    VECTOR2F stop;  // from (500, 400)
  };
  const CASE cases[] = {
      {0, 0, 1, 0, {954, 400}},  {0, 0, 0, 1, {500, 678}},  {0, 0, -1, 0, {70, 400}}, {0, 0, 0, -1, {500, 90}},
      {1, 0, 1, 0, {934, 400}},  {1, 0, 0, 1, {500, 698}},  {1, 0, -1, 0, {90, 400}}, {1, 0, 0, -1, {500, 70}},
      {0, 600, 0, 1, {500, 560}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "turns " << c.turns << " panel " << c.panelTop << " by " << c.dx << ","
                                    << c.dy);
    TEST_BOARD t;
    t.board.SetPanelTop(c.panelTop);
    for (PUZZLE_PIECE& p : t.board.MutablePieces()) p.cellSize = {40, 80};
    t.Put(4, 500, 400);
    t.P(4).turns = c.turns;
    t.P(4).selected = t.P(0).selected = true;
    for (int i = 0; i < 1000; ++i) t.board.MoveSelection(c.dx, c.dy);
    EXPECT_EQ(t.P(4).position, c.stop);
    for (int i = 0; i < 10; ++i) t.Frame(300, 300, 0, 0, 0.05f);
    EXPECT_EQ(t.P(4).position, c.stop);
  }
}

}  // namespace
