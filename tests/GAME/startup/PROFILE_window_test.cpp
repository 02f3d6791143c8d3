// The player profile on disk: player folders under Documents/company/product/, LC.pzl and set.bin.
// Window tests because the engine shell's start-up (which gives the user folder) opens its window.
#include "GAME/startup/PROFILE.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/screens/PICTURE_END.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JDIALOGEDIT.h"
#include "ST/ui/JLISTBOX.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    VAK::ST_GAME* shell = VAK::ST_GAME::Get();
    shell->SetDesktopSize({1024, 768});
    ASSERT_EQ(shell->Init("Co", "Prod"), 0);
  }
  void SetUp() override {
    GAME_STRINGS::default_player_name = "Игрок";
    m_root = VAK::ST_GAME::Get()->GetUserFolder();
    std::filesystem::remove_all(m_root);
    // Buttons need images of real sizes to be clicked: 4 columns of 40 x 30, a 400 x 300 window, in a
    // gui pack as the game has it.
    const std::string images = testutil::MakeTempDir("img");
    testutil::WritePng(images + "/button.png", 160, 30);
    testutil::WritePng(images + "/window.png", 400, 300);
    GAME_RESOURCES::gui_pack = testutil::TempRoot() + "/gui";
    ASSERT_TRUE(testutil::MakePack(GAME_RESOURCES::gui_pack, images, SYS_UTILS::kPackPassword));
    GAME_RESOURCES::ok_button = GAME_RESOURCES::cancel_button = GAME_RESOURCES::flat = "button.png";
    GAME_RESOURCES::window = "window.png";
  }
  void WriteLastPlayer(const std::string& name) {
    fs::create_directories(m_root);
    testutil::WriteFile(m_root + "LC.pzl", name);
  }
  std::string Stored(const std::string& player) { return testutil::ReadFile(m_root + player + "/set.bin"); }

  std::string m_root;
};

TEST_F(ProfileTest, FirstStartMakesTheFoldersAndOpensTheDialog) {
  fs::remove_all(m_root);
  PROFILE profile(nullptr);
  EXPECT_TRUE(fs::is_directory(m_root + "Игрок"));
  EXPECT_EQ(testutil::ReadFile(m_root + "LC.pzl"), "Игрок");
  EXPECT_TRUE(profile.IsManagerOpen());
  EXPECT_EQ(profile.GetName(), "Игрок");
}

TEST_F(ProfileTest, AUserFolderWithoutPlayersIsAFirstStartToo) {
  fs::create_directories(m_root);
  testutil::WriteFile(m_root + "game.xml", "<Config/>");  // the engine wrote its settings already
  PROFILE profile(nullptr);
  EXPECT_TRUE(profile.IsManagerOpen());
  EXPECT_TRUE(fs::is_directory(m_root + "Игрок"));
}

TEST_F(ProfileTest, SecondStartTakesTheLastPlayerAndItsRecord) {
  fs::create_directories(m_root + "Anna");
  WriteLastPlayer("Anna");
  PUZZLE_PLAYER_PROFILE record;
  record.SetDefaults(0, true);
  record.totalScore = 10;  // stored as 0D 0A
  const auto bytes = record.ToBytes();
  ASSERT_EQ(SYS_UTILS::Get().WriteBlock(m_root + "Anna/set.bin", bytes.data(), bytes.size()), 0);
  const std::string stored = Stored("Anna");
  ASSERT_EQ(stored.size(), 77u);
  EXPECT_EQ(stored.substr(60, 2), "\r\n");

  PROFILE profile(nullptr);
  EXPECT_FALSE(profile.IsManagerOpen());
  EXPECT_EQ(profile.GetName(), "Anna");
  EXPECT_EQ(profile.GetSettings()->totalScore, 10);
}

TEST_F(ProfileTest, AnUnusableLastPlayerFileCountsAsMissing) {
  for (const std::string& bad : {std::string(), std::string(".."), std::string("../../etc"), std::string("\n"),
                                std::string("na\nme"), std::string(65, 'a') + "\n"}) {
    WriteLastPlayer(bad);
    PROFILE profile(nullptr);
    EXPECT_EQ(profile.GetName(), "Игрок") << bad;
    EXPECT_EQ(testutil::ReadFile(m_root + "LC.pzl"), "Игрок") << bad;
  }
}

