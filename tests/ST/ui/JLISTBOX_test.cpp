// The list box on the headless renderer with a scripted mouse: newest line first, selection by the
// held mouse, scrolling, removing lines down to an empty list, an offset left out of range by a larger
// box, the box's own copies of the names, and a name too wide for its row drawn cut. The box is
// 200 x 90 at (50, 60) with a highlight bar 180 x 30, so three rows of 30; the scroll bar's down button
// stands at (260, 194).
#include "ST/ui/JLISTBOX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ST/ui/JTEXTBOX_fixtures.h"
#include "ST/render/BITMAP_FONT.h"

namespace {

using spritetest::Drawn;
using spritetest::Renderer;
using widgettest::Click;
using widgettest::CodeAt;
using widgettest::Keys;
using widgettest::Mouse;

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keys().Reset();
    ASSERT_TRUE(m_font.Load(widgettest::CellFont()));
    JLISTBOX_LOOK look;
    look.background = spritetest::WritePng("back.png", 300, 200);
    look.bar = spritetest::WritePng("bar.png", 180, 30);
    look.slider = spritetest::WritePng("slider.png", 80, 20);
    look.sliderUp = spritetest::WritePng("up.png", 64, 16);
    look.sliderDown = spritetest::WritePng("down.png", 64, 16);
    look.textColor = 0xFF112233;
    m_list = std::make_unique<JLISTBOX>(look);
    m_list->SetPosition(50.0f, 60.0f);
    m_list->SetSize(200, 90);
  }

  void Add(const std::vector<std::string>& names) {
    for (const std::string& n : names) m_list->AddItem(&m_font, n);
  }

  // One update with the mouse resting away from the box.
  void Idle() { Mouse(*m_list, 0, 0); }

  // What the lines show, top first: the number's digit, then the name's glyph.
  std::vector<int> Lines() {
    Renderer().ClearDrawList();
    m_list->Draw(0);
    std::vector<int> codes;
    for (const DRAW_ITEM& item : Drawn()) {
      if (const int code = CodeAt(m_font, item); code >= 0) codes.push_back(code);
    }
    return codes;
  }

  // The middle of line i.
  static int LineY(int i) { return 60 + 30 * i + 15; }

  BITMAP_FONT m_font;
  std::unique_ptr<JLISTBOX> m_list;
};

TEST_F(ListBoxTest, NewestLineComesFirstAndIsSelected) {
  testing::internal::CaptureStdout();
  Add({"A", "B", "Ж"});
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Element added 0\nElement added 1\nElement added 2\n"), std::string::npos) << log;
  Idle();
  EXPECT_EQ(m_list->GetRows(), 3);
  EXPECT_EQ(Lines(), (std::vector<int>{'1', 1046, '2', 'B', '3', 'A'}));
  EXPECT_STREQ(m_list->GetSelectedName(), "Ж");

  // The highlight bar centred on line 1 comes first; the selected line is in the selection colour, the
  // others in the text colour; afterwards the first item's font is white.
  Renderer().ClearDrawList();
  m_list->Draw(0);
  const DRAW_ITEM* bar = nullptr;
  std::vector<uint32_t> colors;
  for (const DRAW_ITEM& item : Drawn()) {
    if (item.v[2].x - item.v[0].x == 180.0f) bar = &item;
    if (CodeAt(m_font, item) >= 0) colors.push_back(item.Color());
  }
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ((bar->v[0].x + bar->v[2].x) / 2, 50.0f + 210.0f);
  EXPECT_EQ((bar->v[0].y + bar->v[2].y) / 2, 60.0f + 35.0f);
  EXPECT_EQ(colors, (std::vector<uint32_t>{JLISTBOX::SELECTED_COLOR, JLISTBOX::SELECTED_COLOR, 0xFF112233,
                                           0xFF112233, 0xFF112233, 0xFF112233}));
  EXPECT_EQ(m_font.GetColor(), 0xFFFFFFFFu);
}

TEST_F(ListBoxTest, HeldMouseSelectsTheLineUnderItAndAPressOutsideChangesNothing) {
  Add({"A", "B", "Ж"});
  Mouse(*m_list, 100, LineY(2), 'd');
  EXPECT_STREQ(m_list->GetSelectedName(), "A");
  Mouse(*m_list, 100, LineY(1));
  EXPECT_STREQ(m_list->GetSelectedName(), "B") << "the selection follows the held mouse";
  Mouse(*m_list, 100, LineY(0), 'u');
  EXPECT_STREQ(m_list->GetSelectedName(), "Ж") << "the release frame still selects";
  Mouse(*m_list, 100, LineY(2));
  EXPECT_STREQ(m_list->GetSelectedName(), "Ж") << "hovering does not select";
  Click(*m_list, 240, LineY(1));
  Click(*m_list, 100, 20);
  EXPECT_STREQ(m_list->GetSelectedName(), "Ж");
  EXPECT_EQ(m_list->GetSelectedIndex(), 2);
}

TEST_F(ListBoxTest, MoreItemsThanRowsShowTheScrollBarAndScrollOneLine) {
  Add({"A", "B", "Ж", "я", "1"});
  Renderer().ClearDrawList();
  m_list->GetScrollBar().Draw(0);
  EXPECT_TRUE(Drawn().empty()) << "nothing to scroll before the first update";
  Idle();
  EXPECT_EQ(m_list->GetScrollBar().GetTrack().GetMax(), 2.0f);
  Renderer().ClearDrawList();
  m_list->GetScrollBar().Draw(0);
  EXPECT_FALSE(Drawn().empty());
  Click(*m_list, 260, 194);
  Idle();
  EXPECT_EQ(m_list->GetOffset(), 1);
  EXPECT_EQ(Lines(), (std::vector<int>{'2', 1103, '3', 1046, '4', 'B'}));
  Click(*m_list, 100, LineY(0));
  EXPECT_STREQ(m_list->GetSelectedName(), "я");
}

