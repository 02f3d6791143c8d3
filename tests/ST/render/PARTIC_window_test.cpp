// The four particle presets under a real GL context (offscreen driver), read back from the screen:
// each emitter bursts in its own quarter, runs for half a second and draws; its quarter lights up
// around the burst point while the screen's corners stay clear.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ST/render/GL_SCENE_fixture.h"
#include "ST/render/JSPRITE_fixtures.h"
#include "ST/render/PARTIC.h"
#include "ST/shell/ST_GAME.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/platform/MAIN_WINDOW.h"

namespace {

constexpr int W = 200;
constexpr int H = 200;
constexpr uint32_t kClear = 0xFF000000;

TEST(ParticleScene, EveryPresetLightsItsQuarter) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->SetDesktopSize({W, H});
  MAIN_WINDOW& window = *shell->GetWindow();
  Grafix& g = *shell->GetGrafix();
  ASSERT_TRUE(testutil::OpenCapturedWindow(window, g, "particle scene", W, H));
  g.SetLogicalSize(W, H);
  g.SetClearColor(kClear);
  shell->GetRandom()->Seed(7.0f);

  const std::string image = spritetest::WritePng("spark.png", 16, 16);
  const int centres[4][2] = {{50, 50}, {150, 50}, {50, 150}, {150, 150}};
  std::vector<std::unique_ptr<VAK::PARTIC>> emitters;
  for (int preset = 0; preset < 4; ++preset) {
    auto e = std::make_unique<VAK::PARTIC>(image, 0, 0);
    e->SetPreset(preset);
    e->BurstAt(200, centres[preset][0], centres[preset][1]);
    emitters.push_back(std::move(e));
  }
  shell->GetTimer()->SetStep(1.0f / 90.0f);
  for (int i = 0; i < 45; ++i) {
    for (auto& e : emitters) (void)e->Update(0, 0.0f);
  }

  int rc = 2;
  for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();
  ASSERT_EQ(rc, 0);
  for (auto& e : emitters) (void)e->Draw(0);
  ASSERT_EQ(g.EndFramePass(), 0);
  ASSERT_EQ(g.PresentPass(), 0);
  ASSERT_EQ(g.Present(), 0);

  int w = 0;
  int h = 0;
  const std::vector<uint32_t> px = g.GetBackend()->Captured(w, h);
  ASSERT_EQ(w, W);
  ASSERT_EQ(h, H);
  auto lit = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += (px.at(size_t(y) * W + size_t(x)) & 0x00FFFFFF) != 0 ? 1 : 0;
    }
    return n;
  };
  for (int preset = 0; preset < 4; ++preset) {
    const int cx = centres[preset][0];
    const int cy = centres[preset][1];
    // Preset 3 has no spread: its 200 particles fall as one point of about 4 x 4 pixels.
    EXPECT_GT(lit(cx - 20, cy - 20, cx + 20, cy + 20), 4) << "preset " << preset;
  }
  EXPECT_EQ(lit(0, 0, 10, 10), 0);
  EXPECT_EQ(lit(W - 10, H - 10, W, H), 0);
}

}  // namespace
