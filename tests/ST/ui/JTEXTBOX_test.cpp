// The text box on the headless renderer with scripted keys and mouse: the limit that follows from the
// width, refused characters, editing at the caret, whole characters beyond U+FFFF, Cyrillic, the caret
// from the mouse, focus, blink, drawing, and a font that failed to load.
#include "ST/ui/JTEXTBOX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ST/ui/JTEXTBOX_fixtures.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/ST_GAME.h"

namespace {

using spritetest::Drawn;
using spritetest::Renderer;
using widgettest::Click;
using widgettest::CodeAt;
using widgettest::Keys;
using widgettest::Type;
using widgettest::TypeText;

constexpr int KEY_LEFT = 37;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DELETE = 46;

class TextBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keys().Reset();
    VAK::ST_GAME::Get()->GetTimer()->SetStep(0.0f);
    ASSERT_TRUE(m_font.Load(widgettest::CellFont()));
    m_box = std::make_unique<JTEXTBOX>(spritetest::WritePng("box.png", 32, 16), &m_font);
    m_box->SetWidth(400);
    m_box->SetPosition(100.0f, 200.0f);
  }

  void TypeAll(const std::vector<std::string>& chars) {
    for (const std::string& c : chars) ASSERT_EQ(TypeText(*m_box, c), JTEXTBOX::RESULT_CHARACTER) << c;
  }

  BITMAP_FONT m_font;
  std::unique_ptr<JTEXTBOX> m_box;
};

TEST_F(TextBoxTest, CellOf20AndWidth400HoldNineteenCharacters) {
  EXPECT_EQ(m_box->GetCell(), 20);
  EXPECT_EQ(m_box->GetHeight(), 34.0f);
  EXPECT_EQ(m_box->GetLimit(), 19);
  for (int i = 0; i < 19; ++i) ASSERT_EQ(TypeText(*m_box, "A"), 1);
  EXPECT_EQ(TypeText(*m_box, "B"), JTEXTBOX::RESULT_CHARACTER) << "a refused key still reports 1";
  EXPECT_EQ(m_box->GetText(), std::string(19, 'A'));
  EXPECT_EQ(m_box->GetCaret(), 19);
}

TEST_F(TextBoxTest, RefusedCharactersLeaveTheTextAlone) {
  TypeAll({"A"});
  const char* refused[] = {".", "%", "'", "*", "^", "&", ",", "=", "+", "\"", "|", "!", "@", "$", "#", "№", "<",
                           ">", ":", ";", "/", "?", "\\", "`", "~", "[", "]", "{", "}", " ",
                           // a text of several characters is refused whole when any of them is
                           "B/", "Ж "};
  for (const char* c : refused) {
    EXPECT_EQ(TypeText(*m_box, c), JTEXTBOX::RESULT_CHARACTER) << c;
    EXPECT_EQ(m_box->GetText(), "A") << c;
    EXPECT_EQ(m_box->GetCaret(), 1) << c;
  }
  for (const char* c : {"-", "_", "(", ")", "7", "é"}) {
    EXPECT_EQ(TypeText(*m_box, c), JTEXTBOX::RESULT_CHARACTER) << c;
  }
  EXPECT_EQ(m_box->GetText(), "A-_()7é");
}

TEST_F(TextBoxTest, ControlCharactersAreRefusedEvenIfTheInputLayerLetOneThrough) {
  for (char32_t c : {U'\0', U'\t', U'\n', U'\r', U'\x1B', U'\x7F', U'\x85', U'\x9F'}) {
    EXPECT_TRUE(JTEXTBOX::IsRefusedChar(c)) << int(c);
  }
  for (char32_t c : {U'A', U'Ж', U'-', U'\xA0', U'\U0001F600'}) EXPECT_FALSE(JTEXTBOX::IsRefusedChar(c)) << int(c);
  // What the platform delivers with a control character in it arrives without it.
  EXPECT_EQ(TypeText(*m_box, "A\tB"), 1);
  EXPECT_EQ(m_box->GetText(), "AB");
}

