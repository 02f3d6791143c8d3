/*
 * Tests how GAME_STRINGS reads a strings table from XML into its global texts and how Format
 * applies them. The local Read helper parses a document, resets every text and then reads the root
 * element, so each step sees only what that document gives. The tests cover book categories,
 * attribute whitespace, optional texts with coordinates, defaults for texts that older files lack,
 * the window name, and Format refusing texts whose conversions do not fit. The last test writes
 * the default tables into a fresh folder and checks every text in strings.xml against its
 * signature.
 */
#include "GAME/startup/GAME_STRINGS.h"

#include <gtest/gtest.h>

#include <string>

#include "GAME/startup/LOAD_RESOURCES.h"
#include "IN_TEMP_DIR.h"
#include "ST/files/TEXT_FORMAT.h"

namespace {

// The parse result is ignored on purpose. Reset runs before Read so that values from an earlier
// call cannot leak into the next step of a test.
void Read(const std::string& xml) {
  pugi::xml_document doc;
  (void)doc.load_string(xml.c_str());
  GAME_STRINGS::Reset();
  GAME_STRINGS::Read(doc.first_child());
}

using DefaultStrings = InTempDir;

}  // namespace

TEST(GameStrings, CategoryTitlesAreTheChildrenOfBookCategory) {
  // Only the children of book_category count, in document order, whatever their element names. The
  // sibling book_category_0 adds nothing.
  Read("<strings><book_category><a var=\"One\" /><b var=\"Two\" /><category var=\"Three\" /></book_category>"
       "<book_category_0 var=\"loose\" /></strings>");
  EXPECT_EQ(GAME_STRINGS::book_category, (std::vector<std::string>{"One", "Two", "Three"}));
  // An empty table leaves the list empty, so Reset must clear what the previous read filled in.
  Read("<strings />");
  EXPECT_TRUE(GAME_STRINGS::book_category.empty());
}

TEST(GameStrings, TabsReadAsBlanksAndReferencesAsTheirCharacters) {
  // The parser turns the literal tab and newline in an attribute into blanks, while the references
  // &#10; and &#9; stay a newline and a tab. Traced: "a\tb" gives "a b", "&#10;" gives "\n",
  // "&#9;" gives "\t", and "\n" gives " ".
  Read("<strings><score_up var=\"a\tb&#10;c&#9;d\ne\" /></strings>");
  EXPECT_EQ(GAME_STRINGS::score_up, "a b\nc\td e");
}

TEST(GameStrings, OptionalTexts) {
  Read("<strings><copyright_title var=\"(c)\" /><copyright1 x=\"-5\" y=\"7px\" /></strings>");
  ASSERT_TRUE(GAME_STRINGS::copyright_title.has_value());
  EXPECT_EQ(GAME_STRINGS::copyright_title->text, "(c)");
  EXPECT_EQ(GAME_STRINGS::copyright_title->x, 0);
  EXPECT_EQ(GAME_STRINGS::copyright_title->y, 0);
  ASSERT_TRUE(GAME_STRINGS::copyright1.has_value());
  EXPECT_EQ(GAME_STRINGS::copyright1->text, "");
  EXPECT_EQ(GAME_STRINGS::copyright1->x, -5);
  EXPECT_EQ(GAME_STRINGS::copyright1->y, 7);
  EXPECT_EQ(GAME_STRINGS::error_resolution, "");

  // A table without the optional elements resets them to nullopt, not to the values read before.
  Read("<strings><error_resolution var=\"small\" /></strings>");
  EXPECT_FALSE(GAME_STRINGS::copyright_title.has_value());
  EXPECT_FALSE(GAME_STRINGS::copyright1.has_value());
  EXPECT_EQ(GAME_STRINGS::error_resolution, "small");
}

// A strings.xml from before the texts about files that cannot be written still has them to show; one
// that has them, even emptied, keeps its own.
TEST(GameStrings, TextsAddedLaterFallBackToTheirDefaultsInAnOlderFile) {
  // Only exit_game is given here. The texts added later fall back to their built-in defaults,
  // while an older text such as other_resolution stays empty.
  Read("<strings><exit_game var=\"Quit?\" /></strings>");
  EXPECT_EQ(GAME_STRINGS::exit_game, "Quit?");
  EXPECT_NE(GAME_STRINGS::save_failed.find("Выйти без сохранения?"), std::string::npos);
  EXPECT_FALSE(GAME_STRINGS::store_failed.empty());
  EXPECT_NE(GAME_STRINGS::picture_not_counted.find("не засчитана"), std::string::npos);
  EXPECT_NE(GAME_STRINGS::picture_not_counted_save.find("сохранение оставлено"), std::string::npos);
  EXPECT_TRUE(GAME_STRINGS::other_resolution.empty()) << "a text of the first file reads as the file says";
  // Once a text is present, its value is used even when empty (store_failed), and no default
  // replaces it.
  Read("<strings><save_failed var=\"Not saved. Quit?\" /><store_failed var=\"\" /></strings>");
  EXPECT_EQ(GAME_STRINGS::save_failed, "Not saved. Quit?");
  EXPECT_EQ(GAME_STRINGS::store_failed, "");
}

