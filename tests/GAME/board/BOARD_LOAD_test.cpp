#include <gtest/gtest.h>

#include "BOARD_TEST_BOARD.h"
#include "GAME/board/PIECE_CUTTER.h"

namespace {

using namespace boardtest;

// A hand-made 2 x 2 cut: each piece's outline is a square of its own size, so the slice each piece
// took from the shared point list shows in its hit area.
TEST(BOARD_LOAD, CutBecomesPiecesWithTheirOutlinesGlideAndCounters) {
  CUT_RESULT cut;
  cut.outlines.grid = {2, 2, 40, 30};
  for (int i = 0; i < 4; ++i) {
    const int h = 5 + 5 * i;
    for (int k = 0; k < kOutlinePoints; ++k) {
      const int side = k / 6;
      const int s = -h + 2 * h * (k % 6) / 6;
      const VECTOR2I corners[4] = {{s, -h}, {h, s}, {-s, h}, {-h, -s}};
      cut.outlines.points.push_back(corners[side]);
    }
    CUT_PIECE p;
    p.column = i % 2;
    p.row = i / 2;
    p.border = true;
    p.turns = i == 3 ? 1 : 0;
    p.target = {300 + 100 * i, 300};
    p.start = {300 + 100 * i, 500};
    p.speed = 0.5f;
    cut.pieces.push_back(p);
  }
  cut.borderList = {0, 1, 3, 2};
  cut.borderStep = 0.4f;

  RANDOM_GEN rng;
  BOARD_LOGIC board(TestMetrics(2, 2, 40), rng);
  board.LoadCut(cut, 2, true);
  ASSERT_EQ(board.Pieces().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const PUZZLE_PIECE& p = board.Pieces()[static_cast<size_t>(i)];
    const int h = 5 + 5 * i;
    EXPECT_TRUE(p.HitTest(p.GetX() + h - 1, p.GetY())) << i;
    EXPECT_FALSE(p.HitTest(p.GetX() + h + 1, p.GetY())) << i;
    EXPECT_EQ(p.velocity, VECTOR2I(0, -100)) << i;
    EXPECT_EQ(p.cellSize, VECTOR2I(40, 30));
  }
  EXPECT_FLOAT_EQ(board.Pieces()[3].angle, 1.570796325f);
  EXPECT_EQ(board.ZOrder(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(board.BorderList(), cut.borderList);
  EXPECT_EQ(board.Counters().regF, 4);
  EXPECT_EQ(board.Counters().regBr, 4);
  EXPECT_EQ(board.Progress().flashesLeft, 12);
  EXPECT_FLOAT_EQ(board.Progress().borderWalkStep, 0.4f);
  EXPECT_TRUE(board.Tools().rotation);
}

TEST(BOARD_LOAD, HintedPiecesSparkleAtTheSparkleInterval) {
  TEST_BOARD t;
  ASSERT_TRUE(t.board.ShowHint());
  (void)t.board.TakeEvents();
  t.Frame(900, 700, 0, 0, 0.01f);  // the timer reaches the interval (3 x 0.003 s) in this frame
  t.Frame(900, 700, 0, 0, 0.01f);
  const std::vector<BOARD_EVENT> sparkles = t.Events(BOARD_EVENT::KIND::ICE_SPARKLE);
  ASSERT_EQ(sparkles.size(), 2u);
  for (const BOARD_EVENT& e : sparkles) {
    EXPECT_EQ(e.radius, 28);
    const int id = t.board.HitTest(e.x, e.y);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(t.P(id).hint);
  }
}

}  // namespace
