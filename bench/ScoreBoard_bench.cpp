// The score board and the progress history at 1,000, 10,000 and 100,000 finished pictures, on the built
// game data at 1024 x 768 (offscreen driver unless another is set): opening the board (the file read,
// the rows kept, the thumbnails of the rows in view decoded from the pre pack, one frame drawn and
// uploaded), one step of its scroll bar, and appending a finished picture to the history (the whole
// file read and written back, as at the end of every picture). Targets: opening under 100 ms and
// within a few MB at 100,000 rows, whatever the length.
//
// Counters: kept_MB is the heap the open board holds, peak_MB how far the resident size rose while it
// opened (the file and its parsed document, released once it is open).
// The game logs lines on every frame; pipe stdout through grep to read the table.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GAME/screens/PROGRESS_HISTORY.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/SCORE_BOARD.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/ui/JVSLIDER_E.h"
#include "bench/PROC_STATUS.h"
#include "tests/GAME/screens/SCREENS_data.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

struct Scene {
  bool ok = false;
  std::string folder;
  std::vector<std::string> faces;  // every picture of the catalogue

  Scene() {
    if (!screendata::HaveGameData()) return;
    if (!screendata::OpenScreen(kWidth, kHeight, "score board benchmark")) return;
    char work[] = "/tmp/score_bench_XXXXXX";
    if (!mkdtemp(work)) return;
    screendata::Load(work);
    folder = std::string(work) + "/";
    for (const auto& pack : GAME::LoadCatalogue()) {
      for (int i = 0; i < pack->GetCount(); ++i) faces.push_back(pack->GetFrame(i)->smallImagePath);
    }
    ok = !faces.empty();
  }

  // A history of `rows` finished pictures, the catalogue's pictures in turn.
  std::string History(int64_t rows) const {
    const std::string path = folder + "Progress" + std::to_string(rows) + ".xml";
    std::ofstream out(path, std::ios::trunc);
    out << "<?xml version=\"1.0\"?>\n<root>\n";
    for (int64_t i = 0; i < rows; ++i) {
      out << "\t<element face=\"" << faces[static_cast<size_t>(i) % faces.size()] << "\" score=\"" << 1000 + i % 5000
          << "\" count=\"" << 48 + i % 300 << "\" rotata=\"" << (i % 2 ? "true" : "false") << "\" time=\""
          << 600 + i % 4000 << ".5\" />\n";
    }
    out << "</root>\n";
    return path;
  }

  static Grafix& G() { return *VAK::ST_GAME::Get()->GetGrafix(); }

  static void Frame(GAME::SCORE_BOARD& board) {
    while (G().BeginFrame() == 2) {
    }
    (void)G().EndFramePass();
    (void)G().PresentPass();
    board.Draw(0);
    (void)G().Present();
    G().GetBackend()->Finish();
  }
};

Scene& TheScene() {
  static Scene* scene = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return new Scene();
  }();
  return *scene;
}

std::unique_ptr<GAME::SCORE_BOARD> Open(const std::string& path) {
  std::unique_ptr<GAME::SCORE_BOARD> board;
  {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    board = std::make_unique<GAME::SCORE_BOARD>(font);
  }
  GAME::FillScoreBoard(*board, GAME::PROGRESS_HISTORY(path));
  Scene::Frame(*board);
  return board;
}

double HeapMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void BM_OpenScoreBoard(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ok) return state.SkipWithError("no GL context or no game data");
  const std::string path = s.History(state.range(0));
  {
    // Memory, once, outside the timing: the peak resident size is reset first (clear_refs 5).
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double rss = benchstatus::StatusMiB("VmRSS");
    const double heap = HeapMB();
    auto board = Open(path);
    state.counters["kept_MB"] = HeapMB() - heap;
    state.counters["peak_MB"] = benchstatus::StatusMiB("VmHWM") - rss;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Open(path));
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenScoreBoard)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One click on the bar's down button and the frame after it: a new row comes into view.
void BM_ScrollScoreBoard(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ok) return state.SkipWithError("no GL context or no game data");
  auto board = Open(s.History(state.range(0)));
  INPUT_STATE& input = *VAK::ST_GAME::Get()->GetInput();
  const VECTOR2F down = board->GetScrollBar()->GetDownButton().position;
  input.OnMouseMove(static_cast<int>(down.x), static_cast<int>(down.y));
  for (auto _ : state) {
    input.SetLeftButton(true);
    (void)board->Update(0, 0.0f);
    input.Update();
    input.SetLeftButton(false);
    (void)board->Update(0, 0.0f);
    input.Update();
    Scene::Frame(*board);
  }
  state.counters["first_row"] = board->GetFirst();
}
BENCHMARK(BM_ScrollScoreBoard)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The end of a picture's history write: read, check, bound and rewrite the whole file.
void BM_AppendToHistory(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ok) return state.SkipWithError("no GL context or no game data");
  GAME::PROGRESS_ENTRY entry;
  entry.face = s.faces[0];
  entry.score = 1234;
  entry.count = 48;
  entry.time = 600.5f;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string fresh = s.History(state.range(0));
    state.ResumeTiming();
    if (!GAME::PROGRESS_HISTORY(fresh).Append(entry)) return state.SkipWithError("not written");
  }
  state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AppendToHistory)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
