// What the running game holds in memory: the whole game started headless on the built game data at
// 1920 x 1080 (see BENCH_GAME.h), measured in the menu after a second of frames, and then with the
// catalogue's largest picture (about 1,000 pieces) cut, flown in and drawn for a while. The figure is
// the resident anonymous memory of the process (RssAnon of /proc/self/status: the heap, our textures
// and sounds, and the software GL driver's copies of the textures); the file-backed part (libraries,
// mostly the driver's code) is shown beside it. Target: RssAnon at most 100 MB with the board.
// The time columns mean nothing here. The game logs lines as it goes; pipe stdout through grep to
// read the table.
#include <benchmark/benchmark.h>

#include "bench/BENCH_GAME.h"
#include "bench/PROC_STATUS.h"

namespace {

using benchgame::Game;
using benchgame::TheGame;

using benchstatus::StatusMiB;

void Report(benchmark::State& state) {
  state.counters["RssAnon_MiB"] = StatusMiB("RssAnon");
  state.counters["RssFile_MiB"] = StatusMiB("RssFile");
  state.counters["HWM_MiB"] = StatusMiB("VmHWM");
}

bool AllPiecesArrived(GAME::PUZZLE_PIECES_SYSTEM& board) {
  for (const GAME::PUZZLE_PIECE& p : board.Logic().Pieces()) {
    if (p.velocity.x != 0 || p.velocity.y != 0) return false;
  }
  return true;
}

void BM_MenuMemory(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.game) {
    state.SkipWithError("the game data is not built or the game did not start");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) g.Frame();
  }
  Report(state);
}
BENCHMARK(BM_MenuMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BoardMemory(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.game || g.picture < 0) {
    state.SkipWithError("the game data is not built or the game did not start");
    return;
  }
  for (auto _ : state) {
    g.SelectPicture();
    if (g.StartPicture() < 0) {
      state.SkipWithError("the picture did not start");
      return;
    }
    int frames = 0;
    for (; frames < 3000 && !AllPiecesArrived(*g.game->GetBoard()); ++frames) g.Frame();
    for (int i = 0; i < 60; ++i) g.Frame();
    state.counters["frames"] = frames;
  }
  Report(state);
  state.counters["pieces"] = static_cast<double>(g.game->GetBoard()->Logic().Pieces().size());
}
BENCHMARK(BM_BoardMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
