// Piece counts of the gallery thumbnails and the save percent: the conversions between pieces on the
// short side and pieces in all at a thumbnail's aspect, their guards against damaged catalogue and
// save values, and what a picture frame puts on its badge.
#include "GAME/screens/FRAME.h"

#include <gtest/gtest.h>

#include <climits>

#include "MENU_fixture.h"

namespace {

using GAME::FRAME;

TEST(FramePieces, ConversionsAtTheThumbnailsAspect) {
  struct Case {
    int w, h, n;
    int pieces;  // PiecesFromMin(n)
  };
  const Case fromMin[] = {
      {256, 192, 6, 48},  // 4:3: 6 x 8
      {192, 256, 6, 48},  // portrait, the same
      {100, 100, 5, 25},
      {100, 100, 4, 16},
      {0, 0, 3, 9},  // an image without a size counts as square
      {1000, 1, INT_MAX, INT_MAX},  // saturates instead of overflowing
      {1000, 1, INT_MIN, INT_MAX},
  };
  for (const Case& c : fromMin) {
    EXPECT_EQ(FRAME::PiecesFromMin(c.w, c.h, c.n), c.pieces) << c.w << "x" << c.h << " n " << c.n;
  }
  struct MinCase {
    int w, h, N;
    int Min;
  };
  const MinCase toMin[] = {
      {256, 192, 48, 6}, {192, 256, 48, 6}, {100, 100, 25, 5}, {256, 192, 1000, 27},
      // Too few pieces, none or a negative amount: at least 2 on the short side, no division by zero.
      {100, 100, 1, 2},  {100, 100, 0, 2},  {256, 192, -48, 2}, {0, 0, 25, 5},
      {100, 100, INT_MAX, 46340},
  };
  for (const MinCase& c : toMin) {
    EXPECT_EQ(FRAME::MinFromPieces(c.w, c.h, c.N), c.Min) << c.w << "x" << c.h << " N " << c.N;
  }
}

TEST(FramePieces, SavePercentOfTheJoinsAPictureNeeds) {
  struct Case {
    int joins, total, percent;
  };
  const Case cases[] = {
      {9, 16, 60},  // 9 / 15 x 100 + 0.5
      {0, 16, 0},  {15, 16, 100}, {1, 4, 33}, {2, 4, 67},
      {5, 1, 0},   {5, 0, 0},     {5, -7, 0},  // no joins to count: no division by zero or less
      {-3, 16, 0}, {INT_MAX, 4, 100},          // damaged counters stay within 0..100
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FRAME::SavePercent(c.joins, c.total), c.percent) << c.joins << " of " << c.total;
  }
}

class FrameTest : public menutest::MenuScreensTest {};

TEST_F(FrameTest, PictureFramesPutTheAmountOrARandomSizeOnTheBadge) {
  CURRENT_PACK pack(s_pack);
  const FRAME given("wide.bmp", 48, true);
  EXPECT_EQ(given.Min, 6);
  EXPECT_EQ(given.GetBadge().total, 48);
  EXPECT_TRUE(given.rotation);
  EXPECT_TRUE(given.GetBadge().rotation);
  EXPECT_EQ(given.GetBadge().percent, -1);
  EXPECT_EQ(given.smallImagePath, "wide.bmp");

  const FRAME odd("wide.bmp", 50, false);  // not Min x long side: shown as it is
  EXPECT_EQ(odd.GetBadge().total, 50);

  const FRAME negative("wide.bmp", -5, false);
  EXPECT_EQ(negative.Min, 2);
  EXPECT_EQ(negative.GetBadge().total, -5);

  for (int i = 0; i < 40; ++i) {
    const FRAME random("wide.bmp", 0, false);
    EXPECT_GE(random.Min, 3);
    EXPECT_LE(random.Min, 12);
    EXPECT_EQ(random.GetBadge().total, FRAME::PiecesFromMin(256, 192, random.Min));
  }

  const FRAME save("square.bmp", false, 4);
  EXPECT_EQ(save.GetBadge().total, 16);
}

}  // namespace
