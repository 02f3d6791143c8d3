// The whole game started headless as a player starts it, for the benchmarks that measure what a player
// waits for or what the running game holds: the built game data at 1920 x 1080 (offscreen driver
// unless another is set), a fresh player in a temporary home, the loading frames on an injected clock.
// One game per process (the engine shell is a singleton).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/startup/EDITION_INFO.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/LOAD_RESOURCES.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/startup/STARTUP.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/Clock.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/ui/JBUTTON.h"

namespace benchgame {

namespace fs = std::filesystem;

inline std::atomic<uint32_t> g_now{100000};

struct Game {
  VAK::ST_GAME* shell = nullptr;
  GAME::PUZZLE* game = nullptr;
  int category = 0;  // 1-based
  int picture = -1;  // in its pack
  int pieces = 0;    // as the catalogue gives them

  // Null game when the data is not built or loading did not end.
  Game() {
    const fs::path data(ST_GAME_DIR);
    if (!fs::exists(data / "DATA" / "menu")) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char home[] = "/tmp/game_bench_XXXXXX";
    if (!mkdtemp(home)) return;
    setenv("HOME", home, 1);
    setenv("XDG_DOCUMENTS_DIR", (std::string(home) + "/Documents").c_str(), 1);
    const fs::path work = fs::path(home) / "game";
    fs::create_directories(work);
    for (const auto& entry : fs::directory_iterator(data)) {
      const fs::path name = entry.path().filename();
      if (name == "resource.xml" || name == "config.xml" || name == "strings.xml") continue;
      fs::create_symlink(entry.path(), work / name);
    }
    fs::current_path(work);
    platform::SetClock([] { return g_now.load(); });

    shell = VAK::ST_GAME::Get();
    JGAMENAME = shell;
    VAKNAME = shell->GetGrafix();
    INPUTNAME = shell->GetInput();
    shell->SetDesktopSize({1920, 1080});
    LoadEdition();
    LoadResources(shell);
    shell->SetLoadingThread(LoadingThread)
        ->SetDrawCallback(DrawFieldCallback)
        ->SetUpdateCallback(UpdateCallback)
        ->SetOverlayCallback(DrawOverlayCallback);
    {
      const std::lock_guard<std::recursive_mutex> lock(VAK::GetCriticalSection());
      if (shell->Init("Co", "Prod") != 0) return;
      const std::string root = shell->GetUserFolder();
      fs::create_directories(root + "Me");
      std::ofstream(root + "LC.pzl") << "Me";
      // The desktop's own mode, no help windows.
      PUZZLE_PLAYER_PROFILE record;
      record.SetDefaults(0, true);
      record.grabHelpPending = 0;
      const auto bytes = record.ToBytes();
      if (SYS_UTILS::Get().WriteBlock(root + "Me/set.bin", bytes.data(), bytes.size()) != 0) return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    shell->SetWaiter([&](uint32_t) {
      g_now += 100;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (shell->GetLoadingMode() == 0 || std::chrono::steady_clock::now() > giveUp) shell->Quit();
    });
    if (shell->Run() != 0) return;
    shell->SetWaiter([](uint32_t) {});
    game = puzzleGame.load();
    if (!game) return;
    shell->Stop();
    Frame();
    FindLargestPicture();
  }

  void Frame() {
    g_now += 17;
    shell->Update();
    shell->Render();
  }

  void Key(int key) {
    shell->GetInput()->OnKeyDown(key);
    Frame();
    shell->GetInput()->OnKeyUp(key);
    Frame();
  }

  void FindLargestPicture() {
    const auto& packs = game->GetPacks();
    for (size_t p = 0; p < packs.size(); ++p) {
      for (int i = 0; i < packs[p]->GetCount(); ++i) {
        const int total = packs[p]->GetFrame(i)->GetBadge().total;
        if (total > pieces) {
          pieces = total;
          category = static_cast<int>(p) + 1;
          picture = i;
        }
      }
    }
  }

  // The picture's category opened and the picture selected, as clicks on the book and the gallery do.
  void SelectPicture() {
    game->SelectCategory(category);
    game->GetPacks()[static_cast<size_t>(category - 1)]->Select(picture);
  }

  // Play pressed on the selected picture, then frames until the cut pieces start to fly in; the
  // number of frames run, or -1 when the picture did not start.
  int StartPicture() {
    Key(INPUT_STATE::KEY_ENTER);
    int frames = 2;
    while (game->GetBoard() && game->GetBoard()->state != GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING &&
           frames < 1000) {
      Frame();
      ++frames;
    }
    const bool playing = game->GetBoard() && game->GetBoard()->state == GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING;
    return playing ? frames : -1;
  }

  // Back to the menu through the quit question (nothing joined, so nothing to save).
  void Leave() {
    game->OpenQuitQuest();
    Frame();
    if (game->GetQuitQuestion()) Key(INPUT_STATE::KEY_ENTER);
    for (int i = 0; i < 10 && game->GetState() != GAME::PUZZLE::kMenu; ++i) Frame();
  }
};

inline Game& TheGame() {
  static Game g;
  return g;
}

}  // namespace benchgame
