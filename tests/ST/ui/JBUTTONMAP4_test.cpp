// The four-column image button: the click state machine with its press latch, the column shown in
// each frame, disabled buttons that still click, and the unscaled hit rectangle.
#include "ST/ui/JBUTTONMAP4.h"

#include <gtest/gtest.h>

#include <vector>

#include "ST/render/JSPRITE_fixtures.h"

namespace {

using spritetest::Frame;
using spritetest::WritePng;

int Column(const JSPRITE& s) { return int(s.GetQuad().v[SPRITE_QUAD::TOP_LEFT].u * 4.0f + 0.5f); }

TEST(JButtonMap4, ConstructionShowsTheFirstOfFourColumns) {
  JBUTTONMAP4 b(WritePng("b4.png", 160, 40));
  // A 160-pixel image split into four columns gives a 40 x 40 cell, and the x scale of 0.25
  // shrinks the drawn quad to one column.
  EXPECT_EQ(b.GetCellSize(), VECTOR2I(40, 40));
  EXPECT_EQ(b.GetCellWidth(), 40);
  EXPECT_EQ(b.scale, VECTOR2F(0.25f, 1.0f));
  EXPECT_EQ(b.GetState(), 0);
  EXPECT_TRUE(b.IsEnabled());
  const SPRITE_QUAD& q = b.GetQuad();
  EXPECT_EQ(q.v[SPRITE_QUAD::BOTTOM_RIGHT].u, 0.25f);
  EXPECT_EQ(q.v[SPRITE_QUAD::BOTTOM_RIGHT].v, 1.0f);

  // SetScale multiplies x by 0.25 and keeps y as given: (1, 2) becomes (0.25, 2); the one-argument
  // form with 2 gives x 0.5 while y reads 2.
  b.SetScale(1.0f, 2.0f);
  EXPECT_EQ(b.scale, VECTOR2F(0.25f, 2.0f));
  b.SetScale(2.0f);
  EXPECT_EQ(b.scale, VECTOR2F(0.5f, 2.0f));
  JSPRITE& base = b;
  // Even through a JSPRITE reference the quarter is applied, so x ends at 0.25 and not 1.
  base.SetScale(1.0f, 1.0f);  // through the base: still one column's scale
  EXPECT_EQ(b.scale, VECTOR2F(0.25f, 1.0f));

  // SelectFrame moves u to 0.5..0.75; disabling then forces state and column 3, and re-enabling
  // returns to state 0 and column 0, not to the selected frame.
  b.SelectFrame(2);
  EXPECT_EQ(q.v[SPRITE_QUAD::TOP_LEFT].u, 0.5f);
  EXPECT_EQ(q.v[SPRITE_QUAD::TOP_RIGHT].u, 0.75f);
  b.SetEnabled(false);
  EXPECT_EQ(b.GetState(), 3);
  EXPECT_EQ(Column(b), 3);
  b.SetEnabled(true);
  EXPECT_EQ(b.GetState(), 0);
  EXPECT_EQ(Column(b), 0);

  // Drawn one column wide, centred on the position.
  spritetest::Renderer().ClearDrawList();
  b.SetPosition(100, 100);
  b.Draw(0);
  ASSERT_EQ(spritetest::Drawn().size(), 1u);
  // One column 40 wide centred on x 100 spans 80 to 120.
  EXPECT_FLOAT_EQ(spritetest::Drawn()[0].v[SPRITE_QUAD::TOP_LEFT].x, 80.0f);
  EXPECT_FLOAT_EQ(spritetest::Drawn()[0].v[SPRITE_QUAD::BOTTOM_RIGHT].x, 120.0f);
}

TEST(JButtonMap4, ClickStateMachine) {
  struct Step {
    int x, y;
    char left;  // 'd' down, 'u' up, '-' unchanged
    int result, state, column;
  };
  struct Scenario {
    const char* what;
    bool enabled;
    float scale;
    std::vector<Step> steps;
  };
  // A 40 x 40 cell at (100, 100): inside is 81..119 on both axes.
  const Scenario scenarios[] = {
      {"a click reports 1 on the release frame, still showing the pressed column",
       true,
       1,
       {{0, 0, '-', 0, 0, 0},
        {100, 100, '-', 0, 1, 1},
        {100, 100, 'd', 0, 2, 2},
        {100, 100, '-', 0, 2, 2},
        {100, 100, 'u', 1, 0, 2},
        {100, 100, '-', 0, 1, 1}}},
      {"press, drag out and back, release: no click",
       true,
       1,
       {{100, 100, 'd', 0, 2, 2},
        {0, 0, '-', 0, 0, 0},
        {100, 100, '-', 0, 1, 1},
        {100, 100, 'u', 0, 1, 1},
        {100, 100, '-', 0, 1, 1}}},
      {"press outside, drag in, release: hover, no click",
       true,
       1,
       {{0, 0, 'd', 0, 0, 0}, {100, 100, '-', 0, 1, 1}, {100, 100, 'u', 0, 1, 1}}},
      {"a release just outside the cell is no click",
       true,
       1,
       {{100, 100, 'd', 0, 2, 2}, {119, 119, '-', 0, 2, 2}, {120, 100, 'u', 0, 0, 0}}},
      {"a disabled button shows column 3 and still clicks",
       false,
       1,
       {{100, 100, '-', 0, 3, 3},
        {100, 100, 'd', 0, 3, 3},
        {100, 100, 'u', 1, 0, 3},
        {100, 100, '-', 0, 3, 3},
        {0, 0, '-', 0, 3, 3}}},
      {"the drawing scale does not enter the hit test",
       true,
       3,
       {{119, 100, '-', 0, 1, 1}, {121, 100, '-', 0, 0, 0}, {100, 81, '-', 0, 1, 1}, {100, 80, '-', 0, 0, 0}}},
  };
  // A fresh button per scenario, so no hover or press state carries from one scenario into the
  // next.
  for (const Scenario& sc : scenarios) {
    JBUTTONMAP4 b(WritePng("b4.png", 160, 40));
    b.SetPosition(100, 100);
    b.SetScale(sc.scale);
    b.SetEnabled(sc.enabled);
    for (size_t i = 0; i < sc.steps.size(); ++i) {
      const Step& s = sc.steps[i];
      // States read 0 idle, 1 hovered, 2 pressed, 3 disabled; on the release frame the result is 1
      // and the state already 0 while the column still shows the pressed or disabled one, and the
      // next frame shows the state's own column.
      EXPECT_EQ(Frame(b, s.x, s.y, s.left), s.result) << sc.what << ", step " << i;
      EXPECT_EQ(b.GetState(), s.state) << sc.what << ", step " << i;
      EXPECT_EQ(Column(b), s.column) << sc.what << ", step " << i;
    }
  }
}

}  // namespace
