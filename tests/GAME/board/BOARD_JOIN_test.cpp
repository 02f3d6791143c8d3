#include <gtest/gtest.h>

#include "BOARD_TEST_BOARD.h"

namespace {

using namespace boardtest;

struct NEAR_CASE {
  float dx, dy;
  bool joins;
};

TEST(BOARD_JOIN, ToleranceIsNinePixelsAlongAndAcross) {
  const NEAR_CASE cases[] = {{49, 0, true}, {50, 0, false}, {31, 0, true}, {30, 0, false},
                             {40, 9, true}, {40, 10, false}, {40, -9, true}, {40, -10, false}};
  for (const NEAR_CASE& c : cases) {
    TEST_BOARD t;
    t.Put(3, 300, 300);
    t.Put(4, 300 + c.dx, 300 + c.dy);
    EXPECT_EQ(t.board.TryConnect(4), c.joins) << c.dx << "," << c.dy;
    if (c.joins) {
      EXPECT_EQ(t.P(4).position, VECTOR2F(340, 300));
      EXPECT_EQ(t.P(3).group, 1);
      EXPECT_EQ(t.P(4).group, 1);
    } else {
      EXPECT_EQ(t.P(4).group, 0);
    }
  }
}

TEST(BOARD_JOIN, DifferentTurnsOrAFadedPieceNeverJoin) {
  for (int variant = 0; variant < 2; ++variant) {
    TEST_BOARD t;
    t.Put(3, 300, 300);
    t.Put(4, 340, 300);
    if (variant == 0) t.P(4).turns = 1;
    if (variant == 1) t.P(3).visibility = 0.5f;
    EXPECT_FALSE(t.board.TryConnect(4)) << variant;
    EXPECT_EQ(t.board.Counters().regCg, 0);
  }
}

// For each quarter-turn count, the neighbour that must lie below, left of, above and right of the
// centre piece 4 of a 3 x 3 grid (1 is up in the grid, 3 left, 5 right, 7 down).
TEST(BOARD_JOIN, SideFitsFollowsTheTurnedGrid) {
  const int table[4][4] = {{7, 3, 1, 5}, {5, 7, 3, 1}, {1, 5, 7, 3}, {3, 1, 5, 7}};
  const VECTOR2F directions[4] = {{0, 40}, {-40, 0}, {0, -40}, {40, 0}};  // below, left, above, right
  for (int r = 0; r < 4; ++r) {
    for (int a : {1, 3, 5, 7}) {
      for (int d = 0; d < 4; ++d) {
        TEST_BOARD t;
        t.P(4).turns = r;
        t.P(a).turns = r;
        t.Put(4, 500, 400);
        t.Put(a, 500 + directions[d].x, 400 + directions[d].y);
        EXPECT_EQ(t.board.SideFits(a, 4), table[r][d] == a) << "r " << r << " piece " << a << " dir " << d;
      }
    }
  }
}

TEST(BOARD_JOIN, DiagonalDropIsNotMovedAndDoesNotFit) {
  TEST_BOARD t;
  t.Put(3, 300, 300);
  t.Put(4, 330, 330);
  t.board.PlaceNextTo(4, 3);
  EXPECT_EQ(t.P(4).position, VECTOR2F(330, 330));
  EXPECT_FALSE(t.board.SideFits(4, 3));
}

// The first join raises the new group and reorders the z-order; the other neighbour must still be
// offered. The second join of the same frame scores as instant and plays no sound.
TEST(BOARD_JOIN, DropBetweenTwoNeighboursJoinsBoth) {
  TEST_BOARD t;
  t.Put(3, 300, 400);
  t.Put(5, 380, 400);
  t.Put(4, 600, 600);
  t.board.TakeEvents();
  EXPECT_EQ(t.DragDrop(600, 600, 341, 402), 1004);
  EXPECT_NE(t.P(4).group, 0);
  EXPECT_EQ(t.P(3).group, t.P(4).group);
  EXPECT_EQ(t.P(5).group, t.P(4).group);
  EXPECT_EQ(t.P(4).position, VECTOR2F(340, 400));
  EXPECT_EQ(t.board.Counters().regCg, 2);
  const std::vector<BOARD_EVENT> events = t.board.TakeEvents();
  std::vector<int> points;
  int joinSounds = 0;
  for (const BOARD_EVENT& e : events) {
    if (e.kind == BOARD_EVENT::KIND::JOIN_POPUP) points.push_back(e.points);
    if (e.kind == BOARD_EVENT::KIND::SOUND &&
        (e.sound == BOARD_SOUND::element_connection_low || e.sound == BOARD_SOUND::element_connection_med ||
         e.sound == BOARD_SOUND::element_connection_high)) {
      ++joinSounds;
    }
  }
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1], 2 * 3 + 12);
  EXPECT_EQ(joinSounds, 1);
}

