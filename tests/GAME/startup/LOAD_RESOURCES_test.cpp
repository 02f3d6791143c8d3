/*
 * Tests LoadResources. When resource.xml, config.xml and strings.xml are missing, it writes their
 * default tables into the working folder and reads them into GAME_RESOURCES, GAME_CONFIG and
 * GAME_STRINGS, logging each stage to stdout. With a shell it also passes on the window name. Each
 * test runs in an empty folder from InTempDir. The tests cover byte-exact first-run tables, a
 * folder that takes no files, existing tables that are read but never rewritten, a product name
 * that cannot be used, damaged tables that fall back whole to the defaults, and the window name.
 */
#include "GAME/startup/LOAD_RESOURCES.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "IN_TEMP_DIR.h"
#include "ST/shell/ST_GAME.h"
#include "test_util.h"

namespace {

using LoadResourcesTest = InTempDir;

// Expected tables are read from the fixtures directory in the source tree, not from the working
// folder.
std::string Fixture(const char* name) { return testutil::ReadFile(testutil::SourcePath(std::string("tests/GAME/startup/fixtures/") + name)); }

}  // namespace

TEST_F(LoadResourcesTest, FirstRunWritesTheThreeTablesExactly) {
  testing::internal::CaptureStdout();
  LoadResources(nullptr);
  const std::string log = testing::internal::GetCapturedStdout();

  for (const char* name : {"resource.xml", "config.xml", "strings.xml"}) {
    // Each written table must equal its fixture byte for byte, so any change to a default needs
    // the fixture changed too.
    EXPECT_EQ(testutil::ReadFile(name), Fixture(name)) << name;
  }
  // The log is compared whole, including the working folder's path, so any added or reworded line
  // fails this test.
  EXPECT_EQ(log, "RESOURCE LOADING...\n"
                 "SAVE_DEFAULT_RESOURCE ...\n" + std::filesystem::current_path().string() + "\n"
                 "SAVE_DEFAULT_RESOURCE   OK\n"
                 "left_corner.png  15\n"
                 "load config...\n"
                 "load strings...\n"
                 "RESOURCE LOADING   OK\n");
  // Exactly three entries must remain: the tables, and no temporary file from writing them.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Dir())) ++files;
  EXPECT_EQ(files, 3u) << "no temporary file is left behind";
}

