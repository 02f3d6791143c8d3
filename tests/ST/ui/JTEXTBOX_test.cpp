// The text box on the headless renderer with scripted keys and mouse: the room that follows from the
// width and the letters' widths, the byte bound, refused characters, editing at the caret, whole
// characters beyond U+FFFF, Cyrillic, the caret from the mouse, focus, blink, drawing, the caret clear
// of the last letter in padded glyph boxes, and a font that failed to load.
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

// The 400-pixel box takes its cells' worth of letters (width / cell - 1) whatever their widths, and
// beyond that as many as end, drawn at their own widths, a margin (20) before its right edge.
TEST_F(TextBoxTest, TheBoxTakesItsCellsAndAsManyMoreLettersAsItsWidthShows) {
  struct CASE {
    int lineHeight;  // the cell
    int spacing;
    const char* letter;
    int taken;
  } const cases[] = {
      {20, 10, "A", 19},  // letters as wide as the cell (20): the cells decide
      {20, 5, "A", 24},   // A 15 wide with its spacing: 20 + 24 x 15 = 380
      {45, 5, "A", 24},   // a cell far wider than the letters, as the game's large font has
      {45, 5, "Ж", 18},   // Ж 19 wide: 20 + 18 x 19 = 362, one more would end at 381
      {45, 5, "я", 24},  // nine-letter names and more in the box that held seven letters
  };
  for (const CASE& c : cases) {
    m_font.SetLineHeight(c.lineHeight);
    m_font.SetSpacing(c.spacing);
    JTEXTBOX box(spritetest::WritePng("box.png", 32, 16), &m_font);
    box.SetWidth(400);
    for (int i = 0; i < c.taken; ++i) ASSERT_EQ(TypeText(box, c.letter), 1) << c.lineHeight << c.letter << i;
    EXPECT_EQ(TypeText(box, c.letter), JTEXTBOX::RESULT_CHARACTER) << "a refused key still reports 1";
    EXPECT_EQ(box.GetLength(), c.taken) << c.lineHeight << " " << c.spacing << " " << c.letter;
    EXPECT_EQ(box.GetCaret(), c.taken);
    EXPECT_LE(box.PlaceEdges().back(), 400.0f) << c.lineHeight << " " << c.spacing << " " << c.letter;
  }
  EXPECT_EQ(m_box->GetCell(), 20);
  EXPECT_EQ(m_box->GetHeight(), 34.0f);
  EXPECT_EQ(m_box->GetLimit(), 19);
}

// The bound in UTF-8 bytes holds whatever the room: a letter that would pass it is refused, a shorter
// one still enters.
TEST_F(TextBoxTest, TheByteBoundHoldsWhateverTheRoom) {
  m_box->SetMaxBytes(64);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(TypeText(*m_box, "\U0001F600"), JTEXTBOX::RESULT_CHARACTER);
  EXPECT_EQ(m_box->GetLength(), 16);
  EXPECT_EQ(m_box->GetText().size(), 64u);
  Type(*m_box, INPUT_STATE::KEY_BACKSPACE);
  TypeAll({"ЖЖ"});
  EXPECT_EQ(m_box->GetText().size(), 64u);
  TypeAll({"A"});
  std::string expected;
  for (int i = 0; i < 15; ++i) expected += "\U0001F600";
  EXPECT_EQ(m_box->GetText(), expected + "ЖЖ");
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

// A typed text that does not fit whole enters up to the first character that would end past the room
// (A 15 and Ж 19 wide with their spacing: 22 A's end at 350, a Ж at 369, a second at 388).
TEST_F(TextBoxTest, TypedTextLongerThanTheRoomLeftIsCutAtTheRoom) {
  for (int i = 0; i < 22; ++i) TypeAll({"A"});
  TypeAll({"ЖЖ\U0001F600B"});
  EXPECT_EQ(m_box->GetLength(), 23);
  EXPECT_EQ(m_box->GetCaret(), 23);
  EXPECT_EQ(m_box->GetText(), std::string(22, 'A') + "Ж");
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

// The game's glyph sheets pad every box on the right by what the font's negative spacing takes back,
// so a letter's drawn extent ends with its advance. After the last letter the caret's box starts
// there, whatever the letter and the font's scale, instead of straddling the letter's right edge.
TEST(TextBoxCaret, AfterTheLastLetterTheCaretStartsWhereTheLetterEnds) {
  Keys().Reset();
  const std::string sheet = spritetest::WritePng("padded.png", 64, 64);
  const std::string path = testutil::MakeTempDir() + "/padded.fnt";
  // Advances with the pad of 8: H 14, f 7, the caret 4.
  testutil::WriteFile(path, "<font><info size='20'/><pages><page file='" + sheet +
                                "'/></pages><chars count='3'>"
                                "<char id='72' x='0' y='0' width='22' height='20'/>"
                                "<char id='102' x='22' y='0' width='15' height='20'/>"
                                "<char id='124' x='40' y='0' width='12' height='20'/>"
                                "</chars></font>");
  BITMAP_FONT font;
  ASSERT_TRUE(font.Load(path));
  font.SetSpacing(-8);
  const struct {
    std::vector<std::string> letters;
    float scale;
    float caret;  // from the box's left edge, past its margin of 20
  } cases[] = {
      {{"H"}, 1.0f, 34.0f},       {{"f"}, 1.0f, 27.0f},       {{"H", "f"}, 1.0f, 41.0f},
      {{"f", "H"}, 1.0f, 41.0f}, {{"H", "Z"}, 1.0f, 44.0f}, {{"H", "f"}, 0.5f, 30.5f},
  };
  for (const auto& c : cases) {
    font.SetScale(c.scale);
    JTEXTBOX box(spritetest::WritePng("box.png", 32, 16), &font);
    for (const std::string& letter : c.letters) ASSERT_EQ(TypeText(box, letter), JTEXTBOX::RESULT_CHARACTER);
    ASSERT_EQ(box.GetCaret(), static_cast<int>(c.letters.size()));
    EXPECT_EQ(box.CaretOffset(box.PlaceEdges()), c.caret) << c.letters.back() << " at scale " << c.scale;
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
