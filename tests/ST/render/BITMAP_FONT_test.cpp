// The bitmap font on the headless renderer: reading the glyph table, measuring, placing glyphs with the
// one-shot alignment, line breaks, the cut of long formatted text and the cut of a text to a width.
// Glyphs are told apart in the draw list by their texture coordinates.
#include "ST/render/BITMAP_FONT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "ST/render/JSPRITE_fixtures.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/render/TEXTURE_STORE.h"

namespace {

using spritetest::Drawn;
using spritetest::FixtureFont;
using spritetest::Renderer;
using spritetest::WritePng;

std::string WriteFnt(const std::string& text) {
  const std::string path = testutil::MakeTempDir() + "/f.fnt";
  testutil::WriteFile(path, text);
  return path;
}

// The glyph code drawn by an item, found by its texture coordinates; -1 when none matches.
int CodeOf(const BITMAP_FONT& font, const DRAW_ITEM& item) {
  for (int code : {32, 37, 49, 65, 66, 1046, 1071}) {
    const BITMAP_FONT_CHAR* g = font.FindChar(code);
    if (g && g->u0 == item.v[0].u && g->v0 == item.v[0].v) return code;
  }
  return -1;
}

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_font.Load(FixtureFont()));
    Renderer().ClearDrawList();
  }

  // Codes and top-left corners of what was drawn.
  struct Glyph {
    int code;
    float x, y;
  };
  std::vector<Glyph> DrawnGlyphs() const {
    std::vector<Glyph> out;
    for (const DRAW_ITEM& item : Drawn()) out.push_back({CodeOf(m_font, item), item.v[0].x, item.v[0].y});
    return out;
  }

  BITMAP_FONT m_font;
};

TEST_F(FontTest, LoadReadsSizeGlyphRectanglesAndSetsUpTheSprite) {
  EXPECT_EQ(m_font.GetSize(), 32);
  EXPECT_EQ(m_font.GetLineHeight(), 32);
  EXPECT_EQ(m_font.GetSpacing(), 8);
  EXPECT_EQ(m_font.GetAlignment(), 1);
  EXPECT_EQ(m_font.GetCharCount(), 7);
  const BITMAP_FONT_CHAR* b = m_font.FindChar('B');
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->u0, 34.0f / 64);
  EXPECT_FLOAT_EQ(b->v0, 0.0f);
  EXPECT_FLOAT_EQ(b->u1, 46.0f / 64);
  EXPECT_FLOAT_EQ(b->v1, 20.0f / 64);
  EXPECT_EQ(b->yoffset, 5);
  EXPECT_EQ(m_font.FindChar(1071)->v0, 0.5f);
  const JSPRITE* sprite = m_font.GetSprite();
  EXPECT_EQ(sprite->GetDepth(), 100);
  EXPECT_EQ(sprite->GetBlend(), 1);
  EXPECT_EQ(sprite->GetPivot(), VECTOR2I(0, 0));
  EXPECT_EQ(sprite->GetQuadWidth(), 32);
}

