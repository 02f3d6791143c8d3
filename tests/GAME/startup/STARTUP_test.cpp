/*
 * These tests cover start-up. LoadSounds fills the GAME_SOUNDS slots from a password-protected
 * music pack, in the order of GAME_RESOURCES::Sounds(), and starts the menu music silent and
 * looped. GameMain refuses a desktop that is too small before it makes anything. OnDeactivate and
 * OnActivate pause and resume whichever music track is playing. Each test builds its files in a
 * temporary folder and creates the shell with VAK::ST_GAME::Get() before any loading.
 */
#include "GAME/startup/STARTUP.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ST/audio/SOUND_fixtures.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "test_util.h"

namespace {

// A music pack with every sound of the table but the menu music, each a short WAV named after its slot.
TEST(StartupSounds, SlotsFollowTheTableAndAMissingOneIsLoggedAndLeftEmpty) {
  // Sounds() gives pointers to the resource names, which are overwritten below; the slots array
  // must list the slots in that same order and have at least names.size() entries.
  const std::string folder = testutil::MakeTempDir("music");
  auto names = GAME_RESOURCES::Sounds();
  const char* slots[] = {"button_disabled", "button_over", "button_play_press", "button_press", "close_pocket",
                         "element_arrive", "element_connection_high", "element_connection_med",
                         "element_connection_low", "element_pickup", "element_put", "element_rotation",
                         "element_rotation_wrong", "game_01", "game_02", "groups_arrive", "gui_click", "level_win",
                         "puzzle_over", "puzzle_selection", "tools_hint", "tools_sort", "use_pocket",
                         "window_close", "window_open", "tools_on", "tools_off"};
  for (size_t i = 0; i < names.size(); ++i) {
    *const_cast<std::string*>(names[i]) = std::string(slots[i]) + ".wav";
    // The game_01 file is left out of the pack, so only that slot fails to load.
    if (std::string(slots[i]) != "game_01") testutil::WriteFile(folder + "/" + slots[i] + ".wav", soundtest::MakeWav(64));
  }
  const std::string pack = testutil::TempRoot() + "/music";
  ASSERT_TRUE(testutil::MakePack(pack, folder, SYS_UTILS::kMusicPackPassword));
  (void)VAK::ST_GAME::Get();
  SYS_UTILS::Get().SetPackPath(pack).SetPackPassword(SYS_UTILS::kMusicPackPassword);

  // A failed load is reported only on stdout, so the output is captured.
  testing::internal::CaptureStdout();
  LoadSounds();
  const std::string out = testing::internal::GetCapturedStdout();
  // The pack path is cleared so that later tests do not read from this pack.
  SYS_UTILS::Get().SetPackPath(nullptr);

  // The message names DATA/music/game_01.ogg, not the game_01.wav name set above.
  EXPECT_NE(out.find("DATA/music/game_01.ogg not load\n"), std::string::npos);
  EXPECT_EQ(out.find("game_02.ogg not load"), std::string::npos);
  // game_01 and game_02 are atomics read with load(); the other slots are plain pointers.
  EXPECT_EQ(GAME_SOUNDS::game_01.load(), nullptr);
  SOUND_SAMPLE* play = GAME_SOUNDS::game_02.load();
  ASSERT_NE(play, nullptr);
  // -1 is the looped setting.
  EXPECT_EQ(play->GetLoops(), -1);
  EXPECT_FALSE(play->GetOverlap());
  EXPECT_TRUE(play->IsStreamed()) << "the music is streamed, the short sounds decoded whole";
  ASSERT_NE(GAME_SOUNDS::puzzle_selection, nullptr);
  EXPECT_FALSE(GAME_SOUNDS::puzzle_selection->IsStreamed());
  EXPECT_TRUE(GAME_SOUNDS::puzzle_selection->GetOverlap());
  EXPECT_NE(GAME_SOUNDS::tools_off, nullptr);
  EXPECT_NE(GAME_SOUNDS::button_disabled, nullptr);
}

// The menu music starts at its load, silent and looped, so that the game object only has to raise it.
TEST(StartupSounds, TheMenuMusicStartsSilentAndLooped) {
  const std::string folder = testutil::MakeTempDir("music");
  testutil::WriteFile(folder + "/menu.wav", soundtest::LongWav());
  GAME_RESOURCES::game_01 = "menu.wav";
  const std::string pack = testutil::TempRoot() + "/music";
  ASSERT_TRUE(testutil::MakePack(pack, folder, SYS_UTILS::kMusicPackPassword));
  (void)VAK::ST_GAME::Get();
  {
    // The pack is held by an object scoped to this block, which encloses only LoadSounds.
    const CURRENT_PACK current(pack, SYS_UTILS::kMusicPackPassword);
    LoadSounds();
  }
  SOUND_SAMPLE* menu = GAME_SOUNDS::game_01.load();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetLoops(), -1);
  EXPECT_FALSE(menu->GetOverlap());
  // Both the sample's volume and the mixer's music volume are 0, so the track plays but cannot be
  // heard.
  EXPECT_EQ(menu->GetVolume(), 0);
  EXPECT_TRUE(platform::MusicPlaying(menu->GetTrack()));
  EXPECT_EQ(platform::MixerMusicVolume(), 0);
}