TEST_F(ListBoxTest, RemovingTheSelectedLineSelectsTheNextOlderOneDownToAnEmptyList) {
  Add({"A", "B", "Ж"});
  EXPECT_EQ(m_list->RemoveSelected(), 0);
  EXPECT_STREQ(m_list->GetSelectedName(), "B");
  EXPECT_FALSE(m_list->Contains("Ж"));
  Idle();
  EXPECT_EQ(Lines(), (std::vector<int>{'1', 'B', '2', 'A'}));
  Click(*m_list, 100, LineY(1));
  EXPECT_EQ(m_list->RemoveSelected(), 0);
  EXPECT_STREQ(m_list->GetSelectedName(), "B") << "the oldest removed: the newest left is selected";
  EXPECT_EQ(m_list->RemoveSelected(), 0);
  EXPECT_EQ(m_list->GetItemCount(), 0);
  EXPECT_EQ(m_list->GetSelectedName(), nullptr);
  EXPECT_EQ(m_list->RemoveSelected(), 1);
  Idle();
  EXPECT_TRUE(Lines().empty());
  Add({"я"});
  EXPECT_STREQ(m_list->GetSelectedName(), "я");
}

TEST_F(ListBoxTest, AfterRemovalsThatLetAllFitTheScrollBarStaysAndTheOffsetIsZero) {
  Add({"A", "B", "Ж", "я", "1"});
  Idle();
  Click(*m_list, 260, 194);
  Click(*m_list, 260, 194);
  Idle();
  ASSERT_EQ(m_list->GetOffset(), 2);
  m_list->RemoveSelected();
  m_list->RemoveSelected();
  Idle();
  EXPECT_EQ(m_list->GetOffset(), 0);
  EXPECT_EQ(m_list->GetScrollBar().GetTrack().GetMax(), 2.0f);
  EXPECT_EQ(Lines(), (std::vector<int>{'1', 1046, '2', 'B', '3', 'A'}));
}

TEST_F(ListBoxTest, OffsetBeyondTheRowsOfALargerBoxIsBroughtBackIntoRange) {
  Add({"A", "B", "Ж", "я", "1", "2"});
  Idle();
  for (int i = 0; i < 3; ++i) Click(*m_list, 260, 194);
  Idle();
  ASSERT_EQ(m_list->GetOffset(), 3);
  // Five rows now: at most one line can be scrolled past the top.
  m_list->SetSize(200, 150);
  Idle();
  EXPECT_EQ(m_list->GetRows(), 5);
  EXPECT_EQ(m_list->GetOffset(), 1);
  EXPECT_EQ(m_list->GetScrollBar().GetValue(), 1);
  // Lines numbered 2 to 6 (the font has no 5 or 6) showing the names "1", ya, Zhe, B and A.
  EXPECT_EQ(Lines(), (std::vector<int>{'2', '1', '3', 1103, '4', 1046, 'B', 'A'}));
  Click(*m_list, 100, LineY(4));
  EXPECT_STREQ(m_list->GetSelectedName(), "A") << "every line names an item";
  EXPECT_EQ(m_list->GetSelectedIndex(), 0);
}

TEST_F(ListBoxTest, KeepsItsOwnCopiesOfTheNames) {
  {
    std::string name = "Anna";
    m_list->AddItem(&m_font, name);
    name.assign("Boris, a name long enough to need a buffer of its own");
  }
  EXPECT_STREQ(m_list->GetSelectedName(), "Anna");
  EXPECT_TRUE(m_list->Contains("Anna"));
  EXPECT_FALSE(m_list->Contains("anna")) << "case matters";
  EXPECT_FALSE(m_list->Contains("Ann"));
}

// The row ends at the box's right edge (x 250), where the scroll bar stands: a name too wide for it
// is drawn cut short of that edge, and only drawn so.
TEST_F(ListBoxTest, ANameTooWideForItsRowIsDrawnCutAndKeptWhole) {
  const std::string wide = "ЖЖЖЖЖЖЖЖЖЖ";
  Add({"A", wide});
  Idle();
  Renderer().ClearDrawList();
  m_list->Draw(0);
  int drawn = 0;
  for (const DRAW_ITEM& item : Drawn()) {
    if (CodeAt(m_font, item) != 1046) continue;
    ++drawn;
    EXPECT_LE(item.v[2].x, 250.0f);
  }
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 10);
  const std::vector<int> lines = Lines();
  EXPECT_EQ(std::vector<int>(lines.end() - 2, lines.end()), (std::vector<int>{'2', 'A'})) << "the short name whole";
  EXPECT_EQ(m_list->GetSelectedName(), wide);
  EXPECT_TRUE(m_list->Contains(wide));
}

TEST_F(ListBoxTest, ScrollBarStandsRightOfTheBox) {
  const VAK::JSLIDER_TRACK& t = m_list->GetScrollBar().GetTrack();
  EXPECT_EQ(t.GetX(), 50.0f + 200.0f + 10.0f);
  EXPECT_EQ(t.GetY(), 60.0f + 10.0f);
  EXPECT_EQ(t.GetLength(), 0.6f * 200.0f);
  m_list->SetPosition(10.0f, 20.0f);
  EXPECT_EQ(t.GetX(), 10.0f + 200.0f + 10.0f);
  EXPECT_EQ(t.GetY(), 20.0f + 10.0f);
  EXPECT_EQ(m_list->GetBackground().position, VECTOR2F(10, 20));
}

}  // namespace
