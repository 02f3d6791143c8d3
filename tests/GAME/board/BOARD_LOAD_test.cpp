#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "BOARD_TEST_BOARD.h"
#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/board/SAVED_PUZZLE.h"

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

// The save of a fresh test board with some pieces moved: the pieces in grid order, with their centres
// and group ids.
struct SAVED_PIECE_AT {
  int id;
  float x, y;
  int group = 0;
};
SAVED_PUZZLE SavedBoard(std::initializer_list<SAVED_PIECE_AT> moved) {
  TEST_BOARD saver;
  SAVED_PUZZLE saved;
  saver.board.FillSaved(saved);
  for (const SAVED_PIECE_AT& m : moved) {
    SAVED_PIECE& p = saved.pieces[static_cast<size_t>(m.id)];
    p.posx = m.x;
    p.posy = m.y;
    p.nstr = m.group;
    saved.cstr = std::max(saved.cstr, m.group);
  }
  return saved;
}

// Fast placing and the fly-in leave fractions, so a save holds placed pieces a fraction of a pixel off
// their place: within half a pixel they are placed again, exactly on it; a group only when every
// member is. Places of this 3 x 3 picture: (472 + 40 column, 344 + 40 row).
TEST(BOARD_LOAD, PiecesSavedWithinHalfAPixelOfTheirPlaceArePlacedAgain) {
  const SAVED_PUZZLE saved = SavedBoard({{4, 512.4f, 383.6f},
                                         {0, 472.6f, 344.0f},
                                         {7, 512.3f, 424.2f, 5},
                                         {8, 552.3f, 424.2f, 5},
                                         {1, 512.0f, 344.0f, 6},
                                         {2, 700.0f, 344.0f, 6}});
  TEST_BOARD t;
  t.board.RestoreSaved(saved);
  EXPECT_TRUE(t.P(4).placed);
  EXPECT_EQ(t.P(4).position, VECTOR2F(512, 384));
  EXPECT_FALSE(t.P(0).placed);
  EXPECT_TRUE(t.P(7).placed && t.P(8).placed);
  EXPECT_EQ(t.P(8).position, VECTOR2F(552, 424));
  EXPECT_FALSE(t.P(1).placed || t.P(2).placed);
}

// A loose piece saved resting on a placed one: on resume, as in play, the placed piece lies behind
// the loose pieces (and in front of the groups at the back), so the loose one is drawn over it and a
// press there takes it.
TEST(BOARD_LOAD, APiecePlacedAgainLiesBehindTheLoosePieces) {
  const SAVED_PUZZLE saved = SavedBoard({{4, 512, 384}, {5, 520, 390}, {7, 700, 600, 1}, {8, 740, 600, 1}});
  TEST_BOARD t;
  t.board.RestoreSaved(saved);
  ASSERT_TRUE(t.P(4).placed);
  for (int id : {0, 1, 2, 3, 5, 6}) EXPECT_LT(t.board.ZPosition(id), t.board.ZPosition(4)) << id;
  EXPECT_LT(t.board.ZPosition(4), t.board.ZPosition(7));
  t.Frame(515, 388, 1);
  EXPECT_EQ(t.board.HeldId(), 5);
  EXPECT_FALSE(t.board.Band().on);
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

namespace {

using namespace boardtest;

// A real cut of a 240 x 180 picture, assembled by the mouse piece by piece in grid order: every
// drop lands one cell from the pieces before it, so most drops join two neighbours at once.
TEST(BOARD_LOAD, RealCutAssembledByTheMouseCompletesThePicture) {
  std::vector<uint32_t> pixels(240 * 180, 0xFF808080u);
  const PIXEL_GRID picture{pixels.data(), 240, 180};
  CUT_PARAMS params;
  params.Min = 3;
  params.distortion = 0.3f;
  RANDOM_GEN rng;
  const CUT_RESULT cut = CutPicture(picture, params, rng);
  const CUT_GRID grid = cut.outlines.grid;
  ASSERT_EQ(grid.columns, 4);
  ASSERT_EQ(grid.rows, 3);

  FAKE_UI ui;
  BOARD_METRICS metrics = TestMetrics(1, 1, 1);
  metrics.pictureW = 240;
  metrics.pictureH = 180;
  BOARD_LOGIC board(metrics, rng);
  board.LoadCut(cut, 3, false);
  const int count = grid.columns * grid.rows;
  // Spread out on the right, clear of the picture's place.
  for (int id = 0; id < count; ++id) {
    PUZZLE_PIECE& p = board.MutablePieces()[static_cast<size_t>(id)];
    p.PlaceAt(660 + (id % grid.columns) * (grid.cellW + 12), 80 + (id / grid.columns) * (grid.cellH + 12));
  }
  const auto frame = [&](int x, int y, int left) {
    board.Advance(0.016f);
    BOARD_INPUT in;
    in.mouseX = static_cast<float>(x);
    in.mouseY = static_cast<float>(y);
    in.left = left;
    return board.HandlePlay(in, ui, 0.016f);
  };
  const int left = 512 - 120 + grid.cellW / 2;
  const int top = 384 - 90 + grid.cellH / 2;
  for (int id = 0; id < count; ++id) {
    const PUZZLE_PIECE& p = board.Pieces()[static_cast<size_t>(id)];
    const int x = p.GetX(), y = p.GetY();
    frame(x, y, 0);
    frame(x, y, 1);
    ASSERT_EQ(board.HeldId(), id);
    const int tx = left + (id % grid.columns) * grid.cellW + 3;
    const int ty = top + (id / grid.columns) * grid.cellH - 2;
    frame(tx, ty, 2);
    frame(tx, ty, -1);
    for (int i = 0; i < 40; ++i) frame(900, 700, 0);  // let the group settle
  }
  EXPECT_EQ(board.Counters().regF, 1);
  EXPECT_EQ(board.Counters().regBr, 1);
  EXPECT_EQ(board.Counters().regCg, count - 1);
  EXPECT_NE(board.Progress().finishIndex, -1);
  const int group = board.Pieces()[0].group;
  for (const PUZZLE_PIECE& p : board.Pieces()) EXPECT_EQ(p.group, group);
}

}  // namespace
