// A board-sized frame through the real renderer: a full-screen background and N distinct 48 x 48
// piece textures, drawn through both passes at 1920 x 1080 (offscreen driver unless another is set).
// Reports the frame time and the draw calls per frame; the target is 1000 pieces within one
// 90-per-second frame (11 ms) with draw calls in the tens.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ST/render/Grafix.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/platform/MAIN_WINDOW.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPiece = 48;

struct Scene {
  MAIN_WINDOW window;
  Grafix grafix;
  VAKTEX background = nullptr;
  std::vector<VAKTEX> pieces;
  bool ok = false;

  Scene() {
    (void)window.WindowInit("renderer benchmark");
    if (grafix.Init(window) != 0) return;
    grafix.ChangeVideoMode(kWidth, kHeight, true);
    window.ApplyMode(kWidth, kHeight, true, false);
    grafix.SetLogicalSize(kWidth, kHeight);
    grafix.SetClearColor(0xFF000000);
    background = Fill(grafix.TextureCreate(kWidth, kHeight), 0xFF204060);
    ok = background != nullptr;
  }

  VAKTEX Fill(VAKTEX t, uint32_t argb) {
    if (!t) return t;
    uint32_t* px = grafix.LockTexture(t);
    const VECTOR2I size = grafix.GetTextureSize(t);
    for (int i = 0; i < size.x * size.y; ++i) px[i] = (i % 7 == 0) ? (argb & 0x00FFFFFF) : argb;
    (void)grafix.UnlockTexture(t);
    return t;
  }

  void MakePieces(int n) {
    while (int(pieces.size()) < n) {
      const uint32_t c = 0xFF000000u | (uint32_t(pieces.size()) * 2654435761u >> 8);
      pieces.push_back(Fill(grafix.TextureCreate(kPiece, kPiece), c));
    }
  }

  static SPRITE_QUAD Quad(VAKTEX tex, float w, float h) {
    SPRITE_QUAD q;
    q.v[0] = {0, 0, 0, 0};
    q.v[1] = {0, h, 0, 1};
    q.v[2] = {w, h, 1, 1};
    q.v[3] = {w, 0, 1, 0};
    q.tex = tex;
    q.blend = 1;
    return q;
  }

  // One frame as the shell draws it; the scene's draw hook is the background and the pieces.
  void Frame(int n) {
    while (grafix.BeginFrame() == 2) {
    }
    grafix.SetSmoothFilter(false);
    SPRITE_QUAD bg = Quad(background, kWidth, kHeight);
    bg.blend = 0;
    grafix.DrawSprite(bg, 0, 0, 1, 1, 0, 0, 0);
    grafix.SetSmoothFilter(true);
    for (int i = 0; i < n; ++i) {
      const float x = float((i * 37) % (kWidth - kPiece));
      const float y = float((i * 53) % (kHeight - kPiece));
      const float angle = (i % 4) * 1.5707963f;
      grafix.DrawSprite(Quad(pieces[size_t(i)], kPiece, kPiece), x + 24, y + 24, 1, 1, angle, 24, 24);
    }
    grafix.SetSmoothFilter(false);
    (void)grafix.EndFramePass();
    (void)grafix.PresentPass();
    (void)grafix.Present();
  }
};

Scene& TheScene() {
  static Scene* scene = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return new Scene();
  }();
  return *scene;
}

void BM_BoardFrame(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ok) {
    state.SkipWithError("no GL context");
    return;
  }
  const int n = int(state.range(0));
  s.MakePieces(n);
  s.Frame(n);  // uploads everything once
  s.grafix.GetBackend()->Finish();
  for (auto _ : state) {
    s.Frame(n);
    s.grafix.GetBackend()->Finish();
  }
  const RENDER_STATS& stats = s.grafix.GetStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["quads"] = stats.quads;
  state.counters["atlas_pages"] = s.grafix.GetBackend()->AtlasPageCount();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoardFrame)->Arg(0)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