TEST_F(TextBoxTest, TypingAfterLeftArrowInsertsAtTheCaret) {
  TypeAll({"A"});
  EXPECT_EQ(Type(*m_box, KEY_LEFT), JTEXTBOX::RESULT_NONE);
  EXPECT_EQ(m_box->GetCaret(), 0);
  TypeAll({"B"});
  EXPECT_EQ(m_box->GetText(), "BA");
  EXPECT_EQ(m_box->GetCaret(), 1);
  EXPECT_EQ(Type(*m_box, KEY_RIGHT), JTEXTBOX::RESULT_NONE);
  EXPECT_EQ(Type(*m_box, KEY_RIGHT), JTEXTBOX::RESULT_NONE);
  EXPECT_EQ(m_box->GetCaret(), 2) << "the caret stops at the end";
}

TEST_F(TextBoxTest, BackspaceAndDeleteAtEveryCaret) {
  struct CASE {
    int key;
    int caret;  // caret before the key, in "AЖB"
    const char* text;
    int caretAfter;
    int result;
  };
  const CASE cases[] = {
      {INPUT_STATE::KEY_BACKSPACE, 0, "AЖB", 0, JTEXTBOX::RESULT_BACKSPACE},
      {INPUT_STATE::KEY_BACKSPACE, 2, "AB", 1, JTEXTBOX::RESULT_BACKSPACE},
      {INPUT_STATE::KEY_BACKSPACE, 3, "AЖ", 2, JTEXTBOX::RESULT_BACKSPACE},
      {KEY_DELETE, 3, "AЖB", 3, JTEXTBOX::RESULT_DELETE},
      {KEY_DELETE, 1, "AB", 1, JTEXTBOX::RESULT_DELETE},
      {KEY_DELETE, 0, "ЖB", 0, JTEXTBOX::RESULT_DELETE},
  };
  for (const CASE& c : cases) {
    m_box->Clear();
    TypeAll({"A", "Ж", "B"});
    for (int i = 3; i > c.caret; --i) Type(*m_box, KEY_LEFT);
    ASSERT_EQ(m_box->GetCaret(), c.caret);
    EXPECT_EQ(Type(*m_box, c.key), c.result) << c.key << " at " << c.caret;
    EXPECT_EQ(m_box->GetText(), c.text) << c.key << " at " << c.caret;
    EXPECT_EQ(m_box->GetCaret(), c.caretAfter) << c.key << " at " << c.caret;
  }
}

TEST_F(TextBoxTest, TypedTextIsInsertedWholeAndCharactersBeyondTheBmpStayWhole) {
  TypeAll({"AB"});
  EXPECT_EQ(m_box->GetCaret(), 2);
  Type(*m_box, KEY_LEFT);
  TypeAll({"\U0001F600"});
  EXPECT_EQ(m_box->GetText(), "A\U0001F600B");
  EXPECT_EQ(m_box->GetLength(), 3);
  EXPECT_EQ(m_box->GetTextW().size(), 4u);
  EXPECT_EQ(m_box->GetCaret(), 2);
  Type(*m_box, KEY_LEFT);
  Type(*m_box, KEY_DELETE);
  EXPECT_EQ(m_box->GetText(), "AB") << "Delete removes both halves of the pair";
  Type(*m_box, KEY_RIGHT);
  TypeAll({"\U0001F600"});
  Type(*m_box, INPUT_STATE::KEY_BACKSPACE);
  EXPECT_EQ(m_box->GetText(), "AB") << "Backspace removes both halves of the pair";
}

