// Resuming a saved puzzle of about 1000 pieces (42 x 24 on a 1024 x 576 picture, rotation on) with one
// group of 500 pieces, 20 pieces in the pocket and the rest loose, on a headless board: the whole
// LoadGame (reading and checking the file, loading and cutting the picture, putting every piece back,
// regrouping, recounting), and the picture's load and cut alone on a fresh board. The load besides the
// cut should take at most 200 ms. Every restored piece logs its turns: run with stdout sent to
// /dev/null.
#include <benchmark/benchmark.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "ST/shell/FRAME_TIMER.h"
#include "ST/shell/ST_GAME.h"

namespace {

constexpr int kWidth = 1024, kHeight = 576, kMin = 24, kVideo = 3;
constexpr const char* kPicture = "saved_bench_picture.png";
constexpr const char* kSave = "1.pzl";

void WritePicture() {
  std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      unsigned char* p = &rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
      p[0] = static_cast<unsigned char>(x * 255 / kWidth);
      p[1] = static_cast<unsigned char>(y * 255 / kHeight);
      p[2] = static_cast<unsigned char>(((x / 16) ^ (y / 16)) & 1 ? 200 : 60);
    }
  }
  stbi_write_png(kPicture, kWidth, kHeight, 3, rgb.data(), kWidth * 3);
}

std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> CutBoard(bool rotation) {
  auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
  board->Init(kPicture, kMin, 0, nullptr, rotation, 0.5f, 0);
  board->state = GAME::PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
  (void)board->Update(0, 0.0f);
  return board;
}

// The save, written once into a folder of its own (saved paths are relative to the game's folder).
bool MakeSave() {
  static const bool made = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/saved_bench_XXXXXX";
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) return false;
    VAK::ST_GAME::Get()->SystemReset(1920, 1080, false);
    GAME_CONFIG::max_save = 150;
    WritePicture();
    auto board = CutBoard(true);
    VAK::ST_GAME::Get()->GetTimer()->SetStep(0.1f);
    for (int i = 0; i < 30; ++i) (void)board->Update(0, 0.0f);  // the fly-in
    GAME::BOARD_LOGIC& L = board->Logic();
    const int columns = L.Columns();
    if (L.Pieces().size() < 900) return false;
    // The first 500 pieces, upright, each joined to its left (or upper) neighbour.
    for (int id = 0; id < 500; ++id) {
      GAME::PUZZLE_PIECE& p = L.MutablePieces()[size_t(id)];
      p.turns = 0;
      p.angle = 0.0f;
      if (id == 0) continue;
      const int n = id % columns == 0 ? id - columns : id - 1;
      const GAME::PUZZLE_PIECE& q = L.Pieces()[size_t(n)];
      const float x = q.position.x + (id % columns == 0 ? 0.0f : float(q.cellSize.x));
      const float y = q.position.y + (id % columns == 0 ? float(q.cellSize.y) : 0.0f);
      L.MoveHeld(id, x - p.position.x, y - p.position.y);
      while (L.TryConnect(id)) {
      }
    }
    for (size_t id = 600; id < 620; ++id) L.MutablePieces()[id].inPocket = 1;
    return board->SaveGame("", kVideo);
  }();
  return made;
}

void BM_SavedPuzzle_Load1000Pieces(benchmark::State& state) {
  if (!MakeSave()) {
    state.SkipWithError("the save could not be made");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
    state.ResumeTiming();
    if (!board->LoadGame(kSave, nullptr, kVideo)) state.SkipWithError("the save was refused");
    benchmark::DoNotOptimize(board->Logic().Pieces().data());
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SavedPuzzle_Load1000Pieces)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The part of the load that a new game of the same picture costs as well.
void BM_SavedPuzzle_PictureCut1000Pieces(benchmark::State& state) {
  if (!MakeSave()) {
    state.SkipWithError("the save could not be made");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
    state.ResumeTiming();
    board->Init(kPicture, kMin, 0, nullptr, false, 0.5f, 0);
    board->Cut();
    benchmark::DoNotOptimize(board->Logic().Pieces().data());
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SavedPuzzle_PictureCut1000Pieces)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
