// The plain button: the strict, centred, scaled hit rectangle and presses reported once.
#include "ST/ui/JBUTTON.h"

#include <gtest/gtest.h>

#include "ST/render/JSPRITE_fixtures.h"

namespace {

using spritetest::Frame;
using spritetest::Input;
using spritetest::WritePng;

TEST(JButton, HitRectangleIsCentredStrictAndScaled) {
  struct Case {
    float scale;
    int x, y;
    bool hit;
  };
  // 101 x 40 at (200, 100): left edge 200 - 50 = 150, right 150 + 101 = 251, top 80, bottom 120.
  const Case cases[] = {
      {1, 151, 81, true},  {1, 150, 81, false}, {1, 151, 80, false}, {1, 250, 119, true},
      {1, 251, 100, false}, {1, 200, 120, false}, {2, 101, 61, true}, {2, 100, 61, false},
      {2, 301, 139, true}, {2, 302, 100, false}, {0.5f, 176, 91, true}, {0.5f, 175, 91, false},
  };
  JBUTTON b(WritePng("b.png", 101, 40));
  b.SetPosition(200, 100);
  b.SetAnchor(JSPRITE::ANCHOR_TOP_LEFT);  // the pivot does not move the hit rectangle
  for (const Case& c : cases) {
    b.SetScale(c.scale, c.scale);
    EXPECT_EQ(Frame(b, c.x, c.y, 'd'), c.hit ? 1 : 0) << c.scale << " at " << c.x << ", " << c.y;
    EXPECT_EQ(b.IsMouseOver(), c.hit);
    Frame(b, c.x, c.y, 'u');
  }
}

TEST(JButton, PressesAreReportedInTheirFirstUpdateOnly) {
  JBUTTON b(WritePng("b.png", 20, 20));
  b.SetPosition(50, 50);
  EXPECT_EQ(Frame(b, 50, 50, 'd'), 1);
  EXPECT_EQ(Frame(b, 50, 50), 0) << "held";
  EXPECT_EQ(Frame(b, 50, 50, 'u'), 0);
  EXPECT_EQ(Frame(b, 50, 50, '-', 'd'), 2);
  EXPECT_EQ(Frame(b, 50, 50, '-', 'u'), 0);
  EXPECT_EQ(Frame(b, 50, 50, 'd', 'd'), 1) << "left before right";
  EXPECT_EQ(Frame(b, 50, 50, 'u', 'u'), 0);
  // A press outside that is dragged in is not a press in this update.
  EXPECT_EQ(Frame(b, 0, 0, 'd'), 0);
  EXPECT_EQ(Frame(b, 50, 50), 0);
  EXPECT_EQ(Frame(b, 50, 50, 'u'), 0);
}

TEST(JButton, SetSizeSetsHitAndDrawnSize) {
  VAKTEX t = spritetest::Renderer().TextureCreate(10, 10);
  JBUTTON b(t);
  EXPECT_EQ(b.GetHitWidth(), 10);
  b.SetSize(75, 75);
  EXPECT_EQ(b.GetHitWidth(), 75);
  EXPECT_EQ(b.GetHitHeight(), 75);
  EXPECT_EQ(b.GetQuadWidth(), 75);
  b.SetPosition(100, 100);
  EXPECT_EQ(Frame(b, 63, 64, 'd'), 0) << "the left edge is outside";
  Frame(b, 63, 64, 'u');
  EXPECT_EQ(Frame(b, 64, 64, 'd'), 1);
  EXPECT_FLOAT_EQ(b.GetHitDistance(100, 175), 1.0f);
  Input().SetLeftButton(false);
}

}  // namespace