TEST(BOARD_JOIN, GroupIdsAreFreshForEveryJoin) {
  TEST_BOARD t;
  t.board.JoinPieces(0, 1);
  EXPECT_EQ(t.P(0).group, 1);
  EXPECT_EQ(t.P(1).group, 1);
  t.board.JoinPieces(3, 4);
  EXPECT_EQ(t.P(3).group, 2);
  t.board.JoinPieces(0, 3);
  for (int id : {0, 1, 3, 4}) EXPECT_EQ(t.P(id).group, 3) << id;
  EXPECT_EQ(t.board.Counters().cstr, 3);
  // The new group is on top, its members in their old order.
  EXPECT_EQ(std::vector<int>(t.board.ZOrder().begin(), t.board.ZOrder().begin() + 4), (std::vector<int>{3, 4, 0, 1}));
}

TEST(BOARD_JOIN, DroppedGroupJoinsItsNeighbour) {
  TEST_BOARD t;
  t.PutInPlace({0, 1}, 300, 300);
  t.board.JoinPieces(0, 1);
  t.Put(2, 400, 300);
  t.board.TakeEvents();
  t.DragDrop(300, 300, 321, 301);  // piece 1 ends 1 px right, 1 px low of its place beside 2
  EXPECT_EQ(t.P(2).group, t.P(0).group);
  EXPECT_EQ(t.P(1).position, VECTOR2F(360, 300));
  EXPECT_EQ(t.P(0).position, VECTOR2F(320, 300));
}

// Fast placing measures against the picture's native size centred on the screen: the place of grid
// cell (1, 1) of a 3 x 3 picture of 40-pixel cells is the screen centre.
TEST(BOARD_JOIN, FastPlacingSnapsAnUnturnedPieceOntoItsPlace) {
  TEST_BOARD t;
  t.board.SetPlayer({true, false, false});
  t.DragDrop(250, 250, 522, 389);
  EXPECT_EQ(t.P(4).position, VECTOR2F(512, 384));
  EXPECT_TRUE(t.P(4).placed);
  t.Frame(512, 384, 0);
  t.Frame(512, 384, 1);
  EXPECT_EQ(t.board.HeldId(), -1);
  EXPECT_TRUE(t.board.Band().on);

  TEST_BOARD turned;
  turned.board.SetPlayer({true, false, false});
  turned.P(4).turns = 1;
  turned.DragDrop(250, 250, 522, 389);
  EXPECT_FALSE(turned.P(4).placed);
  EXPECT_EQ(turned.P(4).position, VECTOR2F(522, 389));
}

// Piece 5 is turned with a right press while held over its own place, just right of piece 4, and
// released before its quarter turn (0.11 s) has ended. Piece 4 lies elsewhere, loose beside that spot,
// or placed on its own place (fast collecting on). Its turn count is still the old one, but the piece
// is on its way to lying on its side: it neither joins nor is laid on its place, then or after.
TEST(BOARD_JOIN, APieceInItsQuarterTurnNeitherJoinsNorPlaces) {
  enum class PARTNER { NONE, LOOSE, PLACED };
  for (const PARTNER partner : {PARTNER::NONE, PARTNER::LOOSE, PARTNER::PLACED}) {
    SCOPED_TRACE(static_cast<int>(partner));
    TEST_BOARD t;
    t.board.SetPlayer({partner != PARTNER::LOOSE, false, false});
    if (partner == PARTNER::LOOSE) t.Put(4, 512, 384);
    if (partner == PARTNER::PLACED) {
      t.DragDrop(250, 250, 522, 389);
      ASSERT_TRUE(t.P(4).placed);
    }
    t.Frame(350, 250, 1);
    t.Frame(552, 384, 2);
    t.Frame(552, 384, 2, 1);
    t.Frame(552, 384, -1);
    ASSERT_GT(t.P(5).turnProgress, 0.0f);
    EXPECT_EQ(t.P(5).group, 0);
    EXPECT_FALSE(t.P(5).placed);
    for (int i = 0; i < 10; ++i) t.Frame(900, 700, 0);
    EXPECT_EQ(t.P(5).turns, 1);
    EXPECT_EQ(t.P(5).group, 0);
    EXPECT_FALSE(t.P(5).placed);
    EXPECT_EQ(t.board.Counters().regCg, 0);
  }
}

