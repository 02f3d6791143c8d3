/*
 * Checks VECTOR2F scalar assignment, division and subtraction, and that default JST::STO and
 * JST::STE objects report kind 0, keep their scale and update with 0.
 */
#include "ST/shell/ST.h"

#include <gtest/gtest.h>

TEST(Vector2, ScalarAssignmentAndArithmetic) {
  VECTOR2F v(1.0f, 2.0f);
  v = 3.0f;
  EXPECT_EQ(v, VECTOR2F(3.0f, 3.0f));
  v /= 2.0f;
  EXPECT_EQ(v - VECTOR2F(0.5f, 1.0f), VECTOR2F(1.0f, 0.5f));
}

TEST(SceneObjects, DefaultsOfThePlainRoots) {
  JST::STO object;
  EXPECT_EQ(object.GetKind(0), 0);
  object.SetScale(2.0f, 3.0f);
  EXPECT_EQ(object.scale, VECTOR2F(2.0f, 3.0f));
  JST::STE effect;
  EXPECT_EQ(effect.Update(), 0);
}
