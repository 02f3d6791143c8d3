// UTF-8 / UTF-16 conversion: Latin, Cyrillic and characters beyond U+FFFF both ways, damaged input
// replaced without losing what follows, and cuts that never split a character.
#include "ST/files/UTF.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf, ValidTextRoundTrips) {
  struct Case {
    const char* utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"Abc 1%", u"Abc 1%"},
      {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", u"\u041F\u0440\u0438\u0432\u0435\u0442"},  // Cyrillic
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"a\xF0\x9F\x90\x8C" "b", u"a\xD83D\xDC0C" "b"},  // a snail: one surrogate pair
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UTF::ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(UTF::ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(Utf, DamagedUtf8BecomesReplacementsWithoutSwallowingTheRest) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"stray continuation", "a\x80z", u"a\uFFFDz"},
      {"sequence cut at the end", "a\xD0", u"a\uFFFD"},
      {"three-byte sequence cut at the end", "a\xE2\x82", u"a\uFFFD"},
      {"lead followed by ASCII", "\xD0z", u"\uFFFDz"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"invalid lead", "\xFF", u"\uFFFD"},
      {"embedded zero is a character", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(UTF::ToUtf16(c.utf8), c.utf16) << c.what;
}

TEST(Utf, UnpairedSurrogatesBecomeReplacements) {
  EXPECT_EQ(UTF::ToUtf8(u"a\xD83D"), "a\xEF\xBF\xBD");
  EXPECT_EQ(UTF::ToUtf8(u"\xDC0C" "b"), "\xEF\xBF\xBD" "b");
  EXPECT_EQ(UTF::ToUtf8(u"\xD83D\xD83D\xDC0C"), "\xEF\xBF\xBD\xF0\x9F\x90\x8C");
}

TEST(Utf, CutsKeepCharactersWhole) {
  const std::string text = "ab\xD0\x96\xF0\x9F\x90\x8C";  // a, b, two bytes, four bytes
  struct Case {
    size_t max;
    size_t kept;
  };
  const Case cases[] = {{0, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {7, 4}, {8, 8}, {100, 8}};
  for (const Case& c : cases) EXPECT_EQ(UTF::CutUtf8(text, c.max).size(), c.kept) << "max " << c.max;
  EXPECT_EQ(UTF::CutUtf8("\x80\x80\x80", 2), "\x80\x80");  // damaged bytes count one each

  const std::u16string wide = u"a\xD83D\xDC0C" "b";
  EXPECT_EQ(UTF::CutUtf16(wide, 1), u"a");
  EXPECT_EQ(UTF::CutUtf16(wide, 2), u"a");
  EXPECT_EQ(UTF::CutUtf16(wide, 3), u"a\xD83D\xDC0C");
  EXPECT_EQ(UTF::CutUtf16(u"\xD83D\xD83D", 1), u"\xD83D");  // a lone half is not a pair to protect
}

}  // namespace
