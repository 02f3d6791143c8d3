// The board's logic at 1000 pieces (40 x 25 cells of 20 pixels): an idle frame with the mouse over
// an empty spot (every piece is hit-tested), the drop of a 500-piece group onto its neighbours, and
// a rubber band drawn over the whole board. Targets: 0.3 ms idle, 2 ms for the drop and the band.
// The drop logs a line per member it offers; run with stdout sent to /dev/null.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GAME/board/BOARD_LOGIC.h"
#include "ST/shell/RANDOM_GEN.h"

namespace {

using namespace GAME;

constexpr int kColumns = 40, kRows = 25, kCell = 20;

class NO_UI : public BOARD_UI {
 public:
  int PreviewFrameUpdate() override { return 0; }
  void PreviewFrameZoom(int) override {}
  void PreviewFrameMoveBy(int, int) override {}
  int PocketButtonUpdate() override { return 0; }
  void PocketButtonSetEnabled(bool) override {}
};

std::vector<VECTOR2F> Outline() {
  const float h = kCell / 2.0f;
  std::vector<VECTOR2F> points;
  for (int i = 0; i < 6; ++i) points.emplace_back(-h + kCell * i / 6.0f, -h);
  for (int i = 0; i < 6; ++i) points.emplace_back(h, -h + kCell * i / 6.0f);
  for (int i = 0; i < 6; ++i) points.emplace_back(h - kCell * i / 6.0f, h);
  for (int i = 0; i < 6; ++i) points.emplace_back(-h, h - kCell * i / 6.0f);
  return points;
}

struct BENCH_BOARD {
  RANDOM_GEN rng;
  std::unique_ptr<BOARD_LOGIC> board;

  // scattered: pieces at random points of the play area; else every piece on its place in the picture.
  explicit BENCH_BOARD(bool scattered) {
    BOARD_METRICS metrics;
    metrics.pictureW = kColumns * kCell;
    metrics.pictureH = kRows * kCell;
    metrics.pocketCornerW = metrics.pocketCornerH = 50;
    metrics.pocketButtonX = metrics.pocketButtonY = 30;
    metrics.pocketButtonCellW = metrics.pocketButtonCellH = 60;
    board = std::make_unique<BOARD_LOGIC>(metrics, rng);
    std::vector<PUZZLE_PIECE> pieces(kColumns * kRows);
    RANDOM_GEN scatter;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        PUZZLE_PIECE& p = pieces[r * kColumns + c];
        p.SetOutline(Outline());
        int x = 112 + c * kCell + kCell / 2;
        int y = 134 + r * kCell + kCell / 2;
        if (scattered) {
          x = scatter.Int(70, 950);
          y = scatter.Int(70, 700);
        }
        const bool border = r == 0 || c == 0 || r == kRows - 1 || c == kColumns - 1;
        p.Init(c, r, x, y, kCell, kCell, x, y, 0, border, 0.5f);
      }
    }
    board->LoadPieces(kColumns, kRows, std::move(pieces), {}, 0.01f, kRows, true);
  }
};

void IdleHoverFrame(benchmark::State& state) {
  BENCH_BOARD b(true);
  NO_UI ui;
  BOARD_INPUT input;
  input.mouseX = 1010;  // outside the play area: no piece is hit, every piece is tested
  input.mouseY = 740;
  for (auto _ : state) {
    b.board->Advance(0.016f);
    benchmark::DoNotOptimize(b.board->HandlePlay(input, ui, 0.016f));
  }
}

// The left half of the picture as one group, the right half as single pieces on their places. The
// group lies column by column in the z-order, so the members beside the singles are offered last.
void DropGroupOnNeighbours(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BENCH_BOARD b(false);
    std::vector<PUZZLE_PIECE>& pieces = b.board->MutablePieces();
    for (PUZZLE_PIECE& p : pieces) p.group = p.column < kColumns / 2 ? 1 : 0;
    b.board->MutableCounters().cstr = 1;
    for (int c = kColumns / 2 - 1; c >= 0; --c) {
      for (int r = kRows - 1; r >= 0; --r) b.board->RaisePiece(r * kColumns + c);
    }
    state.ResumeTiming();
    b.board->ConnectGroup(0);
    state.counters["joins"] = static_cast<double>(b.board->Counters().regCg);
  }
}

void BandOverEverything(benchmark::State& state) {
  BENCH_BOARD b(true);
  // Pairs of neighbours grouped, so the band selects runs as well as single pieces.
  std::vector<PUZZLE_PIECE>& pieces = b.board->MutablePieces();
  for (size_t i = 0; i + 1 < pieces.size(); i += 4) pieces[i].group = pieces[i + 1].group = static_cast<int>(i) + 1;
  for (size_t i = 0; i < pieces.size(); i += 4) b.board->RaiseGroup(pieces[i].group, false);
  b.board->StartBand(1, 1);
  NO_UI ui;
  BOARD_INPUT drag;
  drag.mouseX = 1020;
  drag.mouseY = 760;
  drag.left = 2;
  (void)b.board->HandlePlay(drag, ui, 0.016f);
  for (auto _ : state) {
    b.board->UpdateBandSelection();
    b.board->FinishBand();
    benchmark::DoNotOptimize(b.board->Pieces().data());
  }
}

}  // namespace

BENCHMARK(IdleHoverFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DropGroupOnNeighbours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BandOverEverything)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
