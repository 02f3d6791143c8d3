// The board's short effects and their list, and the edge bleeding of piece images, headless.
#include "GAME/board/BOARD_EFFECTS.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GAME/board/PIECE_SPRITES.h"
#include "ST/shell/FRAME_TIMER.h"
#include "ST/shell/ST_GAME.h"

namespace {

using GAME::BOARD_EFFECT_LIST;
using GAME::BONUS;
using GAME::PARTICLE_BULLET;
using GAME::PUZZLE_EXPENSE;

void SetStep(float step) { VAK::ST_GAME::Get()->GetTimer()->SetStep(step); }

// Updates until the effect reports -1; the number of updates that returned 0.
int LivingUpdates(JST::STE& e, int limit = 10000) {
  int n = 0;
  while (n < limit && e.Update() == 0) ++n;
  return n;
}

TEST(BoardEffects, PointsTextLivesOneSecondWhateverTheRate) {
  struct Case {
    float step;
    int living;  // updates before the one that removes it
  };
  for (const Case c : {Case{0.25f, 4}, Case{0.5f, 2}, Case{0.3f, 4}, Case{1.5f, 1}}) {
    SetStep(c.step);
    PUZZLE_EXPENSE text(nullptr, 1.0f, "+13", 10, 20);
    EXPECT_EQ(LivingUpdates(text), c.living) << c.step;
    EXPECT_LE(text.GetLife(), 0.0f);
  }
  SetStep(1.0f / 60.0f);
  PUZZLE_EXPENSE text(nullptr, 1.0f, "+13", 10, 20);
  const int living = LivingUpdates(text);
  EXPECT_GE(living, 60);
  EXPECT_LE(living, 61);
}

TEST(BoardEffects, BulletFliesToTheScoreInHalfASecond) {
  SetStep(0.05f);
  // Started above the end point: done at once, without moving.
  PARTICLE_BULLET high(nullptr, nullptr, 300, 0, 512, 1);
  EXPECT_EQ(high.Update(), -1);
  EXPECT_EQ(high.position.y, 0.0f);
  // Started at the end point's height (a join at y 1): no height to climb, done at once.
  PARTICLE_BULLET level(nullptr, nullptr, 300, 1, 512, 1);
  EXPECT_EQ(LivingUpdates(level), 0);
  // From the board up to y = 1: ten steps of 0.05 s reach it, one more passes it, and the update
  // after that removes it.
  PARTICLE_BULLET bullet(nullptr, nullptr, 300, 501, 512, 1);
  EXPECT_EQ(LivingUpdates(bullet), 11);
  EXPECT_LT(bullet.position.y, 1.0f);
  EXPECT_NEAR(bullet.position.x, 512.0f + 21.2f, 0.1f);
}

TEST(BoardEffects, BonusRisesAndFades) {
  SetStep(0.5f);
  BONUS bonus(2.0f, nullptr, 100, 400);
  EXPECT_EQ(bonus.Update(), 0);
  EXPECT_EQ(bonus.position.y, 340.0f);
  EXPECT_EQ(bonus.GetColour() >> 24, 0xBFu);  // 1.5 of 2 seconds left
  EXPECT_EQ(LivingUpdates(bonus), 4);          // 1.0, 0.5, 0.0, -0.5 left; then removed
}

// An effect that lives a given number of updates and counts its draws.
struct COUNTED : JST::STE {
  int left;
  int* draws;
  COUNTED(int updates, int* d) : left(updates), draws(d) {}
  int64_t Update() override { return left-- > 0 ? 0 : -1; }
  void Draw() override { ++*draws; }
};

TEST(BoardEffects, TheSweepDeletesFinishedEffectsAndKeepsTheOrder) {
  BOARD_EFFECT_LIST list;
  list.Update();  // empty: nothing happens
  list.Draw();
  int draws[3] = {0, 0, 0};
  list.Add(std::make_unique<COUNTED>(1, &draws[0]));
  list.Add(std::make_unique<COUNTED>(0, &draws[1]));
  list.Add(std::make_unique<COUNTED>(2, &draws[2]));
  list.Add(nullptr);
  ASSERT_EQ(list.Size(), 3u);
  list.Update();  // the second finishes
  ASSERT_EQ(list.Size(), 2u);
  list.Draw();
  EXPECT_EQ(draws[0], 1);
  EXPECT_EQ(draws[1], 0);
  EXPECT_EQ(draws[2], 1);
  list.Update();  // the first finishes
  list.Update();
  list.Update();  // the third finishes
  EXPECT_EQ(list.Size(), 0u);
}

TEST(PieceSprites, TransparentTexelsTakeTheColourOfTheirMostOpaqueNeighbour) {
  // 3 x 3: an opaque red texel, a half-transparent green one, the rest transparent black.
  const std::vector<uint32_t> source = {
      0x00000000, 0xFFFF0000, 0x00000000,  //
      0x00000000, 0x00000000, 0x8000FF00,  //
      0x00000000, 0x00000000, 0x00000000,  //
  };
  std::vector<uint32_t> out(9, 0xDEADBEEF);
  GAME::PIECE_SPRITES::BleedEdges(source.data(), out.data(), 3, 3);
  const std::vector<uint32_t> expected = {
      0x00FF0000, 0xFFFF0000, 0x00FF0000,  // beside the red texel
      0x00000000, 0x00FF0000, 0x8000FF00,  // the centre prefers red (255) over green (128)
      0x00000000, 0x00000000, 0x0000FF00,  // no neighbour with alpha: stays black
  };
  EXPECT_EQ(out, expected);
}

}  // namespace