TEST(Font, ParsingCountsLastDuplicateWinsAndMissingValuesReadZero) {
  const std::string path = WriteFnt(
      "<font><info size=' 24px'/><pages><page file='none.png'/></pages>"
      "<chars count='3'>"
      "<char id='65' x='0' width='5'/>"
      "<char id='66' width='7' yoffset='-2'/>"
      "<char id='65' x='8' width='9' height='3'/>"
      "<char id='67'/>"
      "</chars></font>");
  BITMAP_FONT font;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(font.Load(path));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("loading font " + path + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Count chars 4 not concide with chars count\n"), std::string::npos) << log;
  EXPECT_NE(log.find("fontLoaded\n"), std::string::npos) << log;
  EXPECT_EQ(font.GetSize(), 24);
  EXPECT_EQ(font.GetSpacing(), 6);
  EXPECT_EQ(font.GetCharCount(), 4);
  EXPECT_EQ(font.GetCharWidth('A'), 9) << "the last glyph of a code wins";
  EXPECT_EQ(font.FindChar('A')->height, 3);
  EXPECT_EQ(font.FindChar('B')->yoffset, -2);
  EXPECT_EQ(font.GetCharWidth('C'), 0);
  EXPECT_EQ(font.GetCharWidth('D'), 0);
}

TEST(Font, GlyphSheetComesFromTheCurrentPack) {
  const std::string pack = testutil::TempRoot() + "/fonts";
  ST_REQUIRE_TOOL("zip");
  ASSERT_TRUE(spritetest::MakePack(pack, {{"sheet.png", testutil::ReadFile(WritePng("s.png", 64, 32))}}, "qorb7"));
  const std::string path = WriteFnt(
      "<font><info size='16'/><pages><page file='sheet.png'/></pages>"
      "<chars count='1'><char id='65' x='16' y='8' width='8' height='8'/></chars></font>");
  SYS_UTILS::Get().SetPackPath(pack.c_str()).SetPackPassword("qorb7");
  BITMAP_FONT font;
  font.Load(path);  // the description itself is a plain file
  SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr);
  EXPECT_EQ(font.GetCharCount(), 1);
  EXPECT_NE(font.GetSprite()->GetTexture(), Renderer().GetDefaultTexture());
  const BITMAP_FONT_CHAR* a = font.FindChar('A');
  EXPECT_FLOAT_EQ(a->u0, 0.25f);
  EXPECT_FLOAT_EQ(a->v0, 0.25f);
  EXPECT_FLOAT_EQ(a->u1, 0.375f);
  EXPECT_FLOAT_EQ(a->v1, 0.5f);
}

// Fields from the file are bounded before any arithmetic: a glyph outside its sheet is skipped, offsets
// stay within twice the font size, the size within a texture side; drawing at a huge scale stays defined.
TEST(Font, HostileGlyphFieldsAreBoundedOrSkipped) {
  const std::string sheet = WritePng("sheet.png", 64, 32);
  const std::string path = WriteFnt(
      "<font><info size='16'/><pages><page file='" + sheet + "'/></pages><chars>"
      "<char id='65' x='2147483647' width='5' height='5'/>"
      "<char id='66' x='10' width='2147483647' height='5'/>"
      "<char id='67' x='-1' width='4' height='4'/>"
      "<char id='68' y='30' width='4' height='4'/>"
      "<char id='69' x='60' y='28' width='4' height='4' xoffset='-2147483648' yoffset='2147483647'/>"
      "</chars></font>");
  BITMAP_FONT font;
  testing::internal::CaptureStdout();
  font.Load(path);
  const std::string log = testing::internal::GetCapturedStdout();
  for (int id : {65, 66, 67, 68}) {
    EXPECT_EQ(font.FindChar(id), nullptr) << id;
    EXPECT_NE(log.find("Glyph " + std::to_string(id) + " lies outside its 64 x 32 sheet; skipped\n"), std::string::npos) << log;
  }
  const BITMAP_FONT_CHAR* e = font.FindChar(69);
  ASSERT_NE(e, nullptr) << "a glyph touching the sheet's corner is inside";
  EXPECT_FLOAT_EQ(e->u1, 1.0f);
  EXPECT_FLOAT_EQ(e->v1, 1.0f);
  EXPECT_EQ(e->xoffset, -32);
  EXPECT_EQ(e->yoffset, 32);

  font.SetScale(1e30f);
  font.SetAlignment(0);
  font.DrawText(2000000000, 2000000000, "EEEE\nEE");

  BITMAP_FONT huge;
  huge.Load(WriteFnt("<font><info size='2147483647'/><pages><page file='" + sheet + "'/></pages></font>"));
  EXPECT_EQ(huge.GetSize(), TEXTURE_STORE::MAX_SIDE);
}

