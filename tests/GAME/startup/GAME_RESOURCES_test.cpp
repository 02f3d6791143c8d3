/*
 * Checks GAME_RESOURCES::Read, which takes the root's first child as the progress file, fills
 * grouped names by their child's position, and finds single elements by name. Read captures what
 * the reader prints so the log can be compared.
 */
#include "GAME/startup/GAME_RESOURCES.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads a resource table from text, the way LoadResources does, and returns the log.
std::string Read(const std::string& xml) {
  pugi::xml_document doc;
  (void)doc.load_string(xml.c_str());
  testing::internal::CaptureStdout();
  GAME_RESOURCES::Read(doc.first_child());
  return testing::internal::GetCapturedStdout();
}

// Writes sound children numbered 0 to 26, leaving out skipFirst from the start and skipLast from
// the end.
std::string AllSounds(int skipFirst, int skipLast) {
  std::string xml = "<resource><progress_file var=\"P\" /><sound>";
  for (int i = skipFirst; i < 27 - skipLast; ++i) xml += "<s var=\"" + std::to_string(i) + "\" />";
  return xml + "</sound></resource>";
}

}  // namespace

// Children are matched by position, not by their names: the first fonts child fills big_font and
// the second fills font. The seventh and eighth play_panel children fill magnifer and border, and
// settings, which comes after them, stays empty.
TEST(GameResources, GroupsAreReadByPositionWhateverTheNames) {
  Read("<resource><x var=\"P\" /><fonts><font var=\"B\" space=\"-6\" /><big_font var=\"A\" space=\"-8\" /></fonts>"
       "<play_panel><a var=\"1\" /><b var=\"2\" /><c /><d /><e /><f /><g var=\"mag\" /><h var=\"brd\" /></play_panel>"
       "</resource>");
  EXPECT_EQ(GAME_RESOURCES::big_font, "B");
  EXPECT_EQ(GAME_RESOURCES::big_font_space, -6);
  EXPECT_EQ(GAME_RESOURCES::font, "A");
  EXPECT_EQ(GAME_RESOURCES::font_space, -8);
  EXPECT_EQ(GAME_RESOURCES::font_loading, "");
  EXPECT_EQ(GAME_RESOURCES::play_panel::panel, "1");
  EXPECT_EQ(GAME_RESOURCES::play_panel::exit, "2");
  EXPECT_EQ(GAME_RESOURCES::play_panel::magnifer, "mag");
  EXPECT_EQ(GAME_RESOURCES::play_panel::border, "brd");
  EXPECT_EQ(GAME_RESOURCES::play_panel::settings, "") << "a short group leaves its last keys empty";
}

// Dropping the first child shifts every sound down one place, so button_disabled gets "1" and
// tools_on gets "26". Either way, tools_off, the 27th and last, stays empty.
TEST(GameResources, SoundsShiftWhenChildrenAreMissing) {
  Read(AllSounds(0, 1));
  EXPECT_EQ(GAME_RESOURCES::button_disabled, "0");
  EXPECT_EQ(GAME_RESOURCES::tools_on, "25");
  EXPECT_EQ(GAME_RESOURCES::tools_off, "");

  Read(AllSounds(1, 0));
  EXPECT_EQ(GAME_RESOURCES::button_disabled, "1");
  EXPECT_EQ(GAME_RESOURCES::tools_on, "26");
  EXPECT_EQ(GAME_RESOURCES::tools_off, "");

  const auto sounds = GAME_RESOURCES::Sounds();
  EXPECT_EQ(sounds.front(), &GAME_RESOURCES::button_disabled);
  EXPECT_EQ(sounds[13], &GAME_RESOURCES::game_01);
  EXPECT_EQ(sounds[17], &GAME_RESOURCES::level_win);
  EXPECT_EQ(sounds.back(), &GAME_RESOURCES::tools_off);
}

// Whitespace-only text takes no position, but the text node "text" takes the second place, so font
// stays empty and b fills font_loading. A space of "-8abc" gives -8, and "x8" gives 0.
TEST(GameResources, TextBetweenChildrenTakesAPositionButIndentationDoesNot) {
  Read("<resource><p var=\"P\" /><fonts>\n\t<a var=\"1\" />\n\ttext<b var=\"2\" space=\"-8abc\" />"
       "<c var=\"3\" space=\"x8\" /></fonts></resource>");
  EXPECT_EQ(GAME_RESOURCES::big_font, "1");
  EXPECT_EQ(GAME_RESOURCES::font, "");
  EXPECT_EQ(GAME_RESOURCES::font_loading, "2");
  EXPECT_EQ(GAME_RESOURCES::font_loading_space, -8);
  EXPECT_EQ(GAME_RESOURCES::font_expense, "3");
  EXPECT_EQ(GAME_RESOURCES::font_expense_space, 0);
}

TEST(GameResources, TheProgressFileIsTheRootsFirstChild) {
  struct Case {
    const char* xml;
    const char* progress;
  };
  // Whatever the names, the root's first child is the progress file: an empty var gives "", and a
  // missing child gives "".
  const Case cases[] = {
      {"<resource><progress_file var=\"Progress.xml\" /></resource>", "Progress.xml"},
      {"<anything><other var=\"Mine.xml\" /><progress_file var=\"No.xml\" /></anything>", "Mine.xml"},
      {"<resource><fonts var=\"\"><a var=\"f\" /></fonts></resource>", ""},
      {"<resource />", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    Read(c.xml);
    EXPECT_EQ(GAME_RESOURCES::progress_file, c.progress) << c.xml;
  }
}

// Of two cursor elements the first one wins. The eleventh main_screen child fills pencils, and the
// only logged line carries its image name.
TEST(GameResources, SingleElementsAreFoundByNameInAnyOrder) {
  const std::string log =
      Read("<r><p /><rotation_text var=\"r.png\" /><cursor var=\"c.png\" /><cursor var=\"second.png\" />"
           "<main_screen><a /><b /><c /><d /><e /><f /><g /><h /><i /><j /><k var=\"pen.png\" /></main_screen></r>");
  EXPECT_EQ(GAME_RESOURCES::cursor, "c.png");
  EXPECT_EQ(GAME_RESOURCES::rotation_text, "r.png");
  EXPECT_EQ(GAME_RESOURCES::change_player, "");
  EXPECT_EQ(GAME_RESOURCES::pencils, "pen.png");
  EXPECT_EQ(log, "pen.png  7\n");
}
