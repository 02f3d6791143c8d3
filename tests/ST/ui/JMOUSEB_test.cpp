// The cursor: it follows the mouse, and its drawing paints the letterbox bars in back-buffer pixels
// (across the whole back buffer) before drawing itself through the restored letterbox fit.
#include "ST/ui/JMOUSEB.h"

#include <gtest/gtest.h>

#include "ST/render/JSPRITE_fixtures.h"

namespace {

using spritetest::Drawn;
using spritetest::Input;
using spritetest::Renderer;
using spritetest::WritePng;

TEST(JMouseB, FollowsTheMouse) {
  JMOUSEB cursor(WritePng("cursor.png", 16, 16));
  Input().OnMouseMove(300, -20);
  // Update returns 0 and copies the mouse position as it is, even y = -20 above the screen.
  EXPECT_EQ(cursor.Update(0, 0.0f), 0);
  EXPECT_EQ(cursor.position, VECTOR2F(300, -20));
}

TEST(JMouseB, PaintsTheLetterboxBarsAcrossTheBackBuffer) {
  struct Bar {
    float x0, y0, x1, y1;
  };
  struct Case {
    const char* what;
    int backW, backH, logicalW, logicalH;
    std::vector<Bar> bars;
  };
  // The side bars are as high as the desktop (1920 x 1200 here).
  const Case cases[] = {
      {"pillars", 1920, 1080, 1024, 768, {{0, 0, 240, 1200}, {1680, 0, 1920, 1200}}},
      {"bars above and below span the back buffer, not the logical width",
       1280,
       1024,
       1024,
       768,
       {{0, 0, 1280, 32}, {0, 992, 1280, 1024}}},
      {"no letterbox, no bars", 1024, 768, 1024, 768, {}},
  };
  VAK::ST_GAME::Get()->SetDesktopSize({1920, 1200});
  JMOUSEB cursor(WritePng("cursor.png", 16, 16));
  cursor.SetAnchor(JSPRITE::ANCHOR_TOP_LEFT);
  cursor.SetPosition(10, 20);
  for (const Case& c : cases) {
    Grafix& g = Renderer();
    g.ChangeVideoMode(c.backW, c.backH, true);
    g.SetLogicalSize(c.logicalW, c.logicalH);
    const WORLD_TRANSFORM fit = g.GetWorld();
    g.ClearDrawList();
    EXPECT_EQ(cursor.Draw(0), 1);

    const DRAW_LIST& list = g.GetDrawList();
    // One item per bar, then the cursor last.
    ASSERT_EQ(list.items.size(), c.bars.size() + 1) << c.what;
    for (size_t i = 0; i < c.bars.size(); ++i) {
      const DRAW_ITEM& item = list.items[i];
      EXPECT_EQ(list.TransformOf(item), WORLD_TRANSFORM{}) << c.what << ": bars are in back-buffer pixels";
      EXPECT_EQ(item.v[SPRITE_QUAD::TOP_LEFT].x, c.bars[i].x0) << c.what << " bar " << i;
      EXPECT_EQ(item.v[SPRITE_QUAD::TOP_LEFT].y, c.bars[i].y0) << c.what << " bar " << i;
      EXPECT_EQ(item.v[SPRITE_QUAD::BOTTOM_RIGHT].x, c.bars[i].x1) << c.what << " bar " << i;
      EXPECT_EQ(item.v[SPRITE_QUAD::BOTTOM_RIGHT].y, c.bars[i].y1) << c.what << " bar " << i;
    }
    const DRAW_ITEM& drawn = list.items.back();
    EXPECT_EQ(drawn.texture, cursor.GetTexture());
    EXPECT_EQ(list.TransformOf(drawn), fit) << c.what << ": the cursor is drawn through the fit";
    EXPECT_EQ(drawn.v[SPRITE_QUAD::TOP_LEFT].x, 10.0f);
    EXPECT_EQ(drawn.v[SPRITE_QUAD::TOP_LEFT].y, 20.0f);
    EXPECT_EQ(g.GetWorld(), fit) << c.what;
  }
}

TEST(JMouseB, BarTextureIsOpaqueBlack) {
  JMOUSEB cursor(WritePng("cursor.png", 16, 16));
  Grafix& g = Renderer();
  g.ChangeVideoMode(1920, 1080, true);
  g.SetLogicalSize(1024, 768);
  g.ClearDrawList();
  cursor.Draw(0);
  // The pillars setup gives two bars plus the cursor, so item 0 is a bar.
  ASSERT_GE(Drawn().size(), 2u);
  VAKTEX bar = Drawn()[0].texture;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(g.GetTextureSize(bar), VECTOR2I(2, 2));
  const uint32_t* pixels = g.LockTexture(bar);
  ASSERT_NE(pixels, nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pixels[i], 0xFF000000u);
  g.UnlockTexture(bar);
  // The bar is drawn with white, so its colour is the texture's opaque black.
  EXPECT_EQ(Drawn()[0].Color(), 0xFFFFFFFFu);
}

}  // namespace