TEST(Font, UnreadableFileLeavesAFontThatDrawsAndMeasuresNothing) {
  const std::string folder = testutil::MakeTempDir("folder.fnt");
  for (const std::string& path : {WriteFnt("<font><info size='8'"), testutil::TempRoot() + "/missing.fnt", folder}) {
    BITMAP_FONT font;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(font.Load(path));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Cant open file " + path + "Font not loaded \n"), std::string::npos) << log;
    EXPECT_NE(log.find("size==0!!!\n"), std::string::npos) << log;
    EXPECT_EQ(font.GetSize(), 0);
    EXPECT_EQ(font.GetSpacing(), 0);
    EXPECT_EQ(font.GetCharCount(), 0);
    EXPECT_EQ(font.GetTextWidth("AB"), 0);
    Renderer().ClearDrawList();
    font.Print(10, 10, "%s", "AB");
    EXPECT_TRUE(Drawn().empty());
  }
}

TEST(Font, SheetWithoutSizeGivesFiniteTextureCoordinates) {
  // A thread that has loaded no image yet has a last image size of 0 x 0; the sheet cannot be loaded
  // either. Nothing may divide by that size.
  const std::string path = WriteFnt(
      "<font><info size='16'/><pages><page file='missing.png'/></pages>"
      "<chars count='1'><char id='65' x='3' y='4' width='5' height='6'/></chars></font>");
  BITMAP_FONT font;
  (void)Renderer();  // the shell is made on the main thread, as in the game
  std::thread([&] { font.Load(path); }).join();
  const BITMAP_FONT_CHAR* a = font.FindChar('A');
  ASSERT_NE(a, nullptr);
  for (float t : {a->u0, a->v0, a->u1, a->v1}) EXPECT_TRUE(std::isfinite(t)) << t;
}

TEST_F(FontTest, WidthCountsTheSpacingAfterEveryGlyphOfTheFirstLine) {
  struct Case {
    const char* text;
    int spacing;
    int width;
  };
  const Case cases[] = {
      {"", 8, 0},
      {"AB", 8, 38},
      {"AB", -3, 16},
      {"AB", -20, -18},
      {"A?B", 8, 46},  // no glyph: the spacing alone
      {"AB\nAAAA", 8, 38},
      {"\nAB", 8, 0},
      {"\xD0\x96\xD0\xAF", 0, 25},  // Cyrillic Zhe and Ya
      {"\xF0\x9F\x90\x8C", 1, 2},    // one character, two UTF-16 units without glyphs
  };
  for (const Case& c : cases) {
    m_font.SetSpacing(c.spacing);
    EXPECT_EQ(m_font.GetTextWidth(c.text), c.width) << c.text << " spacing " << c.spacing;
  }
  m_font.SetSpacing(8);
  EXPECT_EQ(m_font.GetTextWidthW(u"AB\nA"), 38);
}

TEST_F(FontTest, HeightCountsLineBreaksTimesTheLineHeight) {
  EXPECT_EQ(m_font.GetTextHeight(""), 32);
  m_font.SetLineHeight(20);
  EXPECT_EQ(m_font.GetTextHeight("a\nb\nc"), 60);
  EXPECT_EQ(m_font.GetTextHeight("\n"), 40);
  m_font.ResetLineHeight();
  EXPECT_EQ(m_font.GetLineHeight(), 32);
}

