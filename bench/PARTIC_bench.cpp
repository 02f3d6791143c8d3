// One frame of a particle emitter on the headless renderer: the update (emission, removal of the
// dead, ageing, colour and motion) and the recorded draw of N live particles. A join burst is 300
// particles and three emitters run at once; the target is well under a millisecond per emitter frame.
#include <benchmark/benchmark.h>

#include "ST/render/Grafix.h"
#include "ST/render/PARTIC.h"
#include "ST/shell/ST_GAME.h"

namespace {

void EmitterFrame(benchmark::State& state) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->GetTimer()->SetStep(1.0f / 90.0f);
  VAK::PARTIC emitter("no image", 0, 0);
  emitter.SetPreset(2);
  emitter.templateItem.lifetime = 1.0e6f;  // nobody dies: the count stays N
  emitter.BurstAt(static_cast<int>(state.range(0)), 400, 300);
  Grafix& renderer = *shell->GetGrafix();
  for (auto _ : state) {
    renderer.ClearDrawList();
    (void)emitter.Update(0, 0.0f);
    (void)emitter.Draw(0);
    benchmark::DoNotOptimize(renderer.GetDrawList().items.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(EmitterFrame)->Arg(300)->Arg(1200)->Arg(5000);
BENCHMARK_MAIN();
