// The check box: toggling on the press strictly inside its circle, and drawing its halves.
#include "ST/ui/JBUTTONCHK.h"

#include <gtest/gtest.h>

#include "ST/render/JSPRITE_fixtures.h"

namespace {

using spritetest::Drawn;
using spritetest::Frame;
using spritetest::Renderer;
using spritetest::WritePng;

TEST(JButtonChk, TogglesOnThePressInsideItsCircle) {
  JBUTTONCHK c(WritePng("chk.png", 80, 40));
  EXPECT_EQ(c.GetRadius(), 20);
  EXPECT_EQ(c.scale, VECTOR2F(0.5f, 1.0f));
  EXPECT_FALSE(c.IsChecked());
  c.SetPosition(100, 100);
  struct Step {
    int x, y;
    char left;
    int result;
    bool checked;
  };
  const Step steps[] = {
      {100, 100, '-', 0, false},  // hovering does nothing
      {100, 100, 'd', 1, true},   // the press toggles
      {100, 100, '-', 0, true},   // holding does not toggle again
      {100, 100, 'u', 0, true},   // nor does the release
      {120, 100, 'd', 0, true},   // exactly on the circle: outside
      {120, 100, 'u', 0, true},   //
      {112, 116, 'd', 0, true},   // distance 20 on a diagonal
      {112, 116, 'u', 0, true},   //
      {0, 0, 'd', 0, true},       // a press outside, dragged in
      {100, 100, '-', 0, true},   //
      {100, 100, 'u', 0, true},   //
      {119, 100, 'd', 1, false},  // just inside
      {119, 100, 'u', 0, false},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(Frame(c, steps[i].x, steps[i].y, steps[i].left), steps[i].result) << "step " << i;
    EXPECT_EQ(c.IsChecked(), steps[i].checked) << "step " << i;
  }
}

TEST(JButtonChk, DrawsTheCheckedHalfOverTheUncheckedOne) {
  struct Case {
    bool checked;
    bool always;
    std::vector<float> halves;  // u0 of each drawn quad, in order
  };
  const Case cases[] = {
      {false, true, {0.0f}},
      {false, false, {0.0f}},
      {true, true, {0.0f, 0.5f}},
      {true, false, {0.5f}},
  };
  JBUTTONCHK c(WritePng("chk.png", 80, 40));
  c.SetPosition(100, 100);
  for (const Case& k : cases) {
    c.SetChecked(k.checked);
    c.SetAlwaysDrawUnchecked(k.always);
    Renderer().ClearDrawList();
    EXPECT_EQ(c.Draw(0), 0);
    ASSERT_EQ(Drawn().size(), k.halves.size()) << k.checked << k.always;
    for (size_t i = 0; i < k.halves.size(); ++i) {
      const DRAW_ITEM& item = Drawn()[i];
      EXPECT_EQ(item.v[SPRITE_QUAD::TOP_LEFT].u, k.halves[i]);
      EXPECT_EQ(item.v[SPRITE_QUAD::TOP_RIGHT].u, k.halves[i] + 0.5f);
      // One half at its own size, centred on the position.
      EXPECT_FLOAT_EQ(item.v[SPRITE_QUAD::TOP_LEFT].x, 80.0f);
      EXPECT_FLOAT_EQ(item.v[SPRITE_QUAD::BOTTOM_RIGHT].x, 120.0f);
    }
  }
}

}  // namespace