// A desktop below 1024 x 768 ends the program with the message and -1, before any window or file of
// the user is made.
TEST(StartupEntry, ADesktopTooSmallShowsTheMessageAndEndsWithMinusOne) {
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The test runs in an empty folder, and the old directory is restored before any check, so a
  // failed expectation cannot leave the process elsewhere.
  std::filesystem::current_path(testutil::MakeTempDir("work"));
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  // 1280 is wide enough, but 720 is below 768, so the height alone makes the check fail.
  shell->SetDesktopSize({1280, 720});
  testing::internal::CaptureStdout();
  const int rc = GameMain();
  const std::string out = testing::internal::GetCapturedStdout();
  std::filesystem::current_path(cwd);
  EXPECT_EQ(rc, -1);
  EXPECT_NE(out.find("Error: " + GAME_STRINGS::error_resolution), std::string::npos) << out;
  // No window handle means the check ran before the window was created.
  EXPECT_EQ(shell->GetHwnd(), nullptr);
  const std::string company = SYS_UTILS::Get().GetDocumentsDir() + "/" + GAME_CONFIG::CompanyName();
  EXPECT_FALSE(std::filesystem::exists(company)) << company;
}

// Losing the focus pauses both music tracks, whichever is playing; getting it back resumes them.
TEST(StartupHooks, FocusLossPausesAndResumesBothMusicTracks) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  const std::string folder = testutil::MakeTempDir("music");
  for (const char* name : {"game_01", "game_02"}) testutil::WriteFile(folder + "/" + name + ".wav", soundtest::LongWav());
  // These tracks load straight from files, outside any pack.
  SOUND_SAMPLE* menu = shell->LoadMusic(folder + "/game_01.wav");
  SOUND_SAMPLE* play = shell->LoadMusic(folder + "/game_02.wav");
  ASSERT_TRUE(menu && play && menu->IsStreamed() && play->IsStreamed());
  // Both slots are still empty here, so this call must do nothing.
  OnDeactivate();  // before loading: nothing to pause
  GAME_SOUNDS::game_01.store(menu);
  GAME_SOUNDS::game_02.store(play);
  for (SOUND_SAMPLE* track : {menu, play}) track->SetLoop(true);
  (void)menu->Play(0);
  // The menu's music, then the board's in its place, as a board's start switches them.
  for (SOUND_SAMPLE* track : {menu, play}) {
    if (track == play) {
      // The menu track is stopped before the board track starts, so only one track is playing when
      // focus is lost.
      menu->Stop();
      (void)play->Play(0);
    }
    OnDeactivate();
    EXPECT_TRUE(platform::MusicPaused(track->GetTrack()));
    OnActivate();
    EXPECT_TRUE(platform::MusicPlaying(track->GetTrack()));
  }
  // The slots are emptied so that later tests do not find these samples.
  GAME_SOUNDS::game_01.store(nullptr);
  GAME_SOUNDS::game_02.store(nullptr);
}

}  // namespace