// Piece 4 lies on its place; its right-hand neighbour 5, grouped with 8, rests 3 pixels off beside it.
// 5, 8 and piece 0 are selected. The join brings 5's group to the placed piece; piece 0, selected but
// no part of the join, stays where it was.
TEST(BOARD_JOIN, AJoinWithAPlacedPieceMovesThePartnersGroupNotItsSelection) {
  TEST_BOARD t;
  t.Put(5, 555, 386);
  t.Put(8, 555, 426);
  t.board.JoinPieces(5, 8);
  for (int id : {0, 5, 8}) t.P(id).selected = true;
  t.board.SetPlaced(4);
  ASSERT_EQ(t.P(4).position, VECTOR2F(512, 384));
  EXPECT_TRUE(t.board.TryConnect(4));
  EXPECT_EQ(t.P(5).position, VECTOR2F(552, 384));
  EXPECT_EQ(t.P(8).position, VECTOR2F(552, 424));
  EXPECT_EQ(t.P(0).position, VECTOR2F(150, 150));
}

// Pieces 4 and 5 are selected with a band; 4 is dragged onto its place and fast-placed, 5 moving
// along. The placed piece leaves the selection; the rest of the selection stays selected and comes
// down, and the placed piece comes down behind it.
TEST(BOARD_JOIN, FastPlacingTheHeldPieceOfASelectionSettlesTheRest) {
  TEST_BOARD t;
  t.board.SetPlayer({true, false, false});
  t.Frame(220, 220, 1);
  t.Frame(380, 280, 2);
  t.Frame(380, 280, -1);
  ASSERT_TRUE(t.P(4).selected && t.P(5).selected);
  t.DragDrop(250, 250, 520, 390);
  EXPECT_TRUE(t.P(4).placed);
  EXPECT_EQ(t.P(4).position, VECTOR2F(512, 384));
  EXPECT_FALSE(t.P(4).selected);
  EXPECT_TRUE(t.P(5).selected);
  EXPECT_FALSE(t.P(5).placed);
  for (int i = 0; i < 40; ++i) t.Frame(900, 700, 0);
  EXPECT_EQ(t.P(4).lift, 0.0f);
  EXPECT_EQ(t.P(5).lift, 0.0f);
  EXPECT_LT(t.board.ZPosition(5), t.board.ZPosition(4));
}

// Distances are squared in 64 bits: a piece 50000 pixels off (a save may put one there) neither
// joins nor places, and nothing overflows.
TEST(BOARD_JOIN, FarOffPiecesNeitherJoinNorPlace) {
  TEST_BOARD t;
  t.Put(3, 50250, 300);
  t.Put(4, -50000, 50000);
  EXPECT_FALSE(t.board.TryConnect(4));
  EXPECT_FALSE(t.board.TryConnect(3));
  EXPECT_FALSE(t.board.TryPlaceOnBoard(3));
  EXPECT_FALSE(t.board.TryPlaceOnBoard(4));
}

TEST(BOARD_JOIN, RealignPullsMembersIntoExactSpacing) {
  TEST_BOARD t;
  t.Put(3, 300, 300);
  t.board.JoinPieces(3, 4);
  t.Put(4, 343, 302);
  t.board.RealignGroups();
  EXPECT_EQ(t.P(4).position, VECTOR2F(340, 300));
  EXPECT_EQ(t.board.Counters().looseSingles, 7);
}

}  // namespace
