// The picture cutter on a synthetic picture: the whole cut (outlines, fills, bevel and edge softening,
// the scatter draws) with one thread per hardware thread and on one core, its pixel stage alone, and
// the preview's outlines. The cut runs between two frames while the player waits: about 1000 pieces of
// a 1024 x 576 picture should take at most 40 ms, of a 1920 x 1080 one at most 100 ms; the preview's
// outlines (Min about 20, glow on) at most 10 ms. A picture larger than the room every mode leaves is
// scaled down to it before it is cut, at most 50 ms for a 2400 x 1600 one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GAME/board/PICTURE_FIT.h"
#include "GAME/board/PIECE_CUTTER.h"

namespace {

std::vector<uint32_t> Picture(int width, int height) {
  std::vector<uint32_t> cells(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t r = static_cast<uint32_t>(x * 255 / width);
      const uint32_t g = static_cast<uint32_t>(y * 255 / height);
      const uint32_t b = static_cast<uint32_t>((x ^ y) & 0xFF);
      cells[static_cast<size_t>(y) * width + x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  }
  return cells;
}

void Cut(benchmark::State& state, int width, int height, int Min, int threads) {
  std::vector<uint32_t> cells = Picture(width, height);
  const PIXEL_GRID picture{cells.data(), width, height};
  GAME::CUT_PARAMS params;
  params.Min = Min;
  params.distortion = 0.5f;
  params.rotation = true;
  RANDOM_GEN rng;
  for (auto _ : state) {
    GAME::CUT_RESULT cut = GAME::CutPicture(picture, params, rng, threads);
    benchmark::DoNotOptimize(cut.pieces.data());
  }
}

void Pixels(benchmark::State& state, int width, int height, int Min, int threads) {
  std::vector<uint32_t> cells = Picture(width, height);
  const PIXEL_GRID picture{cells.data(), width, height};
  std::vector<uint32_t> maskCells(cells.size(), 0xFFFFFFFFu);
  const PIXEL_GRID mask{maskCells.data(), width, height};
  const GAME::CUT_OUTLINES outlines = GAME::BuildOutlines(mask, Min, 0.5f, 0x00FFFFFFu, false);
  for (auto _ : state) {
    GAME::PIECE_IMAGES images = GAME::ExtractPieces(picture, mask, outlines, 0.5f, threads);
    benchmark::DoNotOptimize(images.pieces.data());
  }
}

// The preview: the caller fills the mask, then the outlines are drawn and glow.
void Outlines(benchmark::State& state, int width, int height, int Min, int threads) {
  std::vector<uint32_t> maskCells(static_cast<size_t>(width) * static_cast<size_t>(height));
  const PIXEL_GRID mask{maskCells.data(), width, height};
  for (auto _ : state) {
    FillTexture(0x00FFFFFFu, mask);
    GAME::CUT_OUTLINES outlines = GAME::BuildOutlines(mask, Min, 0.5f, 0xFFFFFFFFu, true, threads);
    benchmark::DoNotOptimize(outlines.points.data());
  }
}

struct SIZE {
  int width, height, Min;
};

int Pieces(const SIZE& s) {
  const GAME::CUT_GRID grid = GAME::ComputeGrid(s.width, s.height, s.Min);
  return grid.columns * grid.rows;
}

void Fit(benchmark::State& state, int width, int height) {
  std::vector<uint32_t> cells = Picture(width, height);
  const PIXEL_GRID picture{cells.data(), width, height};
  const VECTOR2I fitted = GAME::FittedPictureSize(width, height);
  for (auto _ : state) benchmark::DoNotOptimize(GAME::ScalePixelsDown(picture, fitted.x, fitted.y));
}

std::string Name(const char* kind, const SIZE& s, int value) {
  return std::string(kind) + "/" + std::to_string(s.width) + "x" + std::to_string(s.height) + "/" +
         std::to_string(value);
}

const bool kRegistered = [] {
  const SIZE sizes[] = {{1024, 576, 24}, {1920, 1080, 24}, {1024, 768, 3}, {2400, 1600, 3}};
  for (const SIZE s : sizes) {
    benchmark::RegisterBenchmark(Name("Cut", s, Pieces(s)).c_str(), Cut, s.width, s.height, s.Min, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((Name("Cut", s, Pieces(s)) + "/one_core").c_str(), Cut, s.width, s.height, s.Min, 1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(Name("CutPixels", s, Pieces(s)).c_str(), Pixels, s.width, s.height, s.Min, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  for (const SIZE s : {SIZE{1024, 576, 0}, SIZE{2400, 1600, 0}}) {
    benchmark::RegisterBenchmark(Name("FitPicture", s, GAME::FittedPictureSize(s.width, s.height).x).c_str(), Fit,
                                 s.width, s.height)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  const SIZE preview{1024, 576, 20};
  benchmark::RegisterBenchmark(Name("BuildOutlines", preview, preview.Min).c_str(), Outlines, preview.width,
                               preview.height, preview.Min, 0)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark((Name("BuildOutlines", preview, preview.Min) + "/one_core").c_str(), Outlines,
                               preview.width, preview.height, preview.Min, 1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
