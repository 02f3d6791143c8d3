// A small scene under a real GL context (offscreen driver), read back pixel by pixel: a coloured,
// scaled and turned sprite, Latin and Cyrillic text centred by the font, and the cursor whose bars
// black out what the overlay drew beside the letterboxed screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ST/render/GL_SCENE_fixture.h"
#include "ST/render/JSPRITE_fixtures.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JMOUSEB.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/platform/MAIN_WINDOW.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// Logical 40 x 40 in a 96 x 80 back buffer: scale 2, scaled 80 x 80, bars of 8 pixels left and right.
constexpr int W = 96;
constexpr int H = 80;
constexpr uint32_t kClear = 0xFF202020;

bool Near(uint32_t a, uint32_t b, int tolerance = 3) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

VAKTEX Solid(Grafix& g, int w, int h, uint32_t argb) {
  VAKTEX t = g.TextureCreate(w, h);
  FillTexture(g, argb, t);
  return t;
}

TEST(SpriteScene, SpritesTextAndCursorReachTheScreen) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->SetDesktopSize({W, H});
  MAIN_WINDOW& window = *shell->GetWindow();
  Grafix& g = *shell->GetGrafix();
  ASSERT_TRUE(testutil::OpenCapturedWindow(window, g, "sprite scene", W, H));
  g.SetLogicalSize(40, 40);
  g.SetClearColor(kClear);

  JSPRITE diamond(Solid(g, 4, 4, 0xFFFFFFFF));
  diamond.SetColor(0xFFFF0000);
  diamond.SetPosition(10, 10);
  diamond.SetScale(2, 2);
  diamond.angle = kPi / 4;

  BITMAP_FONT font;
  ASSERT_TRUE(font.Load(spritetest::FixtureFont()));  // an all-white sheet
  font.SetColor(0xFF00FF00);

  JMOUSEB cursor(spritetest::WritePng("cursor.png", 2, 2, 0xFF0000FF));
  cursor.SetAnchor(JSPRITE::ANCHOR_TOP_LEFT);
  spritetest::Input().OnMouseMove(30, 30);
  cursor.Update(0, 0.0f);
  JSPRITE white(Solid(g, 2, 2, 0xFFFFFFFF));
  white.SetAnchor(JSPRITE::ANCHOR_TOP_LEFT);

  int rc = 2;
  for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();
  ASSERT_EQ(rc, 0);
  diamond.Draw(0);
  font.SetAlignment(0);
  font.Print(20, 20, "A%s", "\xD0\x96");  // A at logical x 0..10, Zhe at 18..32, both y 8..28
  ASSERT_EQ(g.EndFramePass(), 0);
  ASSERT_EQ(g.PresentPass(), 0);
  // Something the overlay draws beside the logical screen, which the bars must cover.
  g.SetCamera();
  white.SetSize(8, H);
  white.DrawAt(0, 0);
  white.DrawAt(W - 8, 0);
  cursor.Draw(0);
  ASSERT_EQ(g.Present(), 0);

  int w = 0;
  int h = 0;
  const std::vector<uint32_t> px = g.GetBackend()->Captured(w, h);
  ASSERT_EQ(w, W);
  ASSERT_EQ(h, H);
  auto at = [&](int x, int y) { return px.at(size_t(y) * W + size_t(x)); };
  struct Probe {
    const char* what;
    int x, y;  // back-buffer pixel; logical = ((x - 8) / 2, y / 2)
    uint32_t color;
  };
  const Probe probes[] = {
      {"sprite centre", 28, 20, 0xFFFF0000},
      {"a corner of the turned sprite beyond its unturned square", 28, 10, 0xFFFF0000},
      {"a corner of the unturned square, cut off by the turn", 21, 13, kClear},
      {"inside A", 18, 30, 0xFF00FF00},
      {"between A and Zhe (the spacing)", 36, 30, kClear},
      {"inside Zhe", 58, 30, 0xFF00FF00},
      {"the cursor", 69, 61, 0xFF0000FF},
      {"left bar over the overlay", 3, 40, 0xFF000000},
      {"right bar over the overlay", 92, 40, 0xFF000000},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(at(p.x, p.y), p.color)) << p.what << std::hex << ": got " << at(p.x, p.y);
  }
}

}  // namespace
