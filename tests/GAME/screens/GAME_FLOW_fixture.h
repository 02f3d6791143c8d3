// The whole game driven headless on the built game data: the program's start-up (edition, tables,
// the loading thread behind the loading frames on an injected clock), then one pass of the engine's
// update and render per frame, with the player's mouse and keys fed through the input state between
// frames. Needs a window (the shell's own), so only window tests use it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "GAME/screens/PUZZLE.h"
#include "GAME/startup/EDITION_INFO.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/LOAD_RESOURCES.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/startup/STARTUP.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/Clock.h"
#include "test_util.h"

namespace gameflow {

inline std::atomic<uint32_t> g_now{100000};

class GameFlowTest : public ::testing::Test {
 protected:
  static constexpr int kFrameMs = 17;

  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path game(ST_GAME_DIR);
    if (!fs::exists(game / "DATA" / "menu")) GTEST_SKIP() << "the game data is not built";
    platform::SetClock([] { return g_now.load(); });
    // A working folder of the game's own: its data linked, its tables written fresh by the start-up.
    const std::string work = testutil::MakeTempDir("game");
    for (const auto& entry : fs::directory_iterator(game)) {
      const fs::path name = entry.path().filename();
      if (name == "resource.xml" || name == "config.xml" || name == "strings.xml") continue;
      fs::create_symlink(entry.path(), fs::path(work) / name);
    }
    fs::current_path(work);

    m_shell = VAK::ST_GAME::Get();
    JGAMENAME = m_shell;
    VAKNAME = m_shell->GetGrafix();
    INPUTNAME = m_shell->GetInput();
    m_shell->SetDesktopSize({1024, 768});
    LoadEdition();
    LoadResources(m_shell);
    m_shell->SetLoadingThread(LoadingThread)
        ->SetDrawCallback(DrawFieldCallback)
        ->SetUpdateCallback(UpdateCallback)
        ->SetOverlayCallback(DrawOverlayCallback);
    {
      // The player is made on the loading thread: it waits for the lock while the player's files are
      // put in place.
      const std::lock_guard<std::recursive_mutex> lock(VAK::GetCriticalSection());
      ASSERT_EQ(m_shell->Init("Co", "Prod"), 0);
      m_root = m_shell->GetUserFolder();
      fs::create_directories(m_root + "Me");
      testutil::WriteFile(m_root + "LC.pzl", "Me");
      StorePlayer();
    }
    // The loading frames run on the injected clock; the loading thread works in real time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    m_shell->SetWaiter([&](uint32_t) {
      g_now += 100;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (m_shell->GetLoadingMode() == 0 || std::chrono::steady_clock::now() > giveUp) m_shell->Quit();
    });
    ASSERT_EQ(m_shell->Run(), 0);
    m_shell->SetWaiter([](uint32_t) {});
    m_game = puzzleGame.load();
    ASSERT_NE(m_game, nullptr) << "loading did not end";
    m_shell->Stop();
    ExecutedFrame();  // the first update applies the player's preferences
    ASSERT_FALSE(m_game->IsSettingsOpen());
  }

  void TearDown() override { platform::SetClock({}); }

  // The stored settings of the player "Me". Help windows are off unless a test asks for them.
  virtual void StorePlayer() {
    PUZZLE_PLAYER_PROFILE record;
    record.SetDefaults(786432, false);
    record.grabHelpPending = m_help ? 1 : 0;
    const auto bytes = record.ToBytes();
    ASSERT_EQ(SYS_UTILS::Get().WriteBlock(m_root + "Me/set.bin", bytes.data(), bytes.size()), 0);
  }

  static INPUT_STATE& Input() { return *VAK::ST_GAME::Get()->GetInput(); }

  // One loop pass: the clock moves on a frame, the game updates (the input ages) and draws. The drawing
  // code runs every frame, but the renderer executes only when a test asks for it (m_execute, or
  // ExecutedFrame): nothing reads these frames' pixels, and executing them on a software GL costs
  // ten times the rest of the test, which made several of these tests at once outlast their limit on
  // a loaded machine. m_draw false leaves the drawing code out too.
  void Frame() {
    g_now += kFrameMs;
    m_shell->Update();
    if (!m_draw) return;
    if (m_execute) {
      m_shell->Render();
    } else {
      DrawFieldCallback();
      DrawOverlayCallback();
    }
  }
  // A frame as the shell's loop runs it: both passes executed on GL, the draw records kept for the test.
  void ExecutedFrame() {
    const bool execute = m_execute;
    m_execute = true;
    Frame();
    m_execute = execute;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Move(int x, int y) {
    Input().OnMouseMove(x, y);
    Frame();
  }
  void Click(int x, int y, bool right = false) {
    Move(x, y);
    right ? Input().SetRightButton(true) : Input().SetLeftButton(true);
    Frame();
    right ? Input().SetRightButton(false) : Input().SetLeftButton(false);
    Frame();
  }
  template <class SPRITE>
  void ClickOn(const SPRITE& sprite) {
    Click(static_cast<int>(sprite.position.x), static_cast<int>(sprite.position.y));
  }
  // Pressed in one frame, released in the next.
  void Key(int key) {
    Input().OnKeyDown(key);
    Frame();
    Input().OnKeyUp(key);
    Frame();
  }

  VAK::ST_GAME* m_shell = nullptr;
  GAME::PUZZLE* m_game = nullptr;
  std::string m_root;
  bool m_help = false;
  bool m_draw = true;
  bool m_execute = false;
};

}  // namespace gameflow
