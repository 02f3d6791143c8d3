// Starting the catalogue's largest picture as a player does: the whole game started headless on the
// built game data at 1920 x 1080 (offscreen driver unless another is set), the picture selected in
// its category, Play pressed, and then one update and render per frame until the cut pieces start to
// fly in. Real time per start, from the press to the first frame of the flight; the picture is left
// (untimed) before the next start. Target: under 2 s.
// The game logs lines as it goes; pipe stdout through grep to read the table.
#include <benchmark/benchmark.h>

#include "bench/BENCH_GAME.h"

namespace {

using benchgame::Game;
using benchgame::TheGame;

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
    frames = g.StartPicture();
    state.PauseTiming();
    if (frames < 0) {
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