// Every text editor ends a saved file with a line break: it is no part of the name, nor of its length.
TEST_F(ProfileTest, TheLastPlayerFileEndingInALineBreakGivesTheNamedPlayer) {
  const std::string longest(64, 'a');
  struct Case {
    std::string text;
    std::string name;
  };
  const Case cases[] = {
      {"Anna\n", "Anna"},
      {"Anna\r\n", "Anna"},
      {"Anna \t\n\n", "Anna"},
      {longest + "\n", longest},
      {longest + "\r\n", longest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    fs::create_directories(m_root + c.name);
    WriteLastPlayer(c.text);
    PROFILE profile(nullptr);
    EXPECT_EQ(profile.GetName(), c.name);
    EXPECT_FALSE(fs::exists(m_root + "Игрок")) << "no default player is made";
  }
}

TEST_F(ProfileTest, PlayerScoresForTheLeaderboard) {
  fs::create_directories(m_root + "Other");
  WriteLastPlayer("Me");
  PUZZLE_PLAYER_PROFILE other;
  other.SetDefaults(0, true);
  other.totalScore = 4321;
  const auto bytes = other.ToBytes();
  ASSERT_EQ(SYS_UTILS::Get().WriteBlock(m_root + "Other/set.bin", bytes.data(), bytes.size()), 0);

  PROFILE profile(nullptr);
  profile.GetSettings()->totalScore = 77;
  fs::remove(m_root + "Me/set.bin");  // the current player answers from memory
  EXPECT_EQ(profile.GetPlayerScore("Me"), 77);
  EXPECT_EQ(profile.GetPlayerScore("Other"), 4321);
  // A short record answers with what it holds; one longer than any record is no answer.
  fs::create_directories(m_root + "Short");
  testutil::WriteFile(m_root + "Short/set.bin", testutil::ReadFile(m_root + "Other/set.bin").substr(0, 64));
  EXPECT_EQ(profile.GetPlayerScore("Short"), 4321);
  fs::create_directories(m_root + "Long");
  testutil::WriteFile(m_root + "Long/set.bin", testutil::ReadFile(m_root + "Other/set.bin") + std::string(77, 'x'));
  EXPECT_EQ(profile.GetPlayerScore("Long"), -1);
  EXPECT_EQ(profile.GetPlayerScore("Nobody"), -1);
  EXPECT_EQ(profile.GetPlayerScore("../Co"), -1);
}

TEST_F(ProfileTest, SavingWithTheDesktopCodeWritesTheDesktopSizeInFullScreen) {
  WriteLastPlayer("Me");
  PROFILE profile(nullptr);
  PUZZLE_PLAYER_PROFILE* s = profile.GetSettings();
  s->screen = 0;
  s->fullScreen = 0;
  EXPECT_TRUE(profile.SaveSettings());
  EXPECT_EQ(s->fullScreen, 1);
  ASSERT_EQ(Stored("Me").size(), 76u);
  EXPECT_EQ(Stored("Me")[4], 0);  // the file keeps the byte it was written with
  const std::string xml = testutil::ReadFile(m_root + "game.xml");
  EXPECT_NE(xml.find("resX=\"1024\" resY=\"768\""), std::string::npos);
  EXPECT_NE(xml.find("FullScreen=\"true\""), std::string::npos);
}

TEST_F(ProfileTest, SavingAFixedModeWritesItsSizeAndKeepsTheFlag) {
  WriteLastPlayer("Me");
  PROFILE profile(nullptr);
  PUZZLE_PLAYER_PROFILE* s = profile.GetSettings();
  struct Case {
    int32_t code;
    const char* size;
  };
  const Case cases[] = {{786432, "resX=\"1024\" resY=\"768\""},
                        {1296000, "resX=\"1440\" resY=\"900\""},
                        {2073600, "resX=\"1920\" resY=\"1080\""}};
  for (const Case& c : cases) {
    s->screen = c.code;
    s->fullScreen = 0;
    profile.SaveSettings();
    EXPECT_EQ(s->fullScreen, 0) << c.code;
    const std::string xml = testutil::ReadFile(m_root + "game.xml");
    EXPECT_NE(xml.find(c.size), std::string::npos) << c.code << "\n" << xml;
    EXPECT_NE(xml.find("FullScreen=\"false\""), std::string::npos) << c.code << "\n" << xml;
  }
}

// A trophy level that no picture can give proves nothing: it reads as 0, and the line says which.
TEST_F(ProfileTest, DamagedRecordsAreRepairedOnLoad) {
  fs::create_directories(m_root + "Me");
  WriteLastPlayer("Me");
  std::string bytes(76, '\x7F');  // NaN volumes, impossible trophy levels and flags
  testutil::WriteFile(m_root + "Me/set.bin", bytes);
  testing::internal::CaptureStdout();
  PROFILE profile(nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FLOAT_EQ(profile.GetSettings()->musicVolume, 0.3f);
  EXPECT_EQ(profile.GetSettings()->trophies, decltype(PUZZLE_PLAYER_PROFILE::trophies){});
  EXPECT_EQ(profile.GetSettings()->cursor, 1);
  EXPECT_EQ(profile.GetSettings()->totalScore, 0x7F7F7F7F) << "the rest of the record is kept";
  EXPECT_NE(out.find("Trophy 6 level 127 out of range in " + m_root + "Me/set.bin, taken as 0"), std::string::npos)
      << out;
}

// A file with bytes left over once the record is filled is not read as one, whatever its first bytes
// say: longer than any stored record (each byte stored as at most two), or within that length but not
// a record alone. It is kept aside and the player starts from a clean record.
TEST_F(ProfileTest, ARecordFileWithBytesLeftOverIsKeptAsideAndTheDefaultsTakeItsPlace) {
  PUZZLE_PLAYER_PROFILE good;
  good.SetDefaults(0, false);
  good.totalScore = 4242;
  good.picturesFinished = 9;
  const auto goodBytes = good.ToBytes();
  const std::string goodRecord(goodBytes.begin(), goodBytes.end());
  const std::string cases[] = {
      std::string(2 * PUZZLE_PLAYER_PROFILE::kSize + 1, '\xFF'),
      std::string(2 * PUZZLE_PLAYER_PROFILE::kSize, '\xFF'),
      std::string(PUZZLE_PLAYER_PROFILE::kSize + 1, '\xFF'),
      goodRecord + "junk",
  };
  for (const std::string& stored : cases) {
    SCOPED_TRACE(stored.size());
    fs::remove_all(m_root);
    fs::create_directories(m_root + "Me");
    WriteLastPlayer("Me");
    testutil::WriteFile(m_root + "Me/set.bin", stored);
    testutil::WriteFile(m_root + "Me/set.bin.damaged", "earlier");
    testing::internal::CaptureStdout();
    PROFILE profile(nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Settings too long to be a record: " + m_root + "Me/set.bin"), std::string::npos) << out;
    EXPECT_NE(out.find("Settings damaged, kept as " + m_root + "Me/set.bin.damaged.2"), std::string::npos) << out;
    EXPECT_EQ(testutil::ReadFile(m_root + "Me/set.bin.damaged"), "earlier");
    EXPECT_EQ(testutil::ReadFile(m_root + "Me/set.bin.damaged.2"), stored);
    const PUZZLE_PLAYER_PROFILE* s = profile.GetSettings();
    EXPECT_EQ(s->trophies, decltype(PUZZLE_PLAYER_PROFILE::trophies){});
    EXPECT_EQ(s->totalScore, 0);
    EXPECT_EQ(s->picturesFinished, 0);
    EXPECT_FLOAT_EQ(s->musicVolume, 0.3f);
    EXPECT_EQ(Stored("Me").size(), 76u) << "the clean record is stored";
  }
}

// A short record holds the player's trophies and counters: they stay in the live record (what it lacks
// a new player's), a copy of the file is kept aside and the whole record takes its place.
TEST_F(ProfileTest, AShortRecordKeepsWhatItHoldsWithACopyAside) {
  fs::create_directories(m_root + "Me");
  WriteLastPlayer("Me");
  PUZZLE_PLAYER_PROFILE full;
  full.SetDefaults(0, false);
  full.trophies = {2, 1, 0, 3, 0, 4, 1};
  full.secondsPlayed = 5000;
  full.picturesFinished = 12;
  full.totalScore = 9876;
  full.collectorCounter = 300;
  full.reserved68 = 5;
  ASSERT_TRUE(PROFILE::WriteRecordFile(m_root + "Me/set.bin", full));
  const std::string shortFile = Stored("Me").substr(0, 68);  // up to the collector counter
  testutil::WriteFile(m_root + "Me/set.bin", shortFile);
  testing::internal::CaptureStdout();
  std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> live{};
  {
    PROFILE profile(nullptr);
    live = profile.GetSettings()->ToBytes();
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Settings short, kept as " + m_root + "Me/set.bin.damaged"), std::string::npos) << out;
  EXPECT_EQ(testutil::ReadFile(m_root + "Me/set.bin.damaged"), shortFile);
  PUZZLE_PLAYER_PROFILE expected = full;
  expected.reserved68 = 0;  // past the end of the file
  const auto want = expected.ToBytes();
  EXPECT_TRUE(std::equal(live.begin() + 8, live.end(), want.begin() + 8)) << "all but the screen mode";
  PUZZLE_PLAYER_PROFILE stored;
  ASSERT_EQ(PROFILE::ReadRecordFile(m_root + "Me/set.bin", stored), SYS_UTILS::kBlockRead) << "whole again";
  EXPECT_EQ(stored.totalScore, 9876);
  EXPECT_EQ(stored.trophies, full.trophies);

  // Short again: the first copy is kept beside the second.
  testutil::WriteFile(m_root + "Me/set.bin", "again");
  { PROFILE again(nullptr); }
  EXPECT_EQ(testutil::ReadFile(m_root + "Me/set.bin.damaged"), shortFile);
  EXPECT_EQ(testutil::ReadFile(m_root + "Me/set.bin.damaged.2"), "again");
}

// On a full disk the log says what became of the record: a short record that cannot be kept aside was
// read all the same (it is left as it is, not "unreadable"), and a record that was not written is never
// followed by a line saying it was saved.
TEST_F(ProfileTest, OnAFullDiskTheLogSaysWhatBecameOfTheRecord) {
  fs::create_directories(m_root + "Me");
  WriteLastPlayer("Me");
  const std::string path = m_root + "Me/set.bin";
  PUZZLE_PLAYER_PROFILE full;
  full.SetDefaults(0, false);
  full.totalScore = 777;
  ASSERT_TRUE(PROFILE::WriteRecordFile(path, full));
  const std::string shortFile = Stored("Me").substr(0, 68);
  testutil::WriteFile(path, shortFile);
  std::string out;
  {
    const testutil::FULL_DISK disk;
    out = testutil::OutputOf([&] {
      PROFILE profile(nullptr);
      EXPECT_EQ(profile.GetSettings()->totalScore, 777) << "what the short file holds is read";
      EXPECT_FALSE(profile.SaveSettings());
    });
  }
  EXPECT_NE(out.find("Settings short, left as they are: " + path), std::string::npos) << out;
  EXPECT_NE(out.find("Settings not saved over " + path + ", which is kept as it was found"), std::string::npos) << out;
  EXPECT_EQ(out.find("unreadable"), std::string::npos) << out;
  EXPECT_EQ(out.find("cannot be read"), std::string::npos) << out;
  EXPECT_EQ(out.find("Saved " + path), std::string::npos) << out;
  EXPECT_EQ(testutil::ReadFile(path), shortFile);

  ASSERT_TRUE(PROFILE::WriteRecordFile(path, full));
  PROFILE profile(nullptr);
  {
    const testutil::FULL_DISK disk;
    out = testutil::OutputOf([&] { EXPECT_FALSE(profile.SaveSettings()); });
  }
  EXPECT_NE(out.find("Settings not saved: " + path), std::string::npos) << out;
  EXPECT_EQ(out.find("Saved " + path), std::string::npos) << out;
  out = testutil::OutputOf([&] { EXPECT_TRUE(profile.SaveSettings()); });
  EXPECT_NE(out.find("Saved " + path), std::string::npos) << "once the disk has room again\n" << out;
}

// What a short record does not reach takes a new player's value, not zero: an empty or cut set.bin must
// not start the game muted, on a black board, without its cursor. What it holds is the player's.
TEST_F(ProfileTest, AShortRecordTakesANewPlayersValuesWhereItEnds) {
  fs::create_directories(m_root + "Me");
  WriteLastPlayer("Me");
  PUZZLE_PLAYER_PROFILE full;  // no byte 0x0A, so that the stored form is the record byte for byte
  full.SetDefaults(0, false);
  full.fastCollector = 1;
  full.color = static_cast<int32_t>(0xFF203040u);
  full.trophies = {2, 1, 0, 3, 0, 4, 1};
  full.musicVolume = 0.75f;
  full.soundVolume = 0.5f;
  full.cursor = 0;
  full.grabHelpPending = 0;
  full.totalScore = 9876;
  full.collectorCounter = 300;
  ASSERT_TRUE(PROFILE::WriteRecordFile(m_root + "Me/set.bin", full));
  const std::string whole = Stored("Me");
  ASSERT_EQ(whole.size(), PUZZLE_PLAYER_PROFILE::kSize);
  PUZZLE_PLAYER_PROFILE fresh;
  fresh.SetDefaults(0, false);

  struct Case {
    size_t length;
    bool colour, trophies, rest;  // which parts the file reaches: board colour, trophies, the rest
  };
  const Case cases[] = {
      {0, false, false, false},
      {3, false, false, false},
      {12, true, false, false},  // just short of the trophies
      {20, true, true, false},
      {68, true, true, true},  // up to the collector counter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    fs::remove_all(m_root + "Me");
    fs::create_directories(m_root + "Me");
    testutil::WriteFile(m_root + "Me/set.bin", whole.substr(0, c.length));
    testing::internal::CaptureStdout();
    PROFILE profile(nullptr);
    (void)testing::internal::GetCapturedStdout();
    const PUZZLE_PLAYER_PROFILE& s = *profile.GetSettings();
    const PUZZLE_PLAYER_PROFILE& colour = c.colour ? full : fresh;
    const PUZZLE_PLAYER_PROFILE& trophies = c.trophies ? full : fresh;
    const PUZZLE_PLAYER_PROFILE& rest = c.rest ? full : fresh;
    EXPECT_EQ(s.color, colour.color);
    EXPECT_EQ(s.fastCollector, colour.fastCollector);
    EXPECT_EQ(s.trophies, trophies.trophies);
    EXPECT_FLOAT_EQ(s.musicVolume, rest.musicVolume);
    EXPECT_FLOAT_EQ(s.soundVolume, rest.soundVolume);
    EXPECT_EQ(s.cursor, rest.cursor);
    EXPECT_EQ(s.grabHelpPending, rest.grabHelpPending);
    EXPECT_EQ(s.totalScore, rest.totalScore);
    EXPECT_EQ(s.collectorCounter, rest.collectorCounter);
  }
}

// Loading a player first sorts out what a crash left in the folder: the end of a picture cut short
// before its history row is undone (the record before it comes back), and the temporary files of
// writes that never finished go, while a write of a game still running is left alone.
TEST_F(ProfileTest, LoadingAPlayerUndoesAnEndCutShortAndRemovesStaleTemporaries) {
  fs::create_directories(m_root + "Me");
  WriteLastPlayer("Me");
  GAME_RESOURCES::progress_file = "Progress.xml";
  PUZZLE_PLAYER_PROFILE before;
  before.SetDefaults(0, false);
  before.totalScore = 500;
  PUZZLE_PLAYER_PROFILE after = before;
  after.totalScore = 900;
  after.picturesFinished = 1;
  GAME::FINISH_MARKER marker;
  marker.pending = true;
  marker.save = "1.pzl";
  marker.before = before.ToBytes();
  marker.after = after.ToBytes();
  testutil::WriteFile(m_root + "Me/finish.xml", marker.ToText());
  ASSERT_TRUE(PROFILE::WriteRecordFile(m_root + "Me/set.bin", after));
  testutil::WriteFile(m_root + "Me/1.pzl", "<Save/>");
  const std::string live = ".tmp." + std::to_string(getppid()) + ".0";
  for (const std::string name : {"set.bin.tmp.999999999.0", "7.pzl.tmp.999999999.3", "Progress.xml.tmp.999999999.1"}) {
    testutil::WriteFile(m_root + "Me/" + name, "x");
  }
  testutil::WriteFile(m_root + "Me/set.bin" + live, "x");
  testutil::WriteFile(m_root + "Me/notes.txt.tmp.999999999.0", "x");
  testutil::WriteFile(m_root + "LC.pzl.tmp.999999999.2", "x");

  PROFILE profile(nullptr);
  EXPECT_EQ(profile.GetSettings()->totalScore, 500);
  EXPECT_EQ(profile.GetSettings()->picturesFinished, 0);
  EXPECT_TRUE(fs::exists(m_root + "Me/1.pzl")) << "the picture counts nowhere: its save is kept";
  EXPECT_FALSE(fs::exists(m_root + "Me/finish.xml"));
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(m_root + "Me")) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"1.pzl", "notes.txt.tmp.999999999.0", "set.bin", "set.bin" + live}));
  EXPECT_FALSE(fs::exists(m_root + "LC.pzl.tmp.999999999.2"));
}

