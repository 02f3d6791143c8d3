/*
 * Pins the generator's output to fixed values: the draws and seeds from a default-built generator,
 * the static 15-bit helpers and how Seed converts a float. Any change to the arithmetic shows up
 * as a mismatch.
 */
#include "ST/shell/RANDOM_GEN.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(RandomGen, IntSequenceFromSeedZero) {
  RANDOM_GEN gen;
  const int expected[] = {9, 4, 2};
  const uint32_t seeds[] = {2745024u, 3358014080u, 3267244864u};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gen.Int(0, 9, 0), expected[i]) << "draw " << i;
    EXPECT_EQ(gen.GetSeed(), seeds[i]) << "draw " << i;
  }
}

TEST(RandomGen, FloatFromSeedZero) {
  RANDOM_GEN gen;
  EXPECT_FLOAT_EQ(gen.Float(0.0f, 1.0f, 0), 41.0f * (1.0f / 65535.0f));
}

TEST(RandomGen, SingleValueRangeStillAdvances) {
  RANDOM_GEN gen;
  for (int i = 0; i < 5; ++i) {
    const uint32_t before = gen.GetSeed();
    EXPECT_EQ(gen.Int(5, 5, 0), 5);
    EXPECT_NE(gen.GetSeed(), before);
  }
}

TEST(RandomGen, InvertedRangeGivesLowerBoundAndKeepsTheDrawCount) {
  RANDOM_GEN inverted;
  RANDOM_GEN normal;
  EXPECT_EQ(inverted.Int(7, 3, 0), 7);
  normal.Int(0, 9, 0);
  // A reversed range returns its first argument yet still advances the seed once, just as a normal
  // draw does.
  EXPECT_EQ(inverted.GetSeed(), normal.GetSeed());
}

TEST(RandomGen, ReseedRestartsTheSequence) {
  RANDOM_GEN a;
  RANDOM_GEN b;
  a.Int(0, 100, 0);
  a.Int(0, 100, 0);
  // A nonzero third argument reseeds before the draw, so two generators at different points in
  // their sequences agree on it.
  EXPECT_EQ(a.Int(0, 1000, 1234), b.Int(0, 1000, 1234));
}

TEST(RandomGen, Rand15GoldenValues) {
  struct Case {
    int x;
    int value;
    bool bit;
  };
  // 2 gives a negative product: a shift instead of the truncating division would give 908.
  const Case cases[] = {{0, 0, false}, {1, 16838, false}, {2, 909, true}, {3, 17748, false}, {-1, 15930, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(RANDOM_GEN::Rand15(c.x), c.value) << c.x;
    EXPECT_EQ(RANDOM_GEN::RandBit(c.x), c.bit) << c.x;
  }
}

TEST(RandomGen, SeedTruncatesTowardZero) {
  RANDOM_GEN gen;
  gen.Seed(12345.9f);
  EXPECT_EQ(gen.GetSeed(), 12345u);
  // -1.5 truncates to -1, which as an unsigned seed is 0xFFFFFFFF.
  gen.Seed(-1.5f);
  EXPECT_EQ(gen.GetSeed(), 0xFFFFFFFFu);
}
