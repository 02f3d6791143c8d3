/*
 * Checks that TEXT_FORMAT builds a signature from a printf-style format, one letter per argument:
 * d for integers and for each '*', f for floats, s for strings. Formats it does not accept give
 * nullopt. Format fills in the text only when the text's signature and the arguments fit the given
 * signature; otherwise it returns Literal of the text and prints a message once per key.
 */
#include "ST/files/TEXT_FORMAT.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextFormat, ConversionsGiveTheSignature) {
  struct Case {
    const char* format;
    std::optional<std::string> signature;
  };
  // Each '*' adds a d before its conversion, so "%0*i:%0*i" gives "dddd"; widths and precisions up
  // to 1000 are accepted, 1001 is not, and a lone '%' at the end is turned down.
  const Case cases[] = {
      {"plain", ""},
      {"100%%", ""},
      {"%i", "d"},
      {"Время:\t\t%0*i:%0*i", "dddd"},
      {"%s !", "s"},
      {"%-+ #08.3f %g %x %u %o %X %E", "ffddddf"},
      {"%*.*d", "ddd"},
      {"%n", std::nullopt},
      {"%ld", std::nullopt},
      {"%lld", std::nullopt},
      {"%zu", std::nullopt},
      {"%p", std::nullopt},
      {"%c", std::nullopt},
      {"%a", std::nullopt},
      {"50%", std::nullopt},
      {"%1001d", std::nullopt},
      {"%.1001f", std::nullopt},
      {"%1000d", "d"},
  };
  for (const Case& c : cases) EXPECT_EQ(TEXT_FORMAT::Conversions(c.format), c.signature) << c.format;
}

TEST(TextFormat, FormatsWhenTextAndArgumentsFitTheSignature) {
  EXPECT_EQ(TEXT_FORMAT::Format("k", "Очки:   %i", "d", 120), "Очки:   120");
  EXPECT_EQ(TEXT_FORMAT::Format("k", "%0*i:%0*i", "dddd", 2, 5, 2, 7), "05:07");
  EXPECT_EQ(TEXT_FORMAT::Format("k", "Добро пожаловать, %s !", "s", std::string("Игрок")), "Добро пожаловать, Игрок !");
  EXPECT_EQ(TEXT_FORMAT::Format("k", "\nСобрано: %i%%", "d", 42), "\nСобрано: 42%");
  EXPECT_EQ(TEXT_FORMAT::Format("k", "%.2f|%5s|%-3d|", "fsd", 1.5f, "ab", 7), "1.50|   ab|7  |");
  // A width of 100000 taken through '*' is capped, so the output is kMaxWidth characters long.
  EXPECT_EQ(TEXT_FORMAT::Format("k", "%*d", "dd", 100000, 1).size(), size_t{TEXT_FORMAT::kMaxWidth});
  EXPECT_EQ(TEXT_FORMAT::Format("k", "no numbers 100%%", ""), "no numbers 100%");
  const char* none = nullptr;
  // A null string argument prints as nothing.
  EXPECT_EQ(TEXT_FORMAT::Format("k", "[%s]", "s", none), "[]");
}

TEST(TextFormat, AnythingElseIsShownLiterallyAndLoggedOncePerKey) {
  struct Case {
    const char* key;
    const char* format;
    const char* signature;
  };
  // Each of these would read an argument that is not there, of the wrong type, or write through %n.
  const Case cases[] = {
      {"a", "score %s", "d"}, {"b", "%i %i", "d"}, {"c", "%n%i", "d"}, {"d", "50% off %i", "d"}, {"e", "%ld", "d"},
  };
  for (const Case& c : cases) {
    // Both calls use the same key, so the captured output must hold the message only once.
    testing::internal::CaptureStdout();
    const std::string shown = TEXT_FORMAT::Format(c.key, c.format, c.signature, 5);
    (void)TEXT_FORMAT::Format(c.key, c.format, c.signature, 5);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown, TEXT_FORMAT::Literal(c.format)) << c.format;
    EXPECT_EQ(log, std::string("Text \"") + c.key + "\" does not fit its numbers (" + c.signature +
                       "); shown as it is\n");
  }
  // The caller's arguments must fit the signature too.
  EXPECT_EQ(TEXT_FORMAT::Format("f", "%i%%", "d", "five"), "%i%");
  EXPECT_EQ(TEXT_FORMAT::Format("g", "%i%%", "d"), "%i%");
  EXPECT_EQ(TEXT_FORMAT::Format("h", "Очки %i", "", 3), "Очки %i");
}

TEST(TextFormat, LiteralOnlyFoldsDoublePercents) {
  EXPECT_EQ(TEXT_FORMAT::Literal("100%% %i %%% %"), "100% %i %% %");
}