TEST_F(FontTest, AlignmentCodesPlaceTheFirstLineAndResetAfterTheDraw) {
  struct Case {
    int code;
    float scale;
    float ax, ay;  // A's top-left corner, yoffset 4 included
    float bx;
  };
  // "AB" at (100, 50): W = 10 + 8 + 12 + 8 = 38 unscaled, line height 32. Only code 0 scales the
  // horizontal offset.
  const Case cases[] = {
      {0, 1, 81, 38, 99},    {2, 1, 62, 54, 80},   {4, 1, 62, 22, 80},   {7, 1, 100, 38, 118},
      {8, 1, 62, 38, 80},    {1, 1, 100, 54, 118}, {3, 1, 100, 54, 118}, {5, 1, 100, 54, 118},
      {6, 1, 100, 54, 118},  {9, 1, 100, 54, 118}, {0, 2, 62, 22, 98},   {2, 2, 62, 54, 98},
      {4, 2, 62, -10, 98},   {7, 2, 100, 22, 136}, {8, 2, 62, 22, 98},
  };
  for (const Case& c : cases) {
    Renderer().ClearDrawList();
    m_font.SetScale(c.scale);
    m_font.SetAlignment(c.code);
    m_font.Print(100, 50, "AB");
    EXPECT_EQ(m_font.GetAlignment(), 1) << "code " << c.code;
    const auto g = DrawnGlyphs();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].code, 'A');
    EXPECT_EQ(g[1].code, 'B');
    EXPECT_EQ(g[0].x, c.ax) << "code " << c.code << " scale " << c.scale;
    EXPECT_EQ(g[0].y, c.ay) << "code " << c.code << " scale " << c.scale;
    EXPECT_EQ(g[1].x, c.bx) << "code " << c.code << " scale " << c.scale;
    EXPECT_EQ(g[1].y, c.ay + 1) << "B's yoffset is one more";
    // The glyph's size is scaled about its top-left corner; the offset is not.
    EXPECT_EQ(Drawn()[0].v[SPRITE_QUAD::BOTTOM_RIGHT].x - c.ax, 10 * c.scale);
  }
}

TEST_F(FontTest, AlignmentAppliesToOneDrawOnly) {
  m_font.SetAlignment(0);
  (void)m_font.GetTextWidth("AB");  // measuring does not use it up
  m_font.Print(100, 50, "AB");
  m_font.Print(100, 50, "AB");
  const auto g = DrawnGlyphs();
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0].x, 81);
  EXPECT_EQ(g[2].x, 100);
}

TEST_F(FontTest, LinesFollowTheLineHeightAndShareTheFirstLinesOffset) {
  m_font.SetAlignment(8);
  m_font.Print(100, 50, "A\nBB");
  const auto g = DrawnGlyphs();
  ASSERT_EQ(g.size(), 3u);
  // First line "A" is 18 wide; the second line is placed by it too.
  EXPECT_EQ(g[0].x, 82);
  EXPECT_EQ(g[0].y, 50 - 16 + 4);
  EXPECT_EQ(g[1].x, 82);
  EXPECT_EQ(g[1].y, 50 + 32 - 16 + 5);
  EXPECT_EQ(g[2].x, 82 + 20);
}

TEST_F(FontTest, DrawsLatinAndCyrillicGlyphsInTheFontsColour) {
  m_font.SetColor(0x80FF0000);
  m_font.Print(0, 0, "%s %d%%", "A\xD0\x96", 1);
  const auto g = DrawnGlyphs();
  const int codes[] = {'A', 1046, ' ', '1', '%'};
  ASSERT_EQ(g.size(), 5u);
  for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i].code, codes[i]) << i;
  EXPECT_EQ(g[1].x, 18);
  for (const DRAW_ITEM& item : Drawn()) {
    EXPECT_EQ(item.Color(), 0x80FF0000u);
    EXPECT_EQ(item.Depth(), 1.0f);
  }
  EXPECT_EQ(m_font.GetColor(), 0x80FF0000u);
}

TEST_F(FontTest, TextWithoutNumbersIsNeverAFormat) {
  m_font.PrintText(0, 0, "1%s%n%%");
  // '1', '%', 's' (no glyph), '%', 'n' (no glyph), '%', '%'
  const auto g = DrawnGlyphs();
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0].code, '1');
  EXPECT_EQ(g[4].code, '%');
}

