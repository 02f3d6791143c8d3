// The key-label entry: labels spelled from the key codes, the ten-label limit, the keys it refuses,
// and the editing keys.
#include "ST/JEDITTEXT.h"

#include <gtest/gtest.h>

#include "JTEXTBOX_fixtures.h"
#include "ST/BITMAP_FONT.h"

namespace {

using widgettest::Keys;
using widgettest::Type;

TEST(EditText, KeepsKeyCodesAsLabelsUpToTen) {
  Keys().Reset();
  BITMAP_FONT font;
  ASSERT_TRUE(font.Load(widgettest::CellFont()));
  JEDITTEXT box(spritetest::WritePng("e.png", 8, 8), &font);
  EXPECT_EQ(box.GetLimit(), 9) << "width 200 holds 200 / 20 - 1 places";
  box.SetWidth(400);
  EXPECT_EQ(box.GetLimit(), 10);
  // The layout typed a Cyrillic letter, but the label is the key's code.
  EXPECT_EQ(Type(box, 'Q', "й"), 1);
  EXPECT_EQ(Type(box, '7', "7"), 1);
  EXPECT_EQ(box.GetText(), "Q7");
  EXPECT_EQ(Type(box, 0xBE, "."), 0) << "a code that is no printable character";
  EXPECT_EQ(Type(box, 37), 0) << "Left only moves the caret";
  EXPECT_EQ(Type(box, 'W', "w"), 1);
  EXPECT_EQ(box.GetText(), "QW7");
  EXPECT_EQ(Type(box, INPUT_STATE::KEY_BACKSPACE), 2);
  EXPECT_EQ(box.GetText(), "Q7");
  EXPECT_EQ(Type(box, 46), 3);
  EXPECT_EQ(box.GetText(), "Q");
  for (int i = 0; i < 9; ++i) ASSERT_EQ(Type(box, 'A', "a"), 1);
  EXPECT_EQ(Type(box, 'B', "b"), 0) << "full";
  EXPECT_EQ(box.GetText(), "QAAAAAAAAA");
  box.Clear();
  EXPECT_EQ(box.GetText(), "");
  EXPECT_EQ(box.GetCaret(), 0);
  box.Draw(0);
}

}  // namespace