TEST(GameStrings, WindowNameIsTakenFromValue) {
  Read("<strings><wnd_name var=\"Pazl\" /></strings>");
  // wnd_name is read only from value. A var alone gives an empty name, not nullopt, and only a
  // missing element gives nullopt.
  EXPECT_EQ(GAME_STRINGS::wnd_name, std::optional<std::string>(""));
  Read("<strings><wnd_name value=\"Pazl\" /></strings>");
  EXPECT_EQ(GAME_STRINGS::wnd_name, std::optional<std::string>("Pazl"));
  Read("<strings />");
  EXPECT_FALSE(GAME_STRINGS::wnd_name.has_value());
}

TEST(GameStrings, EditedFormatsThatDoNotFitAreShownLiterally) {
  // Each text's conversions are checked against the key's signature. score_up fits its int and is
  // formatted. The other three do not fit, so they come back unformatted and each is logged with
  // its key in quotes.
  Read("<strings><score_up var=\"счёт: %i\" /><change_screen_count var=\"%s кусочков\" />"
       "<exit_game var=\"Выйти? %s%n\" /><score_board_item_time var=\"%i:%i\" /></strings>");
  // stdout is captured so the test can check that the log names only the texts that did not fit.
  testing::internal::CaptureStdout();
  EXPECT_EQ(GAME_STRINGS::Format("score_up", 1250), "счёт: 1250");
  EXPECT_EQ(GAME_STRINGS::Format("change_screen_count", 40), "%s кусочков");
  EXPECT_EQ(GAME_STRINGS::Format("exit_game"), "Выйти? %s%n");
  EXPECT_EQ(GAME_STRINGS::Format("score_board_item_time", 2, 5, 2, 7), "%i:%i");
  // An unknown key formats to an empty string.
  EXPECT_EQ(GAME_STRINGS::Format("no_such_key", 1), "");
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("\"change_screen_count\""), std::string::npos);
  EXPECT_NE(log.find("\"exit_game\""), std::string::npos);
  EXPECT_NE(log.find("\"score_board_item_time\""), std::string::npos);
  EXPECT_EQ(log.find("\"score_up\""), std::string::npos);
}

// LoadResources writes the default strings.xml into the fixture's empty folder. Each element in
// that file, except the book_category group, must have a non-empty text whose conversions equal
// its signature. A text with an empty signature must contain no '%'.
TEST_F(DefaultStrings, EveryDefaultTextFitsItsSignature) {
  testing::internal::CaptureStdout();
  LoadResources(nullptr);
  (void)testing::internal::GetCapturedStdout();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file("strings.xml"));
  int texts = 0;
  for (pugi::xml_node node : doc.first_child().children()) {
    const std::string key = node.name();
    if (key == "book_category") continue;
    const std::string* text = GAME_STRINGS::Find(key);
    const char* signature = GAME_STRINGS::Signature(key);
    ASSERT_TRUE(text && signature) << key;
    EXPECT_FALSE(text->empty()) << key;
    EXPECT_EQ(TEXT_FORMAT::Conversions(*text), std::optional<std::string>(signature)) << key;
    if (*signature == '\0') {
      EXPECT_EQ(text->find('%'), std::string::npos) << key;
    }
    ++texts;
  }
  // The element count is fixed, so adding or removing a text means changing this sum.
  EXPECT_EQ(texts, 91 + 2 + 4);  // four texts tell of files that cannot be written
  // The six arguments come in pairs (2,1), (2,2), (2,5) and give the fields 01, 02 and 05.
  EXPECT_EQ(GAME_STRINGS::Format("score_board_item_time_h", 2, 1, 2, 2, 2, 5), "Время:  01:02:05");
  EXPECT_EQ(GAME_STRINGS::Format("main_header", "Игрок"), "Добро пожаловать, Игрок !");
  // The %% in the default text comes out as a single '%'.
  EXPECT_EQ(GAME_STRINGS::Format("frame_compleat", 100), "\nСобрано:   100%");
}