// A program folder that takes no files (here one already deleted, which refuses even the superuser):
// each table that cannot be written says so, and the game runs on the defaults all the same.
TEST_F(LoadResourcesTest, TablesThatCannotBeWrittenAreLoggedAsSuchAndTheDefaultsRead) {
  // The process stays in the removed folder, so every relative write fails while reading still
  // falls back to the built-in tables.
  std::filesystem::remove(Dir());
  testing::internal::CaptureStdout();
  LoadResources(nullptr);
  const std::string log = testing::internal::GetCapturedStdout();

  EXPECT_NE(log.find("SAVE_DEFAULT_RESOURCE   FAILED: resource.xml cannot be written\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("SAVE_DEFAULT_RESOURCE   OK"), std::string::npos) << log;
  EXPECT_NE(log.find("config.xml cannot be written; its defaults are used\n"), std::string::npos) << log;
  EXPECT_NE(log.find("strings.xml cannot be written; its defaults are used\n"), std::string::npos) << log;
  // The defaults are still loaded even though nothing could be written.
  EXPECT_EQ(GAME_RESOURCES::big_font, "Font_big.fnt");
  EXPECT_EQ(GAME_CONFIG::font_main_color, 0xFF2E4577u);
}

TEST_F(LoadResourcesTest, DefaultsReadBack) {
  LoadResources(nullptr);

  EXPECT_EQ(GAME_RESOURCES::progress_file, "Progress.xml");
  EXPECT_EQ(GAME_RESOURCES::big_font, "Font_big.fnt");
  EXPECT_EQ(GAME_RESOURCES::big_font_space, -8);
  EXPECT_EQ(GAME_RESOURCES::font_space, -6);
  EXPECT_EQ(GAME_RESOURCES::music_pack, "DATA/music");
  EXPECT_EQ(GAME_RESOURCES::mid_pack, "DATA/mid");
  EXPECT_EQ(GAME_RESOURCES::main_screen::border, "Border.png");
  EXPECT_EQ(GAME_RESOURCES::play_panel::border, "button_border.png");
  EXPECT_EQ(GAME_RESOURCES::window_trophy::back, "trofi_fon.png");
  EXPECT_EQ(GAME_RESOURCES::window_liders::back, "liderboard_fon.png");
  EXPECT_EQ(GAME_RESOURCES::loading_screen::gear, "Loading.png");
  EXPECT_EQ(GAME_RESOURCES::b5_3, "5-3.png");
  EXPECT_EQ(GAME_RESOURCES::faq_screen::pocket, "windows_FAQ_fon1.png");
  EXPECT_EQ(GAME_RESOURCES::rotation_text, "rotation_text.png");
  EXPECT_EQ(GAME_RESOURCES::game_01, "game_01.ogg");
  EXPECT_EQ(GAME_RESOURCES::tools_off, "tools_off.ogg");

  EXPECT_EQ(GAME_CONFIG::white_splain_extra, 70);
  EXPECT_EQ(GAME_CONFIG::font_main_color, 0xFF2E4577u);
  EXPECT_EQ(GAME_CONFIG::button_hint_color_back, 0x88FFFFFFu);
  EXPECT_EQ(GAME_CONFIG::black_transluvent, 0x99000010u);
  EXPECT_EQ(GAME_CONFIG::color_background_3, 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(GAME_CONFIG::button_sokand_cancel_identy, 0.45f);
  EXPECT_FLOAT_EQ(GAME_CONFIG::time_for_reset_video_mode, 15.0f);
  EXPECT_FLOAT_EQ(GAME_CONFIG::opt_size_DRY, 0.85f);
  EXPECT_EQ(GAME_CONFIG::count_pixel_for_frames_offset, -20);
  EXPECT_EQ(GAME_CONFIG::meditation_4, 180000);
  EXPECT_EQ(GAME_CONFIG::sage_6, 100);
  // The table leaves product and company empty, yet ProductName and CompanyName return the game's
  // built-in names.
  EXPECT_EQ(GAME_CONFIG::product, "");
  EXPECT_EQ(GAME_CONFIG::company, "");
  EXPECT_EQ(GAME_CONFIG::color_splash, 0xFF000000u);
  EXPECT_EQ(GAME_CONFIG::ProductName(), "MozZle");
  EXPECT_EQ(GAME_CONFIG::CompanyName(), "MozZle Games");

  EXPECT_EQ(GAME_STRINGS::score_board_item_score, "Очки:   %i");
  EXPECT_EQ(GAME_STRINGS::frame_compleat, "\nСобрано:   %i%%");
  EXPECT_EQ(GAME_STRINGS::trofey_meditation, "Медитация - можно получить за \n1, 5, 10 и 50 часов игры");
  EXPECT_EQ(GAME_STRINGS::change_player, "Сменить игрока");
  EXPECT_EQ(GAME_STRINGS::book_category, (std::vector<std::string>{"Пазлы 1", "Пазлы 2", "Пазлы 3", "Пазлы 4", "Пазлы 5"}));
  EXPECT_FALSE(GAME_STRINGS::game_fast_collector.empty());
  EXPECT_FALSE(GAME_STRINGS::error_resolution.empty());
  // The default strings table has none of the optional texts, so they stay nullopt.
  EXPECT_FALSE(GAME_STRINGS::copyright1.has_value());
  EXPECT_FALSE(GAME_STRINGS::copyright_title.has_value());
  EXPECT_FALSE(GAME_STRINGS::wnd_name.has_value());
}

// The log has none of the SAVE_DEFAULT_RESOURCE lines, and all three files stay as they were
// written.
TEST_F(LoadResourcesTest, ExistingTablesAreReadAndNeverRewritten) {
  const std::string resource = "<resource><p var=\"Mine.xml\" /><sound><a var=\"x.ogg\" /></sound></resource>";
  const std::string config = "<config><product var=\"Pazl\" /><company var=\"Acme\" /><max_save var=\"3\" /></config>";
  const std::string strings = "<strings><exit_game var=\"Quit?\" /></strings>";
  testutil::WriteFile("resource.xml", resource);
  testutil::WriteFile("config.xml", config);
  testutil::WriteFile("strings.xml", strings);

  testing::internal::CaptureStdout();
  LoadResources(nullptr);
  const std::string log = testing::internal::GetCapturedStdout();

  EXPECT_EQ(testutil::ReadFile("resource.xml"), resource);
  EXPECT_EQ(testutil::ReadFile("config.xml"), config);
  EXPECT_EQ(testutil::ReadFile("strings.xml"), strings);
  EXPECT_EQ(log, "RESOURCE LOADING...\n  0\nload config...\nload strings...\nRESOURCE LOADING   OK\n");
  EXPECT_EQ(GAME_RESOURCES::progress_file, "Mine.xml");
  // The element names p and a match no key, yet they set progress_file and button_disabled.
  // Entries are therefore taken by their place in each group, and an entry that is missing reads
  // empty.
  EXPECT_EQ(GAME_RESOURCES::button_disabled, "x.ogg");
  EXPECT_EQ(GAME_RESOURCES::button_over, "");
  EXPECT_EQ(GAME_CONFIG::ProductName(), "Pazl");
  EXPECT_EQ(GAME_CONFIG::CompanyName(), "Acme");
  EXPECT_EQ(GAME_CONFIG::max_save, 3);
  // A key missing from an existing table reads 0, not its default of 70. Defaults apply only when
  // the whole table is unusable.
  EXPECT_EQ(GAME_CONFIG::white_splain_extra, 0);
  EXPECT_EQ(GAME_STRINGS::exit_game, "Quit?");
  EXPECT_EQ(GAME_STRINGS::save_puzzle, "");
  EXPECT_TRUE(GAME_STRINGS::book_category.empty());
}

// A name the table leaves empty (its default) takes the game's own without a word; one that is given
// but cannot name a folder is said.
TEST_F(LoadResourcesTest, OnlyAGivenNameThatCannotBeUsedIsLogged) {
  // "a/b" cannot name a folder, so it is logged and replaced. An empty company falls back without
  // any log line.
  testutil::WriteFile("config.xml", "<config><product var=\"a/b\" /><company var=\"\" /></config>");
  testing::internal::CaptureStdout();
  LoadResources(nullptr);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("config.xml gives no usable product name \"a/b\"; using \"MozZle\"\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("company name"), std::string::npos) << log;
  EXPECT_EQ(GAME_CONFIG::CompanyName(), "MozZle Games");
}

TEST_F(LoadResourcesTest, DamagedTablesAreLoggedAndReadAsTheirDefaultsWhole) {
  // Cut off, a folder, garbage: each is named in the log with the parser's error and its offset, read
  // as the whole default table (not the part before the damage), and left as the player had it.
  const std::string cut = "<resource><progress_file var=\"P.xml\" /><fonts><a var=\"f.fnt\" space=\"-3";
  // The length is given because the text starts with a NUL, which the const char* constructor
  // would stop at. Its 11 bytes match the offset in the expected error.
  const std::string garbage = std::string("\0\xff<<garbage", 11);
  testutil::WriteFile("resource.xml", cut);
  // A folder in place of config.xml produces the "cannot be read" message instead of a parser
  // error.
  std::filesystem::create_directory("config.xml");
  testutil::WriteFile("strings.xml", garbage);

  testing::internal::CaptureStdout();
  LoadResources(nullptr);
  const std::string log = testing::internal::GetCapturedStdout();

  EXPECT_NE(log.find("resource.xml: Error parsing element attribute at offset 68; using the default table\n"),
            std::string::npos) << log;
  EXPECT_NE(log.find("config.xml: cannot be read; using the default table\n"), std::string::npos) << log;
  EXPECT_NE(log.find("strings.xml: No document element found at offset 11; using the default table\n"),
            std::string::npos) << log;
  // Damage is reported before loading finishes.
  EXPECT_LT(log.find("using the default table"), log.find("RESOURCE LOADING   OK"));
  // progress_file is the default, not the P.xml in the readable part of the cut file: a damaged
  // table is replaced whole.
  EXPECT_EQ(GAME_RESOURCES::progress_file, "Progress.xml");
  EXPECT_EQ(GAME_RESOURCES::big_font, "Font_big.fnt");
  EXPECT_EQ(GAME_RESOURCES::game_01, "game_01.ogg");
  EXPECT_EQ(GAME_CONFIG::font_main_color, 0xFF2E4577u);
  EXPECT_EQ(GAME_STRINGS::change_player, "Сменить игрока");
  // The damaged files are left exactly as they were found.
  EXPECT_EQ(testutil::ReadFile("resource.xml"), cut);
  EXPECT_TRUE(std::filesystem::is_directory("config.xml"));
  EXPECT_EQ(testutil::ReadFile("strings.xml"), garbage);
}

// LoadResources passes wnd_name's value to the shell. A var alone sets an empty name, and a
// missing element leaves the shell's name untouched.
TEST_F(LoadResourcesTest, TheWindowNameReachesTheShell) {
  VAK::ST_GAME shell;
  shell.SetName("before");
  testutil::WriteFile("strings.xml", "<strings><wnd_name value=\"Пазлы\" /></strings>");
  testing::internal::CaptureStdout();
  LoadResources(&shell);
  (void)testing::internal::GetCapturedStdout();
  EXPECT_EQ(shell.GetName(), "Пазлы");

  // The name belongs in value; a name in var gives an empty name.
  testutil::WriteFile("strings.xml", "<strings><wnd_name var=\"Пазлы\" /></strings>");
  testing::internal::CaptureStdout();
  LoadResources(&shell);
  (void)testing::internal::GetCapturedStdout();
  EXPECT_EQ(shell.GetName(), "");

  // Without the element the shell keeps its name.
  shell.SetName("kept");
  testutil::WriteFile("strings.xml", "<strings />");
  testing::internal::CaptureStdout();
  LoadResources(&shell);
  (void)testing::internal::GetCapturedStdout();
  EXPECT_EQ(shell.GetName(), "kept");
}