TEST_F(FontTest, TableFormatsAreUsedOnlyWhenTheirConversionsMatchTheArguments) {
  struct Case {
    const char* key;
    const char* format;
    std::vector<int> codes;
  };
  // Each is printed with one int argument, 1.
  const Case cases[] = {
      {"good", "%d%%", {'1', '%'}},
      {"stray_text_conversion", "A%sB%%", {'A', '%', 'B', '%'}},  // literal, "%%" shown as "%"
      {"too_many", "%d%d", {'%', '%'}},                            // 'd' has no glyph
      {"no_conversion", "AB", {'A', 'B'}},
  };
  for (const Case& c : cases) {
    Renderer().ClearDrawList();
    testing::internal::CaptureStdout();
    m_font.PrintFormat(0, 0, c.key, c.format, "d", 1);
    const std::string log = testing::internal::GetCapturedStdout();
    const auto g = DrawnGlyphs();
    ASSERT_EQ(g.size(), c.codes.size()) << c.key;
    for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i].code, c.codes[i]) << c.key << " glyph " << i;
    const bool good = std::string(c.key) == "good";
    EXPECT_EQ(log.find(c.key) != std::string::npos, !good) << c.key << ": " << log;
  }
}

TEST_F(FontTest, LongFormattedTextIsCutWithoutSplittingACharacter) {
  struct Case {
    size_t letters;  // 'A's before one two-byte Zhe
    size_t drawn;
  };
  // 595 bytes are kept: 593 + 2 fits, 594 + 2 would end inside the Zhe, which is dropped whole.
  const Case cases[] = {{593, 594}, {594, 594}, {595, 595}, {700, 595}};
  for (const Case& c : cases) {
    const std::string text = std::string(c.letters, 'A') + "\xD0\x96";
    Renderer().ClearDrawList();
    m_font.Print(0, 0, "%s", text.c_str());
    EXPECT_EQ(Drawn().size(), c.drawn) << c.letters;
    const int last = CodeOf(m_font, Drawn().back());
    EXPECT_EQ(last, c.letters + 2 <= BITMAP_FONT::TEXT_BYTES ? 1046 : 'A') << c.letters;
    Renderer().ClearDrawList();
    m_font.PrintText(0, 0, text);
    EXPECT_EQ(Drawn().size(), c.drawn) << c.letters;
  }
  // Drawing unformatted text has no such limit.
  Renderer().ClearDrawList();
  std::string zhe;
  for (int i = 0; i < 2000; ++i) zhe += "\xD0\x96";
  m_font.DrawText(0, 0, zhe);
  EXPECT_EQ(Drawn().size(), 2000u);
}

// Widths with the spacing of 8: A 18, Zhe 22, Ya 19, and "..." 24 (the font has no dot).
TEST_F(FontTest, CutToWidthKeepsWholeCharactersAndMeasuresAtTheScale) {
  struct Case {
    const char* text;
    float scale;
    float width;
    const char* kept;
  };
  const Case cases[] = {
      {"\xD0\x96\xD0\xAF", 1.0f, 41.0f, "\xD0\x96\xD0\xAF"},              // fits exactly
      {"\xD0\x96\xD0\x96\xD0\x96\xD0\x96", 1.0f, 87.0f, "\xD0\x96\xD0\x96..."},  // two-byte letters kept whole
      {"AAAA", 2.0f, 120.0f, "AA..."},
      {"AAAA", 1.0f, 10.0f, "..."},  // not even one letter
  };
  for (const Case& c : cases) {
    m_font.SetScale(c.scale);
    EXPECT_EQ(m_font.CutToWidth(c.text, c.width), c.kept) << c.text << " in " << c.width;
  }
}

TEST_F(FontTest, FreeDropsGlyphsAndSprite) {
  m_font.Free();
  EXPECT_EQ(m_font.GetSprite(), nullptr);
  EXPECT_EQ(m_font.GetCharCount(), 0);
  m_font.Print(0, 0, "AB");
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
