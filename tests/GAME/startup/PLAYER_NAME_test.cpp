#include "GAME/startup/PLAYER_NAME.h"

#include <gtest/gtest.h>

#include <string>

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
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.name;
}
