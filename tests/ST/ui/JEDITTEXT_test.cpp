// The key-label entry: labels spelled from the key codes, the ten-label limit, the keys it refuses,
// the editing keys, and the box's click-to-caret and focus rules, which it shares with the text box.
#include "ST/ui/JEDITTEXT.h"

#include <gtest/gtest.h>

#include "ST/ui/JTEXTBOX_fixtures.h"
#include "ST/render/BITMAP_FONT.h"

namespace {

using widgettest::Click;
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

TEST(EditText, MousePlacesTheCaretAndTakesOrRemovesTheFocus) {
  Keys().Reset();
  BITMAP_FONT font;
  ASSERT_TRUE(font.Load(widgettest::CellFont()));
  JEDITTEXT box(spritetest::WritePng("e.png", 8, 8), &font);
  box.SetPosition(100.0f, 200.0f);
  for (int code : {'A', 'B', 'C'}) ASSERT_EQ(Type(box, code, "a"), 1);
  // Places of 20 pixels start at the margin: 120, 140, 160.
  struct CASE {
    int x;
    int caret;
  } const cases[] = {{250, 3}, {125, 0}, {145, 2}, {105, 0}, {135, 1}};  // each moves the caret
  for (const CASE& c : cases) {
    Click(box, c.x, 210);
    EXPECT_EQ(box.GetCaret(), c.caret) << c.x;
    EXPECT_TRUE(box.HasFocus());
  }
  Click(box, 50, 210);
  EXPECT_FALSE(box.HasFocus());
  EXPECT_EQ(Type(box, 'D', "d"), 0) << "without focus nothing is typed";
  EXPECT_EQ(box.GetText(), "ABC");
}

}  // namespace
