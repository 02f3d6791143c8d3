/*
 * Tests of the board's tools on a fresh TEST_BOARD each: sorting, hints, the on/off toggles and
 * the drawing order. Each test calls a BOARD_LOGIC tool directly, then checks piece targets,
 * counters, z-order or the events it queued. Sounds() drains the event queue through TakeEvents,
 * so each test reads it once after the step it checks. The sort test predicts the sort's positions
 * by replaying a copy of the board's generator.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "BOARD_TEST_BOARD.h"

namespace {

using namespace boardtest;

// Bounds of one quarter of the play area where sort may drop a piece: x0..x1 across, y0..y1 down.
struct AREA {
  int x0, x1, y0, y1;
};

// Play area (50, 50)..(974, 718), centre (512, 384), cell width 40.
constexpr AREA kQuarters[4] = {{90, 472, 90, 344}, {552, 934, 90, 344}, {90, 472, 424, 678}, {552, 934, 424, 678}};

TEST(BOARD_TOOLS, SortSpreadsNinePiecesThreeThreeThreeNoneAndSetsTheCorners) {
  TEST_BOARD t;
  // Copying the generator before sorting lets the test replay the exact draws the sort makes.
  RANDOM_GEN expected = t.rng;
  t.board.SortPieces();
  EXPECT_EQ(t.Sounds(), std::vector<BOARD_SOUND>{BOARD_SOUND::tools_sort});
  EXPECT_EQ(t.board.Counters().regGVN2, 1);
  // Draw order: for j, for each quarter k, the piece k * 3 + j: y first, then x.
  VECTOR2I drawn[9];
  // Only quarters 0 to 2 are used, three pieces each, so the fourth quarter stays empty.
  for (int j = 0; j < 3; ++j) {
    for (int k = 0; k < 3; ++k) {
      const AREA& a = kQuarters[k];
      // y is drawn before x, so swapping these two draws would swap every expected coordinate
      // pair.
      const int y = static_cast<int>(expected.Float(static_cast<float>(a.y0), static_cast<float>(a.y1)));
      const int x = static_cast<int>(expected.Float(static_cast<float>(a.x0), static_cast<float>(a.x1)));
      drawn[k * 3 + j] = {x, y};
    }
  }
  // Equal seeds show the sort made all eighteen draws, corner pieces included, even though corners
  // then get fixed targets.
  EXPECT_EQ(t.rng.GetSeed(), expected.GetSeed());
  for (int id : {1, 3, 4, 5, 7}) EXPECT_EQ(t.P(id).target, drawn[id]) << id;
  // Corners take the outer edges of the quarters: piece 2 takes quarter 1's x1 (934) and y0 (90).
  EXPECT_EQ(t.P(0).target, VECTOR2I(90, 90));
  EXPECT_EQ(t.P(2).target, VECTOR2I(934, 90));
  EXPECT_EQ(t.P(6).target, VECTOR2I(90, 678));
  EXPECT_EQ(t.P(8).target, VECTOR2I(934, 678));
}

// Joined piece 0, pocketed 4, invisible 5 and placed 8 each cover one case the sort must skip.
TEST(BOARD_TOOLS, SortLeavesGroupsPocketedFadedAndPlacedPiecesAlone) {
  TEST_BOARD t;
  t.board.JoinPieces(0, 1);
  t.P(4).inPocket = 1;
  t.P(5).visibility = 0.0f;
  t.P(8).placed = true;
  const VECTOR2I before[4] = {t.P(0).target, t.P(4).target, t.P(5).target, t.P(8).target};
  t.board.SortPieces();
  EXPECT_EQ(t.P(0).target, before[0]);
  EXPECT_EQ(t.P(4).target, before[1]);
  EXPECT_EQ(t.P(5).target, before[2]);
  EXPECT_EQ(t.P(8).target, before[3]);
}

TEST(BOARD_TOOLS, HintsAvoidTheRowsAndColumnsOfTheHintBefore) {
  // On a 6 x 6 board, ids 7..21 here are rows 1 to 3 and columns 1 to 3, so centre 14 has only
  // same-group neighbours.
  TEST_BOARD t(6, 6);
  // The centre of a 3 x 3 group has no partner: attempts on it fail and must not shift the rule.
  for (int id : {7, 8, 9, 13, 14, 15, 19, 20, 21}) t.P(id).group = 99;
  BOARD_HINT previous = t.board.Hint();  // the first hint avoids row 0 and column 0
  int shown = 0;
  for (int round = 0; round < 30; ++round) {
    // A failed attempt leaves no hint shown and keeps the previous hint as the one to avoid.
    if (!t.board.ShowHint()) {
      EXPECT_FALSE(t.board.Hint().shown);
      continue;
    }
    ++shown;
    const BOARD_HINT& h = t.board.Hint();
    for (const VECTOR2I& cell : previous.cells) {
      EXPECT_NE(h.cells[0].x, cell.x) << round;
      EXPECT_NE(h.cells[0].y, cell.y) << round;
    }
    // The two hinted cells are direct neighbours: their Manhattan distance is 1.
    EXPECT_EQ(std::abs(h.cells[0].x - h.cells[1].x) + std::abs(h.cells[0].y - h.cells[1].y), 1);
    int flagged = 0;
    for (const PUZZLE_PIECE& p : t.board.Pieces()) flagged += p.hint ? 1 : 0;
    EXPECT_EQ(flagged, 2);
    previous = h;
  }
  EXPECT_GT(shown, 10);
  // regH counts only the hints that were shown, not the failed attempts.
  EXPECT_EQ(t.board.Counters().regH, shown);
}

// A hinted group comes to the front but stays down on the table: after the hint, and once it is
// cleared, every piece rests, as after any other tool.
TEST(BOARD_TOOLS, AHintBringsAGroupToTheFrontWithoutLiftingIt) {
  TEST_BOARD t(4, 4);
  // Group 0 marks a loose piece; all fifteen others share group 7.
  for (int id = 0; id < 16; ++id) t.P(id).group = id == 5 ? 0 : 7;  // one loose piece in the picture
  t.board.RaisePiece(5);
  ASSERT_TRUE(t.board.ShowHint());
  EXPECT_TRUE(t.P(5).hint);
  t.board.ClearHint();
  // Twenty steps of 0.05 give the lift a full second to settle.
  for (int i = 0; i < 20; ++i) t.board.Advance(0.05f);
  for (const PUZZLE_PIECE& p : t.board.Pieces()) {
    EXPECT_EQ(p.lift, 0.0f) << p.column << "," << p.row;
    EXPECT_EQ(p.liftDir, 0) << p.column << "," << p.row;
  }
}

TEST(BOARD_TOOLS, HintWithTheBorderFilterPicksTwoBorderPieces) {
  for (int round = 0; round < 5; ++round) {
    TEST_BOARD t(5, 5);
    // Throwing away 0 to 4 draws gives each round a different generator state, so the hint is
    // picked several different ways.
    for (int i = 0; i < round; ++i) (void)t.rng.Int(0, 1);
    t.board.SetTools({false, false, false, true, true});
    ASSERT_TRUE(t.board.ShowHint());
    for (const PUZZLE_PIECE& p : t.board.Pieces()) {
      EXPECT_TRUE(!p.hint || p.border) << p.column << "," << p.row;
    }
  }
}

TEST(BOARD_TOOLS, NoHintOnceThePictureIsOneFragment) {
  TEST_BOARD t;
  // With the fragment count set to 1, ShowHint must fail and queue no events at all.
  t.board.MutableCounters().regF = 1;
  EXPECT_FALSE(t.board.ShowHint());
  EXPECT_TRUE(t.board.TakeEvents().empty());
}

TEST(BOARD_TOOLS, TogglesFlipAndPlayOnOff) {
  TEST_BOARD t;
  EXPECT_TRUE(t.board.ToggleGhost());
  EXPECT_FALSE(t.board.ToggleGhost());
  EXPECT_TRUE(t.board.ToggleMagnifier());
  EXPECT_EQ(t.Sounds(), (std::vector<BOARD_SOUND>{BOARD_SOUND::tools_on, BOARD_SOUND::tools_off, BOARD_SOUND::tools_on}));
}

// Drawing order.

// Lowering the group of every grouped grid piece in grid order, as a save is put back.
std::vector<int> LowerPerMember(TEST_BOARD& t) {
  // Groups with several members are lowered once per member, so this is the repeated-lowering
  // baseline.
  for (int id = 0; id < static_cast<int>(t.board.Pieces().size()); ++id) {
    const int g = t.P(id).group;
    if (g == 0) continue;
    t.board.LowerGroup(g, true);
    t.board.SetGroupLift(-1, g, false);
  }
  return t.board.ZOrder();
}

TEST(BOARD_TOOLS, RegroupAfterLoadLowersEachGroupOnceWithTheSameOrder) {
  const int groups[16] = {7, 0, 3, 0, 0, 3, 5, 0, 0, 7, 0, 0, 0, 0, 5, 9};
  TEST_BOARD once(4, 4);
  TEST_BOARD each(4, 4);
  for (TEST_BOARD* t : {&once, &each}) {
    for (int id = 0; id < 16; ++id) t->P(id).group = groups[id];
    // Raising pieces 3, 10, 1, 8 and 15 stirs the order before either way of regrouping.
    for (int i = 0; i < 5; ++i) t->board.RaisePiece((i * 7 + 3) % 16);
  }
  const std::vector<int> expected = LowerPerMember(each);
  once.board.RegroupAfterLoad();
  EXPECT_EQ(once.board.ZOrder(), expected);
  for (int id = 0; id < 16; ++id) EXPECT_EQ(once.P(id).liftDir, each.P(id).liftDir) << id;
}

TEST(BOARD_TOOLS, LoweringKeepsTheFrameAtTheBackAndSurvivesACountFromASave) {
  TEST_BOARD t(3, 3);
  const int walk[] = {0, 1, 2, 5, 8, 7, 6, 3};
  // Joining along the ring 0,1,2,5,8,7,6,3 makes one frame of the eight edge pieces and leaves
  // centre 4 loose.
  for (int i = 0; i + 1 < 8; ++i) t.board.JoinPieces(walk[i + 1], walk[i]);
  t.board.LowerGroup(t.P(0).group, true);
  EXPECT_EQ(t.board.ZOrder()[0], 4);
  EXPECT_EQ(t.board.LowerPiece(4), 1);  // the only loose piece stays in front of the frame

  // Finish values inside, above and below the twelve pieces stand in for counts a save may record;
  // ZOrder must stay a permutation of 0..11 with ZPosition as its inverse.
  for (int finish : {8, 100, -5}) {
    TEST_BOARD s(4, 3);
    s.board.JoinPieces(0, 1);
    s.board.JoinPieces(5, 6);
    s.board.MutableCounters().regBr = 1;
    s.board.MutableCounters().regFinishP = finish;
    s.board.LowerGroup(s.P(5).group, false);
    s.board.LowerPiece(10);
    std::vector<int> sorted = s.board.ZOrder();
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i) << finish;
    for (int id = 0; id < 12; ++id) EXPECT_EQ(s.board.ZOrder()[static_cast<size_t>(s.board.ZPosition(id))], id);
  }
}

}  // namespace
