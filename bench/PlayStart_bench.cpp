// Starting the catalogue's largest picture as a player does: the whole game started headless on the
// built game data at 1920 x 1080 (offscreen driver unless another is set), the picture selected in
// its category, Play pressed, and then one update and render per frame until the cut pieces start to
// fly in. Real time per start, from the press to the first frame of the flight; the picture is left
// (untimed) before the next start. Target: under 2 s.
// The game logs lines as it goes; pipe stdout through grep to read the table.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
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

namespace {

namespace fs = std::filesystem;
std::atomic<uint32_t> g_now{100000};

struct Game {
  VAK::ST_GAME* shell = nullptr;
  GAME::PUZZLE* game = nullptr;
  int category = 0;  // 1-based
  int picture = -1;  // in its pack
  int pieces = 0;    // as the catalogue gives them

  // The program's start-up with a fresh player in a temporary home, the loading frames on the
  // injected clock; null game when the data is not built or loading did not end.
  Game() {
    const fs::path data(ST_GAME_DIR);
    if (!fs::exists(data / "DATA" / "menu")) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char home[] = "/tmp/play_start_bench_XXXXXX";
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

  // Back to the menu through the quit question (nothing joined, so nothing to save).
  void Leave() {
    game->OpenQuitQuest();
    Frame();
    if (game->GetQuitQuestion()) Key(INPUT_STATE::KEY_ENTER);
    for (int i = 0; i < 10 && game->GetState() != GAME::PUZZLE::kMenu; ++i) Frame();
  }
};

Game& TheGame() {
  static Game g;
  return g;
}

void BM_PressPlayToFlyIn(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.game || g.picture < 0) {
    state.SkipWithError("the game data is not built or the game did not start");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    g.SelectPicture();
    state.ResumeTiming();
    g.Key(INPUT_STATE::KEY_ENTER);  // Play
    frames = 2;
    while (g.game->GetBoard() && g.game->GetBoard()->state != GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING &&
           frames < 1000) {
      g.Frame();
      ++frames;
    }
    state.PauseTiming();
    if (!g.game->GetBoard() || g.game->GetBoard()->state != GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING) {
      state.SkipWithError("the picture did not start");
      break;
    }
    state.counters["pieces"] = static_cast<double>(g.game->GetBoard()->Logic().Pieces().size());
    g.Leave();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_PressPlayToFlyIn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
