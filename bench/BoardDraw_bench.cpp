// The board's drawing with about a thousand pieces at 1920 x 1080 through the real renderer (offscreen
// driver unless another is set): a synthetic 1024 x 576 picture cut with 24 pieces on the short side
// (43 x 24 = 1032 pieces), flown in and at rest, then drawn frame after frame.
//
// BM_BoardFrame: the whole frame (records, batching, GL) with the draw calls per frame; compare with
// Grafix_bench's BM_BoardFrame/1000, the same renderer with 1000 bare quads.
// BM_BoardRecord: only the CPU work of the board's Draw, recording the frame's quads (no GL).
// BM_BoardCut: the cut with the texture upload, with the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "ST/shell/FRAME_TIMER.h"
#include "ST/render/Grafix.h"
#include "ST/shell/ST_GAME.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/platform/MAIN_WINDOW.h"
#include "bench/PROC_STATUS.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kMin = 24;

// A picture with detail everywhere, so that every piece differs.
std::string WritePicture() {
  const int w = 1024;
  const int h = 576;
  std::vector<unsigned char> rgb(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &rgb[(size_t(y) * w + x) * 3];
      p[0] = static_cast<unsigned char>(x * 255 / w);
      p[1] = static_cast<unsigned char>(y * 255 / h);
      p[2] = static_cast<unsigned char>(((x / 16) ^ (y / 16)) & 1 ? 200 : 60);
    }
  }
  const char* tmp = std::getenv("TMPDIR");
  const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/board_bench_picture.png";
  stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3);
  return path;
}

struct Scene {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> board;
  double rssBeforeMb = 0.0;
  double peakAfterCutMb = 0.0;
  bool ok = false;

  Scene() {
    shell->SetDesktopSize({kWidth, kHeight});
    MAIN_WINDOW& window = *shell->GetWindow();
    Grafix& g = *shell->GetGrafix();
    (void)window.WindowInit("board benchmark");
    if (g.Init(window) != 0) return;
    shell->SystemReset(kWidth, kHeight, false);
    const std::string picture = WritePicture();
    rssBeforeMb = benchstatus::StatusMiB("VmRSS");
    board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
    board->Init(picture, kMin, 0, nullptr, false, 0.5f, 0);
    board->state = GAME::PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
    Step();  // the cut
    peakAfterCutMb = benchstatus::StatusMiB("VmHWM");
    for (int i = 0; i < 200; ++i) Step();  // the fly-in
    ok = board->Logic().Pieces().size() > 900;
  }

  void Step() {
    shell->GetTimer()->SetStep(1.0f / 60.0f);
    (void)board->Update(0, 0.0f);
  }

  void Frame() {
    Grafix& g = *shell->GetGrafix();
    while (g.BeginFrame() == 2) {
    }
    board->Draw(0);
    (void)g.EndFramePass();
    (void)g.PresentPass();
    board->DrawMagnifier();
    (void)g.Present();
  }
};

Scene& TheScene() {
  static Scene* scene = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return new Scene();
  }();
  return *scene;
}

void BM_BoardFrame(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ok) {
    state.SkipWithError("no GL context or no cut");
    return;
  }
  s.Frame();  // uploads every piece once
  s.shell->GetGrafix()->GetBackend()->Finish();
  for (auto _ : state) {
    s.Frame();
    s.shell->GetGrafix()->GetBackend()->Finish();
  }
  const RENDER_STATS& stats = s.shell->GetGrafix()->GetStats();
  state.counters["pieces"] = double(s.board->Logic().Pieces().size());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["quads"] = stats.quads;
  state.counters["atlas_pages"] = s.shell->GetGrafix()->GetBackend()->AtlasPageCount();
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoardRecord(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ok) {
    state.SkipWithError("no GL context or no cut");
    return;
  }
  Grafix& g = *s.shell->GetGrafix();
  while (g.BeginFrame() == 2) {
  }
  size_t items = 0;
  for (auto _ : state) {
    g.ClearDrawList();
    s.board->Draw(0);
    items = g.GetDrawList().items.size();
  }
  g.ClearDrawList();
  (void)g.EndFramePass();
  (void)g.PresentPass();
  (void)g.Present();
  state.counters["records"] = double(items);
}
BENCHMARK(BM_BoardRecord)->Unit(benchmark::kMicrosecond);

void BM_BoardMemory(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ok) {
    state.SkipWithError("no GL context or no cut");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(s.board.get());
  state.counters["rss_before_board_mb"] = s.rssBeforeMb;
  state.counters["peak_after_cut_mb"] = s.peakAfterCutMb;
  state.counters["peak_now_mb"] = benchstatus::StatusMiB("VmHWM");
  state.counters["rss_now_mb"] = benchstatus::StatusMiB("VmRSS");
}
BENCHMARK(BM_BoardMemory)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
