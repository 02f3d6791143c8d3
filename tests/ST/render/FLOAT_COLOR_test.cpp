/*
 * Checks the float colour against its packed 0xAARRGGBB form: every byte value in each channel
 * survives a round trip, packing clamps out-of-range channels and turns NaN into 0, and
 * subtraction and scaling act on alpha too.
 */
#include "ST/render/FLOAT_COLOR.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FloatColor, RoundTripOverEveryByteValue) {
  for (uint32_t byte = 0; byte < 256; ++byte) {
    for (int shift : {0, 8, 16, 24}) {
      const uint32_t v = (byte << shift) | (shift == 24 ? 0x00123456u : 0xAB000000u);
      EXPECT_EQ(FLOAT_COLOR(v).ToArgb(), v) << std::hex << v;
    }
  }
}

TEST(FloatColor, PackClampsAndRounds) {
  FLOAT_COLOR c;
  c.Set(1.7f, -0.2f, 0.5f, 1.0f);
  // 0.5 packs as 0x80, so halves round up.
  EXPECT_EQ(c.ToArgb(), 0xFFFF0080u);
  c.Set(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(c.ToArgb(), 0x00000000u);
}

TEST(FloatColor, OpaqueBlackAndArithmetic) {
  const FLOAT_COLOR black(0xFF000000u);
  EXPECT_EQ(black.r, 0.0f);
  EXPECT_EQ(black.a, 1.0f);
  EXPECT_FALSE(black.AnyRgb());
  FLOAT_COLOR tiny;
  tiny.Set(0.0f, 0.001f, 0.0f, 0.0f);
  EXPECT_TRUE(tiny.AnyRgb());
  const FLOAT_COLOR diff = FLOAT_COLOR::Sub(tiny, black);
  EXPECT_LT(diff.a, 0.0f);
  const FLOAT_COLOR zero = FLOAT_COLOR::Scale(black, 0.0f);
  EXPECT_EQ(zero.ToArgb(), 0u);
}