TEST_F(TextBoxTest, TypedTextLongerThanTheRoomLeftIsCutAtTheLimit) {
  for (int i = 0; i < 17; ++i) TypeAll({"A"});
  TypeAll({"ЖЖ\U0001F600B"});
  EXPECT_EQ(m_box->GetLength(), 19);
  EXPECT_EQ(m_box->GetCaret(), 19);
  EXPECT_EQ(m_box->GetText(), std::string(17, 'A') + "ЖЖ");
}

// Letters, Backspaces and arrows that arrive within one update (fast typing, a slow frame) all take
// effect, in the order they were typed.
TEST_F(TextBoxTest, EveryEditOfOneUpdateTakesEffectInOrder) {
  INPUT_STATE& in = Keys();
  const auto type = [&](int key, const char* text) {
    in.OnKeyDown(key);
    if (text) in.OnTextInput(text);
    in.OnKeyUp(key);
  };
  type('A', "A");
  type('B', "B");
  type('C', "C");
  type(INPUT_STATE::KEY_BACKSPACE, nullptr);
  type(INPUT_STATE::KEY_BACKSPACE, nullptr);
  type('Z', "Ж");
  type(KEY_LEFT, nullptr);
  type(KEY_LEFT, nullptr);
  type('Y', "я");
  EXPECT_EQ(m_box->Update(0, 0.0f), JTEXTBOX::RESULT_CHARACTER);
  in.Update();
  EXPECT_EQ(m_box->GetText(), "яAЖ");
  EXPECT_EQ(m_box->GetCaret(), 1);
  EXPECT_EQ(m_box->Update(0, 0.0f), JTEXTBOX::RESULT_NONE) << "each edit is taken once";
  EXPECT_EQ(m_box->GetText(), "яAЖ");

  type(KEY_RIGHT, nullptr);
  type(KEY_DELETE, nullptr);
  type(INPUT_STATE::KEY_BACKSPACE, nullptr);
  type(KEY_RIGHT, nullptr);
  EXPECT_EQ(m_box->Update(0, 0.0f), JTEXTBOX::RESULT_BACKSPACE) << "the last edit with a result";
  EXPECT_EQ(m_box->GetText(), "я");
  EXPECT_EQ(m_box->GetCaret(), 1);
}

TEST_F(TextBoxTest, CyrillicNameComesOutAsUtf8) {
  TypeAll({"Ж", "я"});
  EXPECT_EQ(m_box->GetText(), "Жя");
  m_box->Clear();
  EXPECT_EQ(m_box->GetText(), "");
  EXPECT_EQ(m_box->GetCaret(), 0);
}

// The places follow the letters' own widths (glyph width and the font's spacing of 5): "A", "Ж", "A"
// take 120-135, 135-154 and 154-169 in a box at x 100 with its margin of 20.
TEST_F(TextBoxTest, MousePlacesTheCaretAndTakesOrRemovesTheFocus) {
  TypeAll({"A", "Ж", "A"});
  struct CASE {
    int x;
    int caret;
  } const cases[] = {
      {123, 0},  // left half of the first letter
      {105, 0},  // the margin
      {130, 1},  // right half of the first letter
      {137, 2},  // any later letter: after it (the wide letter's left end)
      {157, 3},  // the last letter's left end, where a fixed pitch would still be on the second
      {200, 3},  // right of the text
  };
  for (const CASE& c : cases) {
    Click(*m_box, c.x, 210);
    EXPECT_EQ(m_box->GetCaret(), c.caret) << c.x;
    EXPECT_TRUE(m_box->HasFocus());
  }
  Click(*m_box, 50, 210);
  EXPECT_FALSE(m_box->HasFocus());
  EXPECT_EQ(TypeText(*m_box, "B"), JTEXTBOX::RESULT_NONE);
  EXPECT_EQ(Type(*m_box, INPUT_STATE::KEY_BACKSPACE), JTEXTBOX::RESULT_NONE);
  EXPECT_EQ(m_box->GetText(), "AЖA");
  Click(*m_box, 140, 210);
  EXPECT_TRUE(m_box->HasFocus());
  TypeAll({"B"});
  EXPECT_EQ(m_box->GetText(), "AЖBA");
}