// A record that exists but cannot be read holds trophies and a score that a rewrite would lose.
TEST_F(ProfileTest, AnUnreadableRecordIsNeitherReplacedNorWrittenOver) {
  fs::create_directories(m_root + "Me");
  WriteLastPlayer("Me");
  // A regular file whose reading fails: the process's own memory, read at address 0.
  fs::create_symlink("/proc/self/mem", m_root + "Me/set.bin");
  testing::internal::CaptureStdout();
  PROFILE profile(nullptr);
  const bool stored = profile.SaveSettings();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(stored) << "a caller that deletes data once the record is stored must not go on";
  EXPECT_NE(out.find("Settings cannot be read"), std::string::npos) << out;
  EXPECT_TRUE(fs::is_symlink(m_root + "Me/set.bin"));
  EXPECT_FALSE(fs::exists(m_root + "Me/set.bin.damaged"));
  EXPECT_FLOAT_EQ(profile.GetSettings()->musicVolume, 0.3f) << "the game runs on the defaults meanwhile";
  EXPECT_TRUE(fs::exists(m_root + "game.xml")) << "the screen mode is still stored";
}

// LC.pzl holds a name; anything much longer is not a name and must not be read whole or printed.
TEST_F(ProfileTest, ALargeLastPlayerFileIsNeitherReadWholeNorPrinted) {
  std::string junk(1 << 20, '\0');
  uint32_t x = 12345;
  for (char& c : junk) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  WriteLastPlayer(junk);
  testing::internal::CaptureStdout();
  PROFILE profile(nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_LT(out.size(), 4096u);
  EXPECT_EQ(profile.GetName(), "Игрок");
}

TEST_F(ProfileTest, AFolderInPlaceOfTheRecordCountsAsMissing) {
  fs::create_directories(m_root + "Me/set.bin");
  WriteLastPlayer("Me");
  PROFILE profile(nullptr);
  EXPECT_FLOAT_EQ(profile.GetSettings()->musicVolume, 0.3f);
  EXPECT_EQ(profile.GetSettings()->color, -1);
}

// Presses and releases the left button over a point, one update each, as a player's click arrives.
int ClickAndUpdate(PROFILE& profile, VECTOR2F at) {
  INPUT_STATE* input = VAK::ST_GAME::Get()->GetInput();
  input->OnMouseMove(static_cast<int>(at.x), static_cast<int>(at.y));
  input->SetLeftButton(true);
  int rc = profile.UpdateManager();
  input->Update();
  input->SetLeftButton(false);
  const int release = profile.UpdateManager();
  input->Update();
  if (release != PROFILE::kDialogOpen) rc = release;
  return rc;
}

TEST_F(ProfileTest, DeletingRemovesOnlyThePlayersOwnFolder) {
  fs::remove_all(m_root);
  const std::string outside = testutil::MakeTempDir("outside");
  testutil::WriteFile(outside + "/keep.txt", "precious");
  fs::create_directories(m_root + "Anna");
  fs::create_directories(m_root + "Bob");
  fs::create_symlink(outside, m_root + "Bob/link");
  WriteLastPlayer("Anna");

  PROFILE profile(nullptr);
  profile.OpenManager();
  GAME::PAZZLE_PROFILE_MANAGER* dialog = profile.GetManager();
  ASSERT_NE(dialog, nullptr);
  // The listing is offered in reverse, and the name added last is the selected one.
  ASSERT_EQ(dialog->GetSelectedName(), std::optional<std::string>("Anna"));
  const VECTOR2F del = dialog->GetDeleteButton()->position;

  EXPECT_EQ(ClickAndUpdate(profile, del), PROFILE::kPlayerChanged);
  EXPECT_FALSE(fs::exists(m_root + "Anna"));
  EXPECT_EQ(profile.GetName(), "Bob");
  EXPECT_EQ(testutil::ReadFile(m_root + "LC.pzl"), "Bob");

  EXPECT_EQ(ClickAndUpdate(profile, del), PROFILE::kPlayerChanged);
  EXPECT_FALSE(fs::exists(m_root + "Bob"));
  EXPECT_EQ(testutil::ReadFile(outside + "/keep.txt"), "precious");
  // The last name gone, the default player comes back and becomes current.
  EXPECT_EQ(profile.GetName(), "Игрок");
  EXPECT_EQ(dialog->GetSelectedName(), std::optional<std::string>("Игрок"));
  EXPECT_TRUE(fs::is_directory(m_root + "Игрок"));
}

// The table's default name may be unusable as a folder: the list and the profile fall back alike, so the
// name put back into the emptied list is the current player and can be chosen.
TEST_F(ProfileTest, DeletingTheLastPlayerPutsBackTheSameDefaultTheProfileUses) {
  GAME_STRINGS::default_player_name = "";
  fs::create_directories(m_root + "Anna");
  WriteLastPlayer("Anna");
  PROFILE profile(nullptr);
  profile.OpenManager();
  GAME::PAZZLE_PROFILE_MANAGER* dialog = profile.GetManager();
  ASSERT_EQ(ClickAndUpdate(profile, dialog->GetDeleteButton()->position), PROFILE::kPlayerChanged);
  EXPECT_EQ(dialog->GetSelectedName(), std::optional<std::string>(profile.GetName()));
  EXPECT_EQ(ClickAndUpdate(profile, dialog->GetOkButton()->position), PROFILE::kPlayerChanged);
  EXPECT_FALSE(profile.IsManagerOpen());
}

// A choice the profile refuses keeps the window open and drawn, so the player can still act on it.
TEST_F(ProfileTest, ARefusedChoiceLeavesTheDialogOpenAndVisible) {
  fs::create_directories(m_root + "Anna");
  WriteLastPlayer("Anna");
  PROFILE profile(nullptr);
  profile.OpenManager();
  GAME::PAZZLE_PROFILE_MANAGER* dialog = profile.GetManager();
  dialog->AddName("..");  // selected
  EXPECT_EQ(ClickAndUpdate(profile, dialog->GetOkButton()->position), PROFILE::kDialogOpen);
  ASSERT_TRUE(profile.IsManagerOpen());
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(profile.GetName(), "Anna");
  EXPECT_EQ(ClickAndUpdate(profile, dialog->GetCancelButton()->position), PROFILE::kNoDialog);
  EXPECT_FALSE(profile.IsManagerOpen());
}

// One update of the dialog in which a key went down, typing text (none for keys that type nothing).
int Key(PROFILE& profile, int key, const std::string& text = {}) {
  INPUT_STATE* input = VAK::ST_GAME::Get()->GetInput();
  input->OnKeyDown(key);
  if (!text.empty()) input->OnTextInput(text);
  const int rc = profile.UpdateManager();
  input->Update();
  input->OnKeyUp(key);
  input->Update();
  return rc;
}

std::vector<std::string> ListNames(GAME::PAZZLE_PROFILE_MANAGER& dialog) {
  std::vector<std::string> names;
  JLISTBOX* list = dialog.GetList();
  for (int i = 0; i < list->GetItemCount(); ++i) names.push_back(list->GetItem(i).text);
  return names;
}

TEST_F(ProfileTest, AddingANameThroughTheNameDialog) {
  fs::create_directories(m_root + "Anna");
  WriteLastPlayer("Anna");
  PROFILE profile(nullptr);
  profile.OpenManager();
  GAME::PAZZLE_PROFILE_MANAGER* dialog = profile.GetManager();
  const VECTOR2F add = dialog->GetAddButton()->position;
  struct Case {
    const char* what;
    std::string typed;
    int closeKey;  // Enter or Escape
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"a new name", "Вера", INPUT_STATE::KEY_ENTER, {"Anna", "Вера"}},
      {"a name already listed", "Anna", INPUT_STATE::KEY_ENTER, {"Anna", "Вера"}},
      {"an empty name", "", INPUT_STATE::KEY_ENTER, {"Anna", "Вера"}},
      {"a name that cannot be a folder", ".hidden", INPUT_STATE::KEY_ENTER, {"Anna", "Вера"}},
      {"cancelled", "Bob", INPUT_STATE::KEY_ESCAPE, {"Anna", "Вера"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ClickAndUpdate(profile, add), PROFILE::kDialogOpen);
    ASSERT_FALSE(dialog->IsListing());
    if (!c.typed.empty()) {
      EXPECT_EQ(Key(profile, 'A', c.typed), PROFILE::kDialogOpen);
    }
    // While naming, the list and its buttons do not react: a click on delete deletes nothing.
    EXPECT_EQ(ClickAndUpdate(profile, dialog->GetDeleteButton()->position), PROFILE::kDialogOpen);
    EXPECT_TRUE(fs::exists(m_root + "Anna"));
    EXPECT_EQ(Key(profile, c.closeKey), PROFILE::kDialogOpen);
    EXPECT_TRUE(dialog->IsListing());
    EXPECT_EQ(ListNames(*dialog), c.names);
  }
  // The name added becomes the selected one; nothing is stored before OK.
  EXPECT_EQ(dialog->GetSelectedName(), std::optional<std::string>("Вера"));
  EXPECT_FALSE(fs::exists(m_root + "Вера"));
  EXPECT_EQ(profile.GetName(), "Anna");
  EXPECT_EQ(ClickAndUpdate(profile, dialog->GetOkButton()->position), PROFILE::kPlayerChanged);
  EXPECT_EQ(profile.GetName(), "Вера");
  EXPECT_TRUE(fs::exists(m_root + "Вера/set.bin"));
}

TEST_F(ProfileTest, DeletingAfterAskingForTheGameFolderStaysInThePlayersRoot) {
  fs::remove_all(m_root);
  fs::create_directories(m_root + "Anna");
  fs::create_directories(m_root + "Bob");
  WriteLastPlayer("Anna");
  PROFILE profile(nullptr);
  profile.OpenManager();
  ASSERT_EQ(profile.GetManager()->GetSelectedName(), std::optional<std::string>("Anna"));
  // A folder of the same name one level up, beside the players root, must survive.
  const std::string game = profile.GetGameFolder();
  ASSERT_NE(game, m_root);
  EXPECT_EQ(profile.GetPlayerFolder(), m_root + "Anna/") << "asking for a folder changes no other path";
  fs::create_directories(game + "Anna");
  testutil::WriteFile(game + "Anna/keep.txt", "precious");

  EXPECT_EQ(ClickAndUpdate(profile, profile.GetManager()->GetDeleteButton()->position), PROFILE::kPlayerChanged);
  EXPECT_FALSE(fs::exists(m_root + "Anna"));
  EXPECT_EQ(testutil::ReadFile(game + "Anna/keep.txt"), "precious");
  fs::remove_all(game + "Anna");
}

TEST_F(ProfileTest, OkTakesTheSelectedPlayerAndClosesTheDialog) {
  fs::remove_all(m_root);
  fs::create_directories(m_root + "Anna");
  fs::create_directories(m_root + "Bob");
  WriteLastPlayer("Bob");
  PROFILE profile(nullptr);
  profile.OpenManager();
  testing::internal::CaptureStdout();
  EXPECT_EQ(ClickAndUpdate(profile, profile.GetManager()->GetOkButton()->position), PROFILE::kPlayerChanged);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(profile.IsManagerOpen());
  EXPECT_EQ(profile.GetName(), "Anna");
  EXPECT_TRUE(fs::exists(m_root + "Anna/set.bin"));
  // The chosen name is logged before it is stored and its record loaded.
  ASSERT_NE(out.find("name lengh 4\n"), std::string::npos) << out;
  EXPECT_LT(out.find("name lengh 4\n"), out.find("old name profile")) << out;
}

}  // namespace
