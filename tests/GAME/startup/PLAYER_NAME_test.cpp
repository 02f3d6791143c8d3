/*
 * Tests the player-name rules: IsValidPlayerName accepts only names that can serve as a single
 * folder, and DefaultPlayerName always returns such a name. The cases cover the 64-character
 * limit, empty and dot names, a leading dot, both slash kinds, control characters, an embedded NUL
 * and broken UTF-8.
 */
#include "GAME/startup/PLAYER_NAME.h"

#include <gtest/gtest.h>

#include <string>

#include "GAME/startup/GAME_STRINGS.h"

TEST(PlayerName, FolderNamesThatCouldEscapeOrHideAreRefused) {
  struct Case {
    std::string name;
    bool valid;
  };
  const Case cases[] = {
      {"Игрок", true},
      {"Anna Maria", true},
      {std::string(64, 'a'), true},
      {std::string(65, 'a'), false},
      {"", false},
      {".", false},
      {"..", false},
      {".hidden", false},
      {"a/b", false},
      {"..\\up", false},
      {"tab\there", false},
      {"line\n", false},
      {std::string("nul\0x", 5), false},
      {"half\xD0", false},
      {"\xFF\xFEname", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.name;
}

// A valid table name is used as it stands, and an invalid one is replaced by a valid name. The
// global is restored at the end so that later tests see the original.
TEST(PlayerName, TheDefaultNameIsAlwaysAUsableFolderName) {
  const std::string saved = GAME_STRINGS::default_player_name;
  for (const std::string table : {"Игрок", "", "../x", "a/b"}) {
    GAME_STRINGS::default_player_name = table;
    const std::string name = DefaultPlayerName();
    EXPECT_TRUE(IsValidPlayerName(name)) << table;
    if (IsValidPlayerName(table)) {
      EXPECT_EQ(name, table);
    }
  }
  GAME_STRINGS::default_player_name = saved;
}