TEST_F(TextBoxTest, CaretShowsForTheFirstHalfOfEverySecondOnlyWhileFocused) {
  TypeAll({"A"});
  VAK::ST_GAME::Get()->GetTimer()->SetStep(0.3f);
  // Timer 0.3, 0.6, 0.9, then 1.2 returns it to 0 without changing the phase, then 0.3 again.
  const bool shown[] = {true, false, false, false, true};
  for (bool expected : shown) {
    m_box->Update(0, 0.0f);
    EXPECT_EQ(m_box->IsCaretVisible(), expected);
    Renderer().ClearDrawList();
    m_box->Draw(0);
    int carets = 0;
    for (const DRAW_ITEM& item : Drawn()) carets += CodeAt(m_font, item) == '|';
    EXPECT_EQ(carets, expected ? 1 : 0);
  }
  m_box->SetFocus(false);
  Renderer().ClearDrawList();
  m_box->Draw(0);
  for (const DRAW_ITEM& item : Drawn()) EXPECT_NE(CodeAt(m_font, item), '|');
}

// Letters follow each other at their own widths (A 10, Ж 14, each and the spacing of 5), and the
// caret (4 wide) stands centred in the spacing before the letter right of it.
TEST_F(TextBoxTest, DrawPutsTheLettersAtTheirOwnWidthsAndTheCaretBetweenThem) {
  TypeAll({"A", "Ж", "B"});
  Type(*m_box, KEY_LEFT);
  Renderer().ClearDrawList();
  m_box->Draw(0);
  ASSERT_EQ(Drawn().size(), 5u);
  const DRAW_ITEM& back = Drawn()[0];
  EXPECT_EQ(back.v[0].x, 100.0f);
  EXPECT_EQ(back.v[0].y, 200.0f);
  EXPECT_EQ(back.v[2].x, 500.0f);
  EXPECT_EQ(back.v[2].y, 234.0f);
  const int codes[] = {'A', 1046, 'B', '|'};
  const float xs[] = {120, 135, 154, 149};
  for (int i = 0; i < 4; ++i) {
    const DRAW_ITEM& g = Drawn()[size_t(i) + 1];
    EXPECT_EQ(CodeAt(m_font, g), codes[i]) << i;
    EXPECT_EQ(g.v[0].x, xs[i]) << i;
    EXPECT_EQ(g.v[0].y, 207.0f) << i;
  }
}

// A letter without a glyph draws nothing but keeps half a cell, so the caret still moves over it,
// even with a font whose spacing is negative.
TEST_F(TextBoxTest, LetterTheFontLacksStillTakesRoom) {
  m_font.SetSpacing(-6);
  TypeAll({"Z", "A"});
  Renderer().ClearDrawList();
  m_box->Draw(0);
  ASSERT_EQ(Drawn().size(), 3u);
  EXPECT_EQ(CodeAt(m_font, Drawn()[1]), 'A');
  EXPECT_EQ(Drawn()[1].v[0].x, 130.0f);
  Click(*m_box, 125, 210);
  EXPECT_EQ(m_box->GetCaret(), 1);
}

TEST(TextBox, FontWithoutLineHeightStillGivesAUsableBox) {
  Keys().Reset();
  BITMAP_FONT unloaded;
  for (BITMAP_FONT* font : {&unloaded, static_cast<BITMAP_FONT*>(nullptr)}) {
    JTEXTBOX box(spritetest::WritePng("b.png", 8, 8), font);
    EXPECT_EQ(box.GetCell(), 1);
    EXPECT_EQ(box.GetLimit(), 199);
    EXPECT_EQ(TypeText(box, "Ж"), 1);
    EXPECT_EQ(box.GetText(), "Ж");
    box.Draw(0);
  }
}

}  // namespace
