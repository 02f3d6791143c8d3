// The whole game driven headless on the built game data: the program's start-up (edition, tables,
// the loading thread behind the loading frames on an injected clock), then one pass of the engine's
// update and render per frame, with the player's mouse and keys fed through the input state between
// frames. Needs a window (the shell's own), so only window tests use it.
//
// The player's input goes through the helpers below (Move, Press, Release, Key, Drag...); with a
// script open (m_script), each is also written down with the frames between them, in the words of
// xdotool, so that tests/smoke can give the real program the same play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/startup/EDITION_INFO.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/LOAD_RESOURCES.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/startup/STARTUP.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/BUTTONACT.h"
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
    m_shell->SetDesktopSize(m_desktop);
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
      MakePlayers();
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

  // The player folder the game starts with: the player "Me", last played.
  virtual void MakePlayers() {
    std::filesystem::create_directories(m_root + "Me");
    testutil::WriteFile(m_root + "LC.pzl", "Me");
    StorePlayer();
  }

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
    ++m_pendingFrames;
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
    Record("move " + std::to_string(x) + " " + std::to_string(y));
    Input().OnMouseMove(x, y);
    Frame();
  }
  // A mouse button goes down or up; the next frame sees it.
  void Press(bool right = false) {
    Record(right ? "down 3" : "down 1");
    right ? Input().SetRightButton(true) : Input().SetLeftButton(true);
  }
  void Release(bool right = false) {
    Record(right ? "up 3" : "up 1");
    right ? Input().SetRightButton(false) : Input().SetLeftButton(false);
  }
  void Click(int x, int y, bool right = false) {
    Move(x, y);
    Press(right);
    Frame();
    Release(right);
    Frame();
  }
  template <class SPRITE>
  void ClickOn(const SPRITE& sprite) {
    Click(static_cast<int>(sprite.position.x), static_cast<int>(sprite.position.y));
  }
  void KeyDown(int key) {
    if (m_script) Record("keydown " + KeyName(key));
    Input().OnKeyDown(key);
  }
  void KeyUp(int key) {
    if (m_script) Record("keyup " + KeyName(key));
    Input().OnKeyUp(key);
  }
  // Pressed in one frame, released in the next.
  void Key(int key) {
    KeyDown(key);
    Frame();
    KeyUp(key);
    Frame();
  }
  // Saves a picture being played and ends the game (the loop is not running here: it only stops).
  void CtrlQ() {
    KeyDown(INPUT_STATE::KEY_CONTROL);
    KeyDown('Q');
    Frame();
    KeyUp('Q');
    KeyUp(INPUT_STATE::KEY_CONTROL);
    Frame();
    m_shell->Stop();
  }

  // ---- Playing a picture ----

  BUTTONACT& MenuButton(GAME::PUZZLE::MENU_BUTTON which) { return *m_game->GetMenuButton(which); }

  // Until the picture is cut and in play, then through the fly-in.
  void WaitForPieces() {
    using GAME::PUZZLE_PIECES_SYSTEM;
    for (int i = 0; i < 60 && m_game->GetBoard()->state != PUZZLE_PIECES_SYSTEM::STATE_PLAYING; ++i) Frame();
    ASSERT_EQ(m_game->GetBoard()->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
    Frames(300);  // the fly-in
    ExecutedFrame();  // the cut pieces' textures go to GL and are drawn once
  }

  // A help window the game opened (a new player gets them) is closed as the player would, once shown.
  void CloseHelp() {
    for (int i = 0; i < 400 && m_game->GetHintWindow() && !m_game->GetHintWindow()->IsModal(); ++i) Frame();
    if (m_game->GetHintWindow()) Key(INPUT_STATE::KEY_ENTER);
  }

  // A point of the piece that hit-testing gives to it, the nearest to its centre (others may lie over
  // it), within its cell.
  bool PointOn(int id, int& x, int& y) {
    const GAME::BOARD_LOGIC& logic = m_game->GetBoard()->Logic();
    const GAME::PUZZLE_PIECE& p = logic.Pieces()[static_cast<size_t>(id)];
    const int reach = std::max(p.cellSize.x, p.cellSize.y) / 2;
    for (int r = 0; r <= reach; r += 4) {
      for (int dx = -r; dx <= r; dx += 4) {
        for (int dy = -r; dy <= r; dy += 4) {
          if (std::max(std::abs(dx), std::abs(dy)) != r) continue;  // inside rings were tried
          if (logic.HitTest(p.GetX() + dx, p.GetY() + dy) == id) {
            x = p.GetX() + dx;
            y = p.GetY() + dy;
            return true;
          }
        }
      }
    }
    return false;
  }

  // A point that picks up piece `id`: on the piece, or on another of its group (which moves with it).
  bool GrabPoint(int id, int& x, int& y) {
    if (PointOn(id, x, y)) return true;
    const auto& pieces = m_game->GetBoard()->Logic().Pieces();
    for (int other = 0; other < static_cast<int>(pieces.size()); ++other) {
      if (other != id && InGroupOf(id, other) && PointOn(other, x, y)) return true;
    }
    return false;
  }

  // Drags piece `id` by (dx, dy) in small steps with the left button.
  void Drag(int id, int dx, int dy) {
    int x = 0, y = 0;
    ASSERT_TRUE(GrabPoint(id, x, y)) << "piece " << id << " lies under others";
    Move(x, y);
    Press();
    Frame();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) Move(x + dx * i / kSteps, y + dy * i / kSteps);
    Release();
    Frame();
    Frames(40);  // a group pushed back into the play area glides there
  }

  bool InGroupOf(int id, int other) {
    const auto& pieces = m_game->GetBoard()->Logic().Pieces();
    const int group = pieces[static_cast<size_t>(id)].group;
    return group != 0 && group == pieces[static_cast<size_t>(other)].group;
  }

  // Joins grid pieces 0 and 1 by dragging one beside the other; the first grab of a new player opens a
  // help window instead of moving, so then once more.
  void JoinFirstTwo() {
    const GAME::BOARD_LOGIC& logic = m_game->GetBoard()->Logic();
    for (int attempt = 0; attempt < 2 && !InGroupOf(0, 1); ++attempt) {
      const GAME::PUZZLE_PIECE& a = logic.Pieces()[0];
      const GAME::PUZZLE_PIECE& b = logic.Pieces()[1];
      const int cell = a.cellSize.x;
      int x = 0, y = 0;
      if (a.GetX() + cell < m_shell->GetWidth() - 80 && PointOn(1, x, y)) {
        Drag(1, a.GetX() + cell - b.GetX(), a.GetY() - b.GetY());
      } else {
        Drag(0, b.GetX() - cell - a.GetX(), b.GetY() - a.GetY());
      }
      CloseHelp();
    }
    ASSERT_TRUE(InGroupOf(0, 1));
  }

  // The picture on the board put together piece by piece with the mouse: the first piece to the
  // top-left of the play area, then every other one to its place beside it; a piece that lies under
  // others waits until they have gone to their places (a joined group sinks below single pieces).
  // Returns when the last join is made (the picture is whole, the level window still to come).
  void PutTogether() {
    const GAME::BOARD_LOGIC& logic = m_game->GetBoard()->Logic();
    ASSERT_FALSE(logic.Tools().rotation);
    const GAME::PUZZLE_PIECE& first = logic.Pieces()[0];
    const VECTOR2I cell = first.cellSize;
    const VECTOR2I corner = logic.PlayTopLeft();
    for (int attempt = 0; attempt < 2; ++attempt) {
      Drag(0, corner.x + cell.x / 2 - first.GetX(), corner.y + cell.y / 2 - first.GetY());
      CloseHelp();
    }
    const int count = static_cast<int>(logic.Pieces().size());
    for (int pass = 0; pass < count && m_game->GetPlayPanel()->IsShown(); ++pass) {
      bool moved = false;
      for (int id = 1; id < count && m_game->GetPlayPanel()->IsShown(); ++id) {
        const GAME::PUZZLE_PIECE& p = logic.Pieces()[static_cast<size_t>(id)];
        int x = 0, y = 0;
        if (InGroupOf(id, 0) || !GrabPoint(id, x, y)) continue;
        for (int attempt = 0; attempt < 2 && !InGroupOf(id, 0); ++attempt) {
          const int tx = logic.Pieces()[0].GetX() + p.column * cell.x;
          const int ty = logic.Pieces()[0].GetY() + p.row * cell.y;
          Drag(id, tx - p.GetX(), ty - p.GetY());
          CloseHelp();
        }
        EXPECT_TRUE(InGroupOf(id, 0)) << "piece " << id << " did not join";
        moved = true;
      }
      if (!moved) break;
    }
    EXPECT_FALSE(m_game->GetPlayPanel()->IsShown()) << "the picture is whole";
  }

  // ---- The script ----

  // The name xdotool knows the key by.
  static std::string KeyName(int key) {
    switch (key) {
      case INPUT_STATE::KEY_ENTER: return "Return";
      case INPUT_STATE::KEY_ESCAPE: return "Escape";
      case INPUT_STATE::KEY_CONTROL: return "ctrl";
      default: break;
    }
    if (key > 0 && key < 128 && std::isalnum(key)) return std::string(1, static_cast<char>(std::tolower(key)));
    ADD_FAILURE() << "no script name for key " << key;
    return "?";
  }

  // One line of the script, after the frames that ran since the line before.
  void Record(const std::string& line) {
    if (!m_script) return;
    if (m_pendingFrames > 0) m_script->push_back("frames " + std::to_string(m_pendingFrames));
    m_pendingFrames = 0;
    m_script->push_back(line);
  }

  VAK::ST_GAME* m_shell = nullptr;
  GAME::PUZZLE* m_game = nullptr;
  std::string m_root;
  // Set by a derived fixture's constructor.
  VECTOR2I m_desktop{1024, 768};
  bool m_help = false;
  bool m_draw = true;
  bool m_execute = false;
  // The script being written, if any, and the frames since its last line.
  std::vector<std::string>* m_script = nullptr;
  int m_pendingFrames = 0;
};

}  // namespace gameflow
