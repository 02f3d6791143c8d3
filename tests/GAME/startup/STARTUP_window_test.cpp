// The start-up thread against the real shell: what it creates only under the process-wide lock, the
// progress held at the splash wait until the loading frames have shown the splash, the menu music
// loaded and playing, and leaving loading mode with the game object made and the loading screen gone.
// A window test because the shell's start-up opens its window.
#include "GAME/startup/STARTUP.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "ST/audio/SOUND_fixtures.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/startup/EDITION_INFO.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/LOADING_SCREEN.h"
#include "IN_TEMP_DIR.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/Clock.h"
#include "ST/platform/Sound.h"
#include "test_util.h"

namespace {

std::atomic<uint32_t> g_now{100000};

// The loading screen's progress, read under the lock as the loading frames read it; -1 without one.
int Progress() {
  std::lock_guard<std::recursive_mutex> lock(VAK::GetCriticalSection());
  const auto* screen = static_cast<const GAME::LOADING_SCREEN*>(VAK::ST_GAME::Get()->GetLoadingScreen());
  return screen ? screen->progress : -1;
}

// Waits until the condition holds; false after five seconds.
template <class CONDITION>
bool WaitFor(CONDITION condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class LoadingThreadTest : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    platform::SetClock([] { return g_now.load(); });
    // One splash image, so the thread has to wait for the loading frames to show it.
    testutil::WritePng(Dir() + "/splash.bmp", 64, 64);
    EDITION_INFO::splash1 = Dir() + "/splash.bmp";
    EDITION_INFO::splash2 = Dir() + "/none.bmp";
    // A music pack with the menu music alone.
    const std::string music = testutil::MakeTempDir("music");
    testutil::WriteFile(music + "/menu.wav", soundtest::LongWav());
    GAME_RESOURCES::music_pack = testutil::TempRoot() + "/music";
    ASSERT_TRUE(testutil::MakePack(GAME_RESOURCES::music_pack, music, SYS_UTILS::kMusicPackPassword));
    GAME_RESOURCES::game_01 = "menu.wav";
  }
  void TearDown() override {
    platform::SetClock({});
    InTempDir::TearDown();
  }
};

TEST_F(LoadingThreadTest, LoadsUnderTheLockWaitsForTheSplashAndLeavesLoadingMode) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  JGAMENAME = shell;  // as the program entry sets them
  VAKNAME = shell->GetGrafix();
  INPUTNAME = shell->GetInput();
  shell->SetDesktopSize({1024, 768});
  shell->SetLoadingThread(LoadingThread);
  {
    // Renderer objects are made only under the lock: while the test holds it, none appears.
    std::unique_lock<std::recursive_mutex> lock(VAK::GetCriticalSection());
    ASSERT_EQ(shell->Init("Co", "Prod"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(font_loading, nullptr);
    EXPECT_EQ(shell->GetLoadingScreen(), nullptr);
  }

  // Without loading frames the splash never runs out: the thread stops at 12, before the sounds.
  ASSERT_TRUE(WaitFor([] { return Progress() == 12; })) << Progress();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Progress(), 12);
  EXPECT_EQ(GAME_SOUNDS::game_01.load(), nullptr);
  ASSERT_NE(font_loading, nullptr);
  ASSERT_NE(mouseCursor, nullptr);
  EXPECT_NE(badgeSplain, nullptr);

  // The loading frames show the splash for its two seconds (100 ms of clock a pass), then the thread
  // goes on to the end and the shell leaves loading mode.
  int passes = 0;
  int lastProgress = 12;
  bool rising = true;
  shell->SetWaiter([&](uint32_t) {
    g_now += 100;
    const int p = Progress();
    if (p != -1) {
      rising = rising && p >= lastProgress;
      lastProgress = p;
    }
    if (shell->GetLoadingMode() == 0 || ++passes > 3000) shell->Quit();
  });
  EXPECT_EQ(shell->Run(), 0);
  EXPECT_EQ(shell->GetLoadingMode(), 0);
  EXPECT_TRUE(rising) << "progress only rises";
  EXPECT_EQ(shell->GetLoadingScreen(), nullptr);
  EXPECT_NE(puzzleGame.load(), nullptr);
  EXPECT_NE(blackSplain, nullptr);
  EXPECT_NE(big_font, nullptr);
  for (VAK::PARTIC* emitter : boardEmitters) EXPECT_EQ(emitter, nullptr);

  // The menu music runs from its load on, looped; the game object gave it the player's volume.
  SOUND_SAMPLE* menu = GAME_SOUNDS::game_01.load();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetLoops(), -1);
  EXPECT_FALSE(menu->GetOverlap());
  EXPECT_TRUE(platform::MusicPlaying(menu->GetTrack()));
  EXPECT_EQ(menu->GetVolume(), static_cast<int>(0.3f * 128));
  EXPECT_EQ(platform::MixerMusicVolume(), menu->GetVolume());
  EXPECT_EQ(GAME_SOUNDS::game_02.load(), nullptr);

  // The current pack is the main thread's now.
  const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  EXPECT_NE(SYS_UTILS::Get().GetPackPath(), nullptr);
}

}  // namespace
