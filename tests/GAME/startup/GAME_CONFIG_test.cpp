/*
 * Checks GAME_CONFIG::Read on tables written as text. It covers how int, colour and float keys
 * parse their var attribute, the hexadecimal splash colour, lookup by name within groups, and the
 * fallback product and company names.
 */
#include "GAME/startup/GAME_CONFIG.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void Read(const std::string& xml) {
  pugi::xml_document doc;
  (void)doc.load_string(xml.c_str());
  GAME_CONFIG::Read(doc.first_child());
}

}  // namespace

TEST(GameConfig, NumbersAreReadAsWrittenDecimals) {
  struct Case {
    const char* text;
    int32_t offset;     // int key offset_from_page
    uint32_t colour;    // colour key font_main_color
    float fraction;     // float key opt_size_ULX
  };
  // The expected values trace the parsing. The int keeps the leading decimal digits ("65.7" gives
  // 65, "1e-1" gives 1) and is capped at 2147483647. The colour takes the int's bits, so -8
  // becomes 0xFFFFFFF8. "0x10" reads as 0, and the float reads exponents.
  const Case cases[] = {
      {"65", 65, 65u, 65.0f},
      {"65.7", 65, 65u, 65.7f},
      {"0x10", 0, 0u, 0.0f},
      {"-8abc", -8, 0xFFFFFFF8u, -8.0f},
      {"-13744777", -13744777, 0xFF2E4577u, -13744777.0f},
      {"4281222519", 2147483647, 0x7FFFFFFFu, 4281222519.0f},
      {"1e-1", 1, 1u, 0.1f},
      {"", 0, 0u, 0.0f},
  };
  for (const Case& c : cases) {
    const std::string v = std::string("var=\"") + c.text + "\"";
    Read("<config><font_main_color " + v + " /><book><opt_size_ULX " + v + " /><offset_from_page " + v +
         " /></book></config>");
    EXPECT_EQ(GAME_CONFIG::offset_from_page, c.offset) << c.text;
    EXPECT_EQ(GAME_CONFIG::font_main_color, c.colour) << c.text;
    EXPECT_FLOAT_EQ(GAME_CONFIG::opt_size_ULX, c.fraction) << c.text;
  }
}

TEST(GameConfig, SplashColourIsHexadecimal) {
  struct Case {
    const char* element;
    uint32_t colour;
  };
  // With no element the colour stays 0xFF000000. A 0x prefix is accepted, while a negative decimal
  // or a missing attribute gives 0.
  const Case cases[] = {
      {"", 0xFF000000u},
      {"<color_splash var=\"FF2E4577\" />", 0xFF2E4577u},
      {"<color_splash var=\"0xFF2E4577\" />", 0xFF2E4577u},
      {"<color_splash var=\"-13744777\" />", 0u},
      {"<color_splash />", 0u},
  };
  for (const Case& c : cases) {
    Read(std::string("<config>") + c.element + "</config>");
    EXPECT_EQ(GAME_CONFIG::color_splash, c.colour) << c.element;
  }
}

TEST(GameConfig, KeysAreFoundByNameInTheirGroup) {
  Read("<c><trofy><sage_6 var=\"7\" /><collector_1 var=\"3\" /></trofy><max_save var=\"9\" />"
       "<book><count_pixel_for_frame var=\"4\" /></book><sage_5 var=\"99\" /></c>");
  EXPECT_EQ(GAME_CONFIG::sage_6, 7);
  EXPECT_EQ(GAME_CONFIG::collector_1, 3);
  EXPECT_EQ(GAME_CONFIG::max_save, 9);
  EXPECT_EQ(GAME_CONFIG::count_pixel_for_frame, 4);
  // sage_5 appears here outside the trofy group, so its value 99 is ignored.
  EXPECT_EQ(GAME_CONFIG::sage_5, 0) << "a threshold outside its group is not read";
}

TEST(GameConfig, UnusableNamesFallBackForTheUserFolder) {
  struct Case {
    const char* product;
    const char* company;
    const char* productName;
    const char* companyName;
  };
  // An empty name or one made only of dots or with a slash falls back to the built-in name, and
  // each of the two names falls back on its own. The raw product value is still kept as read.
  const Case cases[] = {
      {"", "", "MozZle", "MozZle Games"},
      {"Pazl", "Acme", "Pazl", "Acme"},
      {"..", ".", "MozZle", "MozZle Games"},
      {"../../etc", "a/b", "MozZle", "MozZle Games"},
      {"Пазлы", ".hidden", "Пазлы", "MozZle Games"},
  };
  for (const Case& c : cases) {
    Read(std::string("<config><product var=\"") + c.product + "\" /><company var=\"" + c.company + "\" /></config>");
    EXPECT_EQ(GAME_CONFIG::product, c.product);
    EXPECT_EQ(GAME_CONFIG::ProductName(), c.productName) << c.product;
    EXPECT_EQ(GAME_CONFIG::CompanyName(), c.companyName) << c.company;
  }
}
