// The picture book: its rectangle and pages for the screen size, the category buttons with the saves
// button shown only while there are saves, the category a click hands over, and the selected look.
#include "GAME/screens/PUZZLE_BOOK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GAME/screens/JTILE_MAP_9.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "MENU_fixture.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JTEXTBOX_fixtures.h"
#include "ST/ui/BUTTONACT.h"

namespace {

using GAME::PUZZLE_BOOK;
using menutest::Click;

class Book : public menutest::MenuScreensTest {
 protected:
  std::vector<int> m_chosen;
  PUZZLE_BOOK::CategoryCallback Record() {
    return [this](int c) { m_chosen.push_back(c); };
  }
};

TEST_F(Book, RectangleAndPagesForTheScreenSize) {
  PUZZLE_BOOK book(3, Record());
  struct Case {
    int w, h, left, top, right, bottom;
  };
  for (const Case& c : {Case{1024, 768, 102, 115, 921, 652}, Case{1920, 1080, 192, 162, 1728, 918}}) {
    book.Reset(c.w, c.h);
    EXPECT_EQ(book.GetLeft(), c.left);
    EXPECT_EQ(book.GetTop(), c.top);
    EXPECT_EQ(book.GetRight(), c.right);
    EXPECT_EQ(book.GetBottom(), c.bottom);
    EXPECT_EQ(book.GetSpineWidth(), 30);
    // The two pages span the book and overlap by the spine, which only the right page draws.
    const auto l = book.GetLeftPage().GetBounds();
    const auto r = book.GetRightPage().GetBounds();
    EXPECT_NEAR(l[0], c.left, 2) << c.w;
    EXPECT_NEAR(r[2], c.right, 2) << c.w;
    EXPECT_NEAR(l[2] - r[0], 30, 2) << c.w;
    EXPECT_NEAR(l[1], c.top, 2) << c.w;
    EXPECT_NEAR(l[3], c.bottom, 2) << c.w;
    EXPECT_EQ(book.GetLeftPage().GetTile(3)->GetTexture(), nullptr);
    EXPECT_NE(book.GetRightPage().GetTile(1)->GetTexture(), nullptr);
  }
}

TEST_F(Book, ThreePacksWithoutSavesShowThreeOfFourButtons) {
  PUZZLE_BOOK book(3, Record());
  book.Reset(1024, 768);
  const auto& buttons = book.GetButtons();
  ASSERT_EQ(buttons.size(), 4u);
  // (652 - 115) / 4 = 134 apart at most, but never more than 1.2 button heights (58).
  const float step = 1.2f * 58.0f;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(buttons[i]->position, VECTOR2F(102 - 736 / 8 + 65 + 47, float(int(115 + float(i) * step + 100))));
  }
  EXPECT_EQ(book.GetSavesButton().position, VECTOR2F(122, 552));

  menutest::Renderer().ClearDrawList();
  book.Draw();
  int tabs = 0;
  for (const DRAW_ITEM& item : menutest::Renderer().GetDrawList().items) {
    for (const auto& b : buttons) tabs += item.texture == b->GetTexture();
  }
  EXPECT_EQ(tabs, 3);

  const auto update = [&] { return book.Update(); };
  const VECTOR2F saves = book.GetSavesButton().position;
  Click(update, int(saves.x), int(saves.y));
  EXPECT_TRUE(m_chosen.empty());
  const VECTOR2F second = buttons[1]->position;
  Click(update, int(second.x), int(second.y));
  book.SetSaves(true);
  Click(update, int(saves.x), int(saves.y));
  EXPECT_EQ(m_chosen, (std::vector<int>{2, 10}));
}

TEST_F(Book, SelectShowsTheCurrentCategoryDisabled) {
  PUZZLE_BOOK book(3, Record());
  const auto enabled = [&] {
    std::vector<bool> e;
    for (const auto& b : book.GetButtons()) e.push_back(b->IsEnabled());
    return e;
  };
  book.Select(2);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, true}));
  book.Select(10);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false}));
  book.Select(0);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(Book, ACatalogueWithoutPacksStillHasTheSavesButton) {
  PUZZLE_BOOK book(0, Record());
  book.Reset(1024, 768);
  ASSERT_EQ(book.GetButtons().size(), 1u);
  EXPECT_EQ(book.GetSavesButton().position.y, 552.0f);
  EXPECT_EQ(book.GetSavesButton().GetExtra(), 10);
}

// A title too long for its tab makes every title smaller, not only itself: the tabs read as one row.
TEST_F(Book, TitlesShareOneSizeThatFitsTheWidest) {
  BITMAP_FONT f;
  ASSERT_TRUE(f.Load(widgettest::CellFont()));  // size 20, "A" 10 wide, spacing 5
  font = &f;
  const std::vector<std::string> titles = GAME_STRINGS::book_category;
  GAME_STRINGS::book_category = {"AB", std::string(20, 'A')};
  PUZZLE_BOOK book(2, Record());
  book.Reset(1024, 768);
  // The tab's cell is 184 wide and keeps 28 pixels clear at either end; twenty A's are 300 wide.
  EXPECT_FLOAT_EQ(book.TitleScale(), 128.0f / 300.0f);
  menutest::Renderer().ClearDrawList();
  book.DrawTitles();
  int glyphs = 0;
  for (const DRAW_ITEM& item : menutest::Renderer().GetDrawList().items) {
    if (item.texture != f.GetSprite()->GetTexture()) continue;
    ++glyphs;
    EXPECT_NEAR(item.v[1].y - item.v[0].y, 20.0f * 128.0f / 300.0f, 1e-3f);
  }
  EXPECT_EQ(glyphs, 22);
  GAME_STRINGS::book_category = titles;
  font = nullptr;
}

TEST_F(Book, TileFrameStretchesEdgesAndKeepsCorners) {
  CURRENT_PACK pack(s_pack);
  GAME::JTILE_MAP_9 frame({"tile.bmp", "tile.bmp", "tile.bmp", "tile.bmp", "tile.bmp", "tile.bmp", "tile.bmp",
                           "tile.bmp", "tile.bmp"});
  frame.SetPosition(300, 200);
  frame.SetSize(400, 300);
  EXPECT_EQ(frame.GetBounds(), (std::array<int, 4>{100, 50, 500, 350}));
  EXPECT_EQ(frame.GetTile(1)->GetQuadWidth(), 60);
  EXPECT_EQ(frame.GetTile(2)->GetQuadWidth(), 280);
  EXPECT_EQ(frame.GetTile(5)->GetQuadHeight(), 220);
  EXPECT_EQ(frame.GetTile(2)->position, VECTOR2F(300, 70));
  frame.SetSize(10, 10);  // never smaller than two corners
  const auto b = frame.GetBounds();
  EXPECT_EQ(b[2] - b[0], 120);
  EXPECT_EQ(b[3] - b[1], 80);
  frame.ReleaseTile(22);
  frame.ReleaseTile(44);
  menutest::Renderer().ClearDrawList();
  frame.Draw(0);
  EXPECT_EQ(menutest::Renderer().GetDrawList().items.size(), 8u);
}

}  // namespace
