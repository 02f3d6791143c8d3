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

// The release of a band can go elsewhere (a play panel tool takes it): the band ends as soon as the
// left button is up, deciding on its selection as a release does, and the right button turns again in
// that same update.
TEST(BOARD_MOUSE, ABandWhoseReleaseWentElsewhereEndsOnceTheButtonIsUp) {
  struct CASE {
    float toX;
    bool keeps;  // two pieces caught: the selection stays
  };
  for (const CASE& c : {CASE{280, false}, CASE{380, true}}) {
    SCOPED_TRACE(c.keeps ? "two pieces" : "one piece");
    TEST_BOARD t;
    t.Frame(220, 220, 1);
    t.Frame(c.toX, 280, 2);
    t.Frame(c.toX, 280, 2);
    ASSERT_TRUE(t.board.Band().on);
    ASSERT_TRUE(t.P(4).selected);
    t.Frame(250, 250, 0, 1);
    EXPECT_FALSE(t.board.Band().on);
    EXPECT_EQ(t.board.Band().rectSize, VECTOR2I(0, 0));
    EXPECT_EQ(t.P(4).selected, c.keeps);
    EXPECT_EQ(t.P(5).selected, c.keeps);
    EXPECT_GT(t.P(4).turnProgress, 0.0f);
    EXPECT_EQ(t.P(5).turnProgress > 0.0f, c.keeps);
  }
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

// One slow frame (0.18 s, the longest step) would push 180 pixels: the push stops at the edge. A
// placed piece is never pushed.
TEST(BOARD_MOUSE, PushBackStopsAtTheEdgeAndLeavesPlacedPieces) {
  TEST_BOARD t;
  t.Put(4, 1000, 300);
  t.Put(5, 300, 10);
  t.Put(2, 1000, 400);
  t.P(2).placed = true;
  t.Frame(900, 700, 0, 0, 0.18f);
  EXPECT_EQ(t.P(4).position, VECTOR2F(954, 300));
  EXPECT_EQ(t.P(5).position, VECTOR2F(300, 70));
  EXPECT_EQ(t.P(2).position, VECTOR2F(1000, 400));
}

// Piece 4 is fast-placed at (512, 384) while its neighbour 5 rests 3 pixels off its own place, with
// fast collecting on (the drop places and joins) or switched off after the placing (5 is dropped
// there). Either way the neighbour comes to the placed piece, the pair lies on its place for good and
// neither turns nor moves.
TEST(BOARD_MOUSE, APlacedPieceNeverMovesAndItsGroupBehavesAsPlaced) {
  for (const bool fastCollectingOn : {true, false}) {
    SCOPED_TRACE(fastCollectingOn ? "fast collecting on" : "switched off");
    TEST_BOARD t;
    t.board.SetPlayer({true, false, false});
    if (fastCollectingOn) {
      t.Put(5, 555, 386);
      t.DragDrop(250, 250, 522, 389);
    } else {
      t.DragDrop(250, 250, 522, 389);
      t.board.SetPlayer({false, false, false});
      t.DragDrop(350, 250, 555, 386);
    }
    ASSERT_NE(t.P(4).group, 0);
    ASSERT_EQ(t.P(4).group, t.P(5).group);
    EXPECT_EQ(t.P(4).position, VECTOR2F(512, 384));
    EXPECT_EQ(t.P(5).position, VECTOR2F(552, 384));
    EXPECT_TRUE(t.P(4).placed);
    EXPECT_TRUE(t.P(5).placed);
    t.Frame(900, 700, 0);
    (void)t.board.TakeEvents();
    t.Frame(552, 384, 0, 1);
    EXPECT_EQ(t.Sounds(), std::vector<BOARD_SOUND>{BOARD_SOUND::element_rotation_wrong});
    EXPECT_EQ(t.P(5).turnProgress, 0.0f);
    t.DragDrop(552, 384, 700, 500);
    t.Frame(900, 700, 0, 0, 0.18f);
    EXPECT_EQ(t.P(4).position, VECTOR2F(512, 384));
    EXPECT_EQ(t.P(5).position, VECTOR2F(552, 384));
  }
}

// The open pocket lies over the board: a press there takes the pocket's piece, not the board piece
// resting hidden under the pocket, even when that one is higher in the z-order.
TEST(BOARD_MOUSE, OverTheOpenPocketOnlyItsPiecesAreTaken) {
  TEST_BOARD t;
  t.ui.pocketCode = 1;
  t.Frame(900, 700, 0);
  t.ui.pocketCode = 0;
  for (int i = 0; i < 40; ++i) t.Frame(900, 700, 0);
  ASSERT_TRUE(t.board.Pocket().open);
  t.Put(4, 150, 150);
  t.P(4).inPocket = 1;
  ASSERT_LT(t.board.ZPosition(0), t.board.ZPosition(4));  // piece 0 rests at (150, 150) on the board
  EXPECT_EQ(t.Frame(150, 150, 1), 0);
  EXPECT_EQ(t.board.HeldId(), 4);
  EXPECT_FALSE(t.board.Band().on);
  t.Frame(160, 160, 2);
  t.Frame(160, 160, -1);
  EXPECT_EQ(t.P(4).position, VECTOR2F(160, 160));
  EXPECT_EQ(t.P(0).position, VECTOR2F(150, 150));
  t.Frame(155, 155, 0, 1);
  EXPECT_GT(t.P(4).turnProgress, 0.0f);
  EXPECT_EQ(t.P(0).turnProgress, 0.0f);
}

// A right press on a selected piece turns every selected piece, grouped ones too, about the mouse
// point itself (not a truncated one, not each piece's centre); members of the locked frame stay.
TEST(BOARD_MOUSE, RightPressOnASelectionTurnsItAboutTheMousePoint) {
  TEST_BOARD t;
  t.board.JoinPieces(7, 8);
  t.Frame(200, 200, 1);
  t.Frame(400, 400, 2);
  t.Frame(400, 400, -1);
  for (int id : {4, 5, 7, 8}) ASSERT_TRUE(t.P(id).selected) << id;
  const VECTOR2F pivot(250.5f, 249.25f);
  t.Frame(pivot.x, pivot.y, 0, 1);
  for (int id : {4, 5, 7, 8}) {
    EXPECT_GT(t.P(id).turnProgress, 0.0f) << id;
    EXPECT_EQ(t.P(id).turnPivot, pivot) << id;
  }
  for (int i = 0; i < 3; ++i) t.Frame(900, 700, 0, 0, 0.05f);
  // (350, 250) a quarter turn about the pivot: (pivot.x - (250 - pivot.y), pivot.y + (350 - pivot.x)).
  EXPECT_EQ(t.P(5).turns, 1);
  EXPECT_FLOAT_EQ(t.P(5).position.x, 249.75f);
  EXPECT_FLOAT_EQ(t.P(5).position.y, 348.75f);

  FRAMED framed;
  framed.P(4).selected = true;
  framed.P(0).selected = true;
  framed.Frame(250, 250, 0, 1);
  EXPECT_GT(framed.P(4).turnProgress, 0.0f);
  EXPECT_EQ(framed.P(0).turnProgress, 0.0f);
}

// Turned while it is dragged, a piece turns about the point it was turned at, and that point travels
// with the drag: picked 10 pixels right of its centre, dragged by (30, 10) during the turn.
TEST(BOARD_MOUSE, ADraggedTurningPieceKeepsItsPivot) {
  TEST_BOARD t;
  t.Frame(260, 250, 1);
  t.Frame(260, 250, 2, 1);
  ASSERT_EQ(t.P(4).turnPivot, VECTOR2F(260, 250));
  t.Frame(290, 260, 2, 0, 0.05f);
  t.Frame(290, 260, 2, 0, 0.1f);
  EXPECT_EQ(t.P(4).turnProgress, 0.0f);
  EXPECT_EQ(t.P(4).turns, 1);
  EXPECT_EQ(t.P(4).turnPivot, VECTOR2F(290, 260));
  EXPECT_EQ(t.P(4).position, VECTOR2F(290, 250));
  EXPECT_EQ(t.board.HeldId(), 4);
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
