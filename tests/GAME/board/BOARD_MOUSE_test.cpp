#include <gtest/gtest.h>

#include "BOARD_TEST_BOARD.h"

namespace {

using namespace boardtest;

// A 3 x 3 board whose eight border pieces form the finished frame, pulled onto the picture's place
// (top-left piece at (472, 344)); the inner piece 4 rests at (250, 250).
struct FRAMED : TEST_BOARD {
  FRAMED() {
    PutInPlace({0, 1, 2, 3, 5, 6, 7, 8}, 300, 300);
    const int walk[] = {0, 1, 2, 5, 8, 7, 6, 3};
    for (int i = 0; i + 1 < 8; ++i) board.JoinPieces(walk[i + 1], walk[i]);
    Put(4, 250, 250);
    Frame(900, 700, 0);
    (void)board.TakeEvents();
  }
};

TEST(BOARD_MOUSE, LockedFrameCanBeNeitherPickedTurnedSelectedNorMoved) {
  FRAMED t;
  ASSERT_TRUE(t.board.IsLockedGroup(t.P(0).group));
  EXPECT_EQ(t.P(0).position, VECTOR2F(472, 344));
  EXPECT_EQ(t.P(8).position, VECTOR2F(552, 424));

  t.Frame(473, 345, 0);
  EXPECT_FALSE(t.P(0).hover);
  t.Frame(473, 345, 1);
  EXPECT_EQ(t.board.HeldId(), -1);
  EXPECT_TRUE(t.board.Band().on);
  t.Frame(600, 500, 2);
  t.Frame(600, 500, -1);
  EXPECT_EQ(t.P(0).position, VECTOR2F(472, 344));
  EXPECT_FALSE(Contains(t.Sounds(), BOARD_SOUND::element_pickup));

  t.Frame(473, 345, 0, 1);
  EXPECT_EQ(t.Sounds(), std::vector<BOARD_SOUND>{BOARD_SOUND::element_rotation_wrong});
  EXPECT_EQ(t.P(0).turnProgress, 0.0f);

  // A band over the whole board selects the loose piece only.
  t.Frame(900, 700, 1);
  t.Frame(70, 70, 2);
  t.Frame(70, 70, 2);
  EXPECT_TRUE(t.P(4).selected);
  for (int id : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_FALSE(t.P(id).selected) << id;

  t.board.MoveGroup(t.P(0).group, 30, 30);
  EXPECT_EQ(t.P(0).position, VECTOR2F(472, 344));
}

TEST(BOARD_MOUSE, PressOnAPlacedPieceStartsABand) {
  TEST_BOARD t;
  t.P(4).placed = true;
  EXPECT_EQ(t.Frame(250, 250, 1), 0);
  EXPECT_EQ(t.board.HeldId(), -1);
  EXPECT_TRUE(t.board.Band().on);
  EXPECT_EQ(t.board.Band().anchor, VECTOR2I(250, 250));
}

TEST(BOARD_MOUSE, BandKeepsASelectionOnlyOfTwoUnits) {
  TEST_BOARD one;
  one.Frame(220, 220, 1);
  one.Frame(280, 280, 2);
  one.Frame(280, 280, 2);
  EXPECT_TRUE(one.P(4).selected);
  one.Frame(280, 280, -1);
  EXPECT_FALSE(one.P(4).selected);
  EXPECT_FALSE(one.board.Band().on);

  TEST_BOARD two;
  two.Frame(220, 220, 1);
  two.Frame(380, 280, 2);
  two.Frame(380, 280, -1);
  EXPECT_TRUE(two.P(4).selected);
  EXPECT_TRUE(two.P(5).selected);
  // Dragging one selected piece moves the whole selection.
  two.DragDrop(250, 250, 260, 270);
  EXPECT_EQ(two.P(4).position, VECTOR2F(260, 270));
  EXPECT_EQ(two.P(5).position, VECTOR2F(360, 270));
}

TEST(BOARD_MOUSE, BandOverOneGroupMemberSelectsTheGroupButNotToKeep) {
  TEST_BOARD t;
  t.PutInPlace({3, 4}, 600, 560);
  t.board.JoinPieces(3, 4);
  t.Frame(620, 580, 1);
  t.Frame(660, 620, 2);
  t.Frame(660, 620, 2);
  EXPECT_TRUE(t.P(3).selected);
  EXPECT_TRUE(t.P(4).selected);
  t.Frame(660, 620, -1);
  EXPECT_FALSE(t.P(3).selected);
}

TEST(BOARD_MOUSE, RightPressTurnsADraggedPieceAndKeepsItHeld) {
  TEST_BOARD t;
  t.Frame(250, 250, 1);
  t.Frame(260, 250, 2);
  EXPECT_EQ(t.Frame(260, 250, 2, 1), 1004);  // no hint cell: the hint is cleared
  EXPECT_GT(t.P(4).turnProgress, 0.0f);
  EXPECT_EQ(t.board.HeldId(), 4);
  t.Frame(280, 250, 2);
  EXPECT_EQ(t.board.HeldId(), 4);

  TEST_BOARD resting;
  resting.Frame(250, 250, 0, 1);
  EXPECT_GT(resting.P(4).turnProgress, 0.0f);
  EXPECT_EQ(resting.board.HeldId(), -1);
  EXPECT_TRUE(Contains(resting.Sounds(), BOARD_SOUND::element_rotation));

  TEST_BOARD off(3, 3, 40, false);
  off.Frame(250, 250, 0, 1);
  EXPECT_EQ(off.Sounds(), std::vector<BOARD_SOUND>{BOARD_SOUND::element_rotation_wrong});
}

TEST(BOARD_MOUSE, DropOnTheClosedPocketScattersInsideItsOpenArea) {
  TEST_BOARD t;
  t.Frame(250, 250, 1);
  t.Frame(10, 10, 2);
  RANDOM_GEN expected = t.rng;
  EXPECT_EQ(t.Frame(10, 10, -1), 1004);
  const int x = expected.Int(0, 614 - 40);
  const int y = expected.Int(0, 460 - 40);
  EXPECT_EQ(t.P(4).inPocket, 1);
  EXPECT_EQ(t.P(4).position, VECTOR2F(static_cast<float>(x), static_cast<float>(y)));
  EXPECT_EQ(t.rng.GetSeed(), expected.GetSeed());
}

// A pocket narrower than a cell: the range is empty, the draw is still taken and gives 0.
TEST(BOARD_MOUSE, PocketSmallerThanACellStillDrawsAndLandsAtTheCorner) {
  TEST_BOARD t;
  BOARD_METRICS m = t.board.Metrics();
  m.width = 50;
  m.height = 50;
  t.board.SetMetrics(m);
  t.board.MutablePieces()[4].selected = true;
  RANDOM_GEN expected = t.rng;
  t.board.ParkSelection(true);
  (void)expected.Int(0, 0);
  (void)expected.Int(0, 0);
  EXPECT_EQ(t.P(4).position, VECTOR2F(0, 0));
  EXPECT_EQ(t.rng.GetSeed(), expected.GetSeed());
}

TEST(BOARD_MOUSE, GrabHelpDueReturns126WithoutPicking) {
  TEST_BOARD t;
  t.board.SetPlayer({false, true, true});
  const std::vector<int> before = t.board.ZOrder();
  EXPECT_EQ(t.Frame(250, 250, 1), 126);
  EXPECT_EQ(t.board.ZOrder(), before);
  EXPECT_TRUE(t.Sounds().empty());
}

TEST(BOARD_MOUSE, PocketButtonOpensThePocketAndEndsTheBand) {
  TEST_BOARD t;
  t.Frame(220, 220, 1);
  ASSERT_TRUE(t.board.Band().on);
  t.ui.pocketCode = 1;
  EXPECT_EQ(t.Frame(380, 280, 2), 0);
  EXPECT_FALSE(t.board.Band().on);
  EXPECT_EQ(t.board.Counters().regGVN, 1);
  EXPECT_TRUE(t.board.Pocket().open);
  EXPECT_FALSE(t.ui.enabled);
  EXPECT_TRUE(Contains(t.Sounds(), BOARD_SOUND::use_pocket));
  t.ui.pocketCode = 0;
  for (int i = 0; i < 40; ++i) t.Frame(900, 700, 0);
  EXPECT_EQ(t.board.Pocket().x, static_cast<float>(t.board.Pocket().openX));
  EXPECT_EQ(t.board.Pocket().slide, 0);
  t.ui.pocketCode = -2;
  EXPECT_EQ(t.Frame(900, 700, 1), 0);
  EXPECT_FALSE(t.board.Band().on);
}

TEST(BOARD_MOUSE, PreviewFrameTakesTheMouseFirst) {
  TEST_BOARD t;
  t.board.SetTools({false, false, true, false, true});
  t.ui.frameCode = 4;
  BOARD_INPUT in;
  in.mouseX = 250;
  in.mouseY = 250;
  in.left = 1;
  in.deltaX = 3;
  in.deltaY = -2;
  EXPECT_EQ(t.board.HandlePlay(in, t.ui, 0.016f), 0);
  EXPECT_EQ(t.board.HeldId(), -1);
  EXPECT_EQ(t.ui.movedX, 3);
  EXPECT_EQ(t.ui.movedY, -2);
  t.ui.frameCode = 2;
  EXPECT_EQ(t.board.HandlePlay(in, t.ui, 0.016f), 0);
  EXPECT_EQ(t.ui.zoom, 2);
  t.ui.frameCode = 5;
  EXPECT_EQ(t.board.HandlePlay(in, t.ui, 0.016f), 1005);
  EXPECT_FALSE(t.board.Tools().preview);
}

TEST(BOARD_MOUSE, PressSwitchesTheMagnifierOff) {
  TEST_BOARD t;
  t.board.SetTools({true, false, false, false, true});
  EXPECT_EQ(t.Frame(250, 250, 1), 1007);
  EXPECT_FALSE(t.board.Tools().magnifier);
  EXPECT_EQ(t.board.HeldId(), -1);
}

TEST(BOARD_MOUSE, RestingPieceOutsideThePlayAreaSlidesBack) {
  TEST_BOARD t;
  t.Put(4, 1000, 300);
  t.Frame(900, 700, 0, 0, 0.01f);
  EXPECT_FLOAT_EQ(t.P(4).position.x, 990.0f);
  for (int i = 0; i < 10; ++i) t.Frame(900, 700, 0, 0, 0.01f);
  EXPECT_LE(t.P(4).position.x, 954.0f);
}

TEST(BOARD_MOUSE, FilterHidesInnerSinglesFromTheMouse) {
  TEST_BOARD t;
  t.board.SetTools({false, false, false, true, true});
  EXPECT_EQ(t.board.HitTest(250, 250), -1);
  EXPECT_EQ(t.board.HitTest(150, 150), 0);
  t.board.JoinPieces(4, 5);
  EXPECT_EQ(t.board.HitTest(t.P(4).GetX(), t.P(4).GetY()), 4);
}

}  // namespace
