// The packs the game cannot start without: each problem named once, a missing folder once for all
// the packs in it.
#include "GAME/startup/GAME_DATA.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GAME/startup/GAME_RESOURCES.h"
#include "IN_TEMP_DIR.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using GameDataTest = InTempDir;

// Twelve required packs; hi_pack is left out and the test sets it only to show it is never
// checked.
std::string* const kPacks[] = {
    &GAME_RESOURCES::loading_pack, &GAME_RESOURCES::menu_pack,    &GAME_RESOURCES::book_pack,
    &GAME_RESOURCES::level_pack,   &GAME_RESOURCES::pocket_pack,  &GAME_RESOURCES::gui_pack,
    &GAME_RESOURCES::trofei_pack,  &GAME_RESOURCES::effects_pack, &GAME_RESOURCES::fonts_pack,
    &GAME_RESOURCES::music_pack,   &GAME_RESOURCES::pre_pack,     &GAME_RESOURCES::low_pack};

// With no DATA folder, one problem is reported for all twelve packs. With every pack a valid copy
// there is none. A damaged pack and a removed pack are then each named once, in list order.
TEST_F(GameDataTest, MissingAndDamagedPacksAreNamed) {
  ST_REQUIRE_TOOL("zip");
  int n = 0;
  for (std::string* pack : kPacks) *pack = "DATA/" + std::to_string(n++);
  GAME_RESOURCES::gui_pack = "DATA/gui";
  GAME_RESOURCES::low_pack = "DATA/low";
  GAME_RESOURCES::hi_pack = "DATA/hi";  // nothing reads it: never asked for
  EXPECT_EQ(FindGameDataProblems(), std::vector<std::string>{"the folder DATA is missing"});

  const std::string entries = testutil::MakeTempDir("entries");
  testutil::WriteFile(entries + "/a.txt", "a");
  ASSERT_TRUE(testutil::MakePack(Dir() + "/pack", entries, "qorb7"));
  fs::create_directory("DATA");
  for (const std::string* pack : kPacks) fs::copy_file("pack", *pack);
  EXPECT_TRUE(FindGameDataProblems().empty());

  testutil::WriteFile("DATA/gui", "not a pack");
  fs::remove("DATA/low");
  EXPECT_EQ(FindGameDataProblems(), (std::vector<std::string>{"DATA/gui cannot be read", "DATA/low is missing"}));
}

}  // namespace
