// The menu's screens from the built game data at 1920 x 1080 (offscreen driver unless another is set):
// whole frames through the GL back end of the menu (background, book, a category's gallery, titles),
// the book alone, a picture gallery, the save gallery and the play panel, and opening a category of
// 17 pictures (thumbnails decoded from the pack, laid out, drawn and uploaded once). Targets: under
// 1 ms of CPU per frame, under 50 ms to open a category.
// The screens log lines on every frame, as the game does; pipe stdout through grep to read the table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/SavePanel.h"
#include "ST/platform/GL_BACKEND.h"
#include "tests/GAME/screens/SCREENS_data.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Scene {
  bool ok = false;
  std::vector<std::unique_ptr<GAME::PUZZLE_PACK>> packs;
  std::unique_ptr<GAME::PUZZLE_BOOK> book;
  std::unique_ptr<GAME::SavePanel> saves;
  std::unique_ptr<JSPRITE> background;
  GAME::CATALOGUE_PACK seventeen;

  Scene() {
    if (!screendata::HaveGameData()) return;
    if (!screendata::OpenScreen(kWidth, kHeight, "screens benchmark")) return;
    char work[] = "/tmp/screens_bench_XXXXXX";
    if (!mkdtemp(work)) return;
    screendata::Load(work);

    packs = GAME::LoadCatalogue();
    if (packs.empty()) return;
    book = std::make_unique<GAME::PUZZLE_BOOK>(PUZZLE_PACK_COUNT, [](int) {});
    book->Select(1);
    book->SetSaves(true);
    MakeSaves(std::string(work) + "/player/");
    {
      CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
      background = std::make_unique<JSPRITE>(GAME_RESOURCES::linoleum);
    }
    background->SetSize(kWidth, kHeight);
    background->SetAnchor(JSPRITE::ANCHOR_CENTER);
    background->FitUVToSize();
    background->SetPosition(kWidth / 2, kHeight / 2);
    ok = true;
  }

  // Ten saves of the catalogue's pictures, and the 17 pictures of a category to open.
  void MakeSaves(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::vector<const GAME::FRAME*> all;
    for (const auto& p : packs) {
      for (int i = 0; i < p->GetCount(); ++i) all.push_back(p->GetFrame(i));
    }
    for (size_t n = 0; n < 17; ++n) {
      const GAME::FRAME& f = *all[n % all.size()];
      seventeen.push_back({f.smallImagePath, 48, n % 2 == 0, f.fullImagePath});
      if (n >= 10) continue;
      std::FILE* out = std::fopen((folder + "s" + std::to_string(n) + ".pzl").c_str(), "w");
      std::fprintf(out, "<Save ImgSmAdr=\"%s\" ImgAdr=\"%s\" Min=\"5\" rt=\"1\" regCg=\"%zu\"><Piece posx=\"0\" posy=\"0\"/></Save>",
                   f.smallImagePath.c_str(), f.fullImagePath.c_str(), n * 3);
      std::fclose(out);
    }
    saves = std::make_unique<GAME::SavePanel>();
    (void)saves->Fill(folder);
    saves->Layout(kWidth, kHeight);
  }

  static Grafix& G() { return *VAK::ST_GAME::Get()->GetGrafix(); }

  // A whole frame with the drawing in the overlay, as the menu draws.
  static void Frame(const std::function<void()>& draw) {
    while (G().BeginFrame() == 2) {
    }
    (void)G().EndFramePass();
    (void)G().PresentPass();
    draw();
    (void)G().Present();
  }

  void Menu() {
    background->Draw(0);
    book->Draw();
    packs[0]->Draw();
    book->DrawTitles();
  }
};

Scene& TheScene() {
  static Scene* scene = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return new Scene();
  }();
  return *scene;
}

// One whole frame per iteration. The CPU column is this thread's time: the screen code, the renderer
// and the GL driver's calls; the real time adds the (software) GPU's rasterisation on other threads.
void FullFrames(benchmark::State& state, const std::function<void(Scene&)>& draw) {
  Scene& s = TheScene();
  if (!s.ok) return state.SkipWithError("no GL context or no game data");
  Scene::Frame([&] { draw(s); });  // uploads the textures once
  s.G().GetBackend()->Finish();
  for (auto _ : state) {
    Scene::Frame([&] { draw(s); });
    s.G().GetBackend()->Finish();
  }
  state.counters["draw_calls"] = s.G().GetStats().drawCalls;
  state.counters["quads"] = s.G().GetStats().quads;
}

void BM_MenuFrame(benchmark::State& state) { FullFrames(state, [](Scene& s) { s.Menu(); }); }
void BM_BookFrame(benchmark::State& state) {
  FullFrames(state, [](Scene& s) {
    s.book->Draw();
    s.book->DrawTitles();
  });
}
void BM_GalleryFrame(benchmark::State& state) { FullFrames(state, [](Scene& s) { s.packs[0]->Draw(); }); }
void BM_SaveGalleryFrame(benchmark::State& state) { FullFrames(state, [](Scene& s) { s.saves->Draw(); }); }
void BM_PlayPanelFrame(benchmark::State& state) {
  GAME::PLAY_PANEL panel(GAME_RESOURCES::play_panel::panel);
  panel.SetPosition(kWidth / 2, int(kHeight * 0.97f));
  VAK::ST_GAME::Get()->GetInput()->OnMouseMove(kWidth / 2 + 20, int(kHeight * 0.97f));
  FullFrames(state, [&](Scene&) {
    benchmark::DoNotOptimize(panel.Update(0, 0.0f));
    panel.Draw(0);
    panel.DrawHints();
  });
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGalleryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayPanelFrame)->Unit(benchmark::kMillisecond);

void BM_OpenCategory17(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ok) return state.SkipWithError("no GL context or no game data");
  for (auto _ : state) {
    GAME::PUZZLE_PACK pack(s.seventeen);
    pack.Reset(kWidth / 2, kHeight / 2);
    Scene::Frame([&] { pack.Draw(); });
    s.G().GetBackend()->Finish();
  }
}
BENCHMARK(BM_OpenCategory17)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
