/*
 * Tests a puzzle piece's glide toward its target, its quarter turns about a pivot, its containment
 * and hit tests, and its fading under the filter. Each test builds a piece, drives it with Update
 * calls that each carry a time step, and then reads position, velocity, turns, angle and
 * visibility directly.
 */
#include "GAME/board/PUZZLE_PIECE.h"

#include <gtest/gtest.h>

#include "BOARD_TEST_BOARD.h"
#include "ST/render/PIXEL_OPS.h"

namespace {

using GAME::PUZZLE_PIECE;

// The 40-pixel square outline is set before Init, in the same order the hit-test case uses. The
// piece starts at (x, y) and glides toward (targetX, targetY).
PUZZLE_PIECE MakePiece(int x, int y, int targetX, int targetY, float speed = 0.5f, int turns = 0) {
  PUZZLE_PIECE p;
  p.SetOutline(boardtest::SquareOutline(40));
  p.Init(1, 1, targetX, targetY, 40, 40, x, y, turns, false, speed);
  return p;
}

TEST(PUZZLE_PIECE, GlideStopsShortWithinFivePixelsAndLandsExactlyOnOvershoot) {
  PUZZLE_PIECE still = MakePiece(100, 100, 100, 100);
  EXPECT_EQ(still.velocity, VECTOR2I(0, 0));

  PUZZLE_PIECE near = MakePiece(100, 100, 100, 100);
  // The 3-pixel gap is inside the 5-pixel stop distance, so ten 0.1 s steps leave x at 100 and
  // clear the velocity.
  near.SetTarget(103, 100);
  EXPECT_EQ(near.velocity.x, 3);
  for (int i = 0; i < 10; ++i) near.Update(false, 0.1f);
  EXPECT_EQ(near.position.x, 100.0f);
  EXPECT_EQ(near.velocity.x, 0);

  // 100 px at 0.5 per second: 50 px/s. A 2.5 s step would pass the target by 25 px.
  PUZZLE_PIECE fast = MakePiece(0, 200, 100, 200, 0.5f);
  EXPECT_EQ(fast.velocity, VECTOR2I(50, 0));
  fast.Update(false, 2.5f);
  EXPECT_EQ(fast.position.x, 100.0f);
  EXPECT_EQ(fast.velocity.x, 0);

  // A slow glide stops once within 5 pixels, short of the target.
  PUZZLE_PIECE slow = MakePiece(0, 0, 100, 0, 0.5f);
  // At 50 px/s, 200 steps of 0.01 s add up to 2 s, which is enough to cover the full 100 px. The
  // glide must still stop in [94, 100) once it is within 5 pixels.
  for (int i = 0; i < 200; ++i) slow.Update(false, 0.01f);
  EXPECT_GE(slow.position.x, 94.0f);
  EXPECT_LT(slow.position.x, 100.0f);
  EXPECT_EQ(slow.velocity.x, 0);
}

TEST(PUZZLE_PIECE, FourQuarterTurnsRestoreOutlineAndTurns) {
  PUZZLE_PIECE p = MakePiece(200, 100, 200, 100);
  const std::vector<VECTOR2F> before = p.Outline();
  for (int turn = 0; turn < 4; ++turn) {
    p.StartRotation(150.0f, 100.0f);
    EXPECT_GT(p.turnProgress, 0.0f);
    // Each turn gets at most 20 steps of 0.02 s, which is 0.4 s. The loop ends as soon as
    // turnProgress drops back to 0.
    for (int i = 0; i < 20 && p.turnProgress > 0.0f; ++i) p.Update(false, 0.02f);
    EXPECT_EQ(p.turnProgress, 0.0f);
    // turns wraps modulo 4, so the fourth turn stores 0.
    EXPECT_EQ(p.turns, (turn + 1) % 4);
  }
  EXPECT_EQ(p.Outline(), before);
  EXPECT_EQ(p.position, VECTOR2F(200.0f, 100.0f));
  EXPECT_EQ(p.angle, 0.0f);
  EXPECT_EQ(p.target, VECTOR2I(200, 100));
}

TEST(PUZZLE_PIECE, OneTurnMovesExactlyAQuarterAboutThePivot) {
  PUZZLE_PIECE p = MakePiece(200, 100, 200, 100);
  p.StartRotation(150.0f, 100.0f);
  for (int i = 0; i < 20 && p.turnProgress > 0.0f; ++i) p.Update(false, 0.02f);
  // The offset (50, 0) from the pivot (150, 100) becomes (0, 50), which puts the piece at (150,
  // 150).
  EXPECT_EQ(p.position, VECTOR2F(150.0f, 150.0f));
  EXPECT_EQ(p.turns, 1);
}

TEST(PUZZLE_PIECE, PlacedPieceNeverTurns) {
  PUZZLE_PIECE p = MakePiece(200, 100, 200, 100);
  // The outline is taller than it is wide, so any turn would change it visibly.
  std::vector<VECTOR2F> outline = {{-20, -20}, {20, -20}, {20, 30}, {-20, 30}};
  p.SetOutline(outline);
  p.placed = true;
  p.StartRotation(0.0f, 0.0f);
  EXPECT_EQ(p.turnProgress, 0.0f);
  EXPECT_EQ(p.Outline(), outline);
}

TEST(PUZZLE_PIECE, ContainsOnlyFullyVisiblePiecesStrictlyInside) {
  PUZZLE_PIECE p = MakePiece(100, 100, 100, 100);
  // The corners are passed here in reverse order and the piece still counts as inside.
  EXPECT_TRUE(p.Contains(120, 120, 80, 80));
  // A piece lying exactly on the rectangle's left edge, x = 100, does not count as strictly
  // inside.
  EXPECT_FALSE(p.Contains(100, 80, 120, 120));
  p.visibility = 0.99f;
  EXPECT_FALSE(p.Contains(80, 80, 120, 120));
}

TEST(PUZZLE_PIECE, FilterFadesOnlyInnerSinglePieces) {
  PUZZLE_PIECE inner = MakePiece(100, 100, 100, 100);
  PUZZLE_PIECE border = inner;
  border.border = true;
  PUZZLE_PIECE grouped = inner;
  grouped.group = 4;
  // Only the inner, ungrouped piece fades: 0.4 s takes its visibility from 1 to 0.6. Border and
  // grouped pieces stay at 1.
  for (PUZZLE_PIECE* p : {&inner, &border, &grouped}) p->Update(true, 0.4f);
  EXPECT_FLOAT_EQ(inner.visibility, 0.6f);
  EXPECT_EQ(border.visibility, 1.0f);
  EXPECT_EQ(grouped.visibility, 1.0f);
  // A 5 s step would take visibility below zero, so it stops at 0. A 5 s step with the filter off
  // brings it back to 1.
  inner.Update(true, 5.0f);
  EXPECT_EQ(inner.visibility, 0.0f);
  inner.Update(false, 5.0f);
  EXPECT_EQ(inner.visibility, 1.0f);
}

// The hit test must agree with the engine's polygon test, edges and vertices included.
TEST(PUZZLE_PIECE, HitTestMatchesTheEnginePolygonTest) {
  // The eight points make a concave outline with indents at (0, 12) and (-13, 0). This exercises
  // edges and vertices that a convex test would miss.
  const std::vector<VECTOR2I> points = {{-20, -20}, {0, -28}, {20, -20}, {26, 0}, {20, 20}, {0, 12}, {-20, 20}, {-13, 0}};
  PUZZLE_PIECE p;
  p.SetOutline(points);
  p.Init(0, 0, 300, 200, 40, 40, 300, 200, 0, false, 0.5f);
  POLY_POINT head;
  MakePolygon(points, &head);
  int hits = 0;
  // The 71 × 71 scan spans offsets -35 to 35 around (300, 200), which covers the outline's extents
  // of -28 to 26.
  for (int y = 165; y <= 235; ++y) {
    for (int x = 265; x <= 335; ++x) {
      const bool engine = PointInPolygon(&head, 300, 200, x, y) == 1;
      ASSERT_EQ(p.HitTest(x, y), engine) << x << "," << y;
      hits += engine ? 1 : 0;
    }
  }
  // This rules out a pass in which both tests simply miss every point.
  EXPECT_GT(hits, 1000);
}

}  // namespace
