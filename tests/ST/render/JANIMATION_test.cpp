// Sprite-sheet animation on the headless renderer: the cell geometry, frame selection with its
// wrap-around, stepping by the shell's frame step, and sheets that describe no frames or no grid.
#include "ST/render/JANIMATION.h"

#include <gtest/gtest.h>

#include "ST/render/JSPRITE_fixtures.h"
#include "ST/shell/ST_GAME.h"

namespace {

using spritetest::WritePng;

void SetStep(float dt) { VAK::ST_GAME::Get()->GetTimer()->SetStep(dt); }

// The cell (column, row) that the texture coordinates show, for a sheet of the given grid.
struct CELL {
  float u0, v0, u1, v1;
};
CELL CellOf(const JSPRITE& s) {
  const SPRITE_QUAD& q = s.GetQuad();
  return {q.v[SPRITE_QUAD::TOP_LEFT].u, q.v[SPRITE_QUAD::TOP_LEFT].v, q.v[SPRITE_QUAD::BOTTOM_RIGHT].u,
          q.v[SPRITE_QUAD::BOTTOM_RIGHT].v};
}
void ExpectCell(const JSPRITE& s, int column, int row, int columns, int rows) {
  const CELL c = CellOf(s);
  EXPECT_FLOAT_EQ(c.u0, float(column) / float(columns));
  EXPECT_FLOAT_EQ(c.v0, float(row) / float(rows));
  EXPECT_FLOAT_EQ(c.u1, float(column + 1) / float(columns));
  EXPECT_FLOAT_EQ(c.v1, float(row + 1) / float(rows));
}

class JAnimation : public ::testing::Test {
 protected:
  void TearDown() override { SetStep(0.0f); }
  // 4 columns and 2 rows of 16 x 16 cells.
  std::string m_sheet = WritePng("sheet.png", 64, 32);
};

TEST_F(JAnimation, QuadIsOneCellAnchoredAtItsCentreShowingTheFirst) {
  VAK::JANIMATION a(m_sheet, 2, 4, 6, 10.0f);
  EXPECT_EQ(a.GetQuadWidth(), 16.0f);
  EXPECT_EQ(a.GetQuadHeight(), 16.0f);
  EXPECT_EQ(a.GetPivot(), VECTOR2I(8, 8));
  EXPECT_EQ(a.GetFrame(), 1);
  ExpectCell(a, 0, 0, 4, 2);
}

TEST_F(JAnimation, FramesAreReadRowByRowAndWrapAround) {
  VAK::JANIMATION a(m_sheet, 2, 4, 6, 10.0f);
  struct Case {
    int n;
    int frame;  // shown afterwards
    int column, row;
  };
  const Case cases[] = {
      {4, 4, 3, 0}, {5, 5, 0, 1}, {6, 6, 1, 1},
      {7, 1, 0, 0},   // one past the last
      {12, 6, 1, 1},  // a multiple of the count is the last frame
      {0, 6, 1, 1},   // ignored
      {-5, 6, 1, 1},  // ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    a.SetFrame(c.n);
    EXPECT_EQ(a.GetFrame(), c.frame);
    ExpectCell(a, c.column, c.row, 4, 2);
  }
}

TEST_F(JAnimation, UpdateStepsOnceTheFramesOfTheStepPassOneAndStopsWhenStopped) {
  VAK::JANIMATION a(m_sheet, 2, 4, 3, 10.0f);
  SetStep(0.06f);  // 0.6 of a frame per update: a new frame every second update
  const int expected[] = {1, 2, 2, 3, 3, 1, 1, 2};
  for (int frame : expected) {
    (void)a.Update(0, 0.0f);
    EXPECT_EQ(a.GetFrame(), frame);
  }
  a.Stop();
  for (int i = 0; i < 10; ++i) (void)a.Update(0, 0.0f);
  EXPECT_EQ(a.GetFrame(), 2);
  a.Play();
  (void)a.Update(0, 0.0f);
  (void)a.Update(0, 0.0f);
  EXPECT_EQ(a.GetFrame(), 3);
  ExpectCell(a, 2, 0, 4, 2);
}

TEST_F(JAnimation, NoFramesOrNoGridStandStill) {
  SetStep(0.5f);
  VAK::JANIMATION none(m_sheet, 2, 4, 0, 10.0f);
  for (int i = 0; i < 5; ++i) (void)none.Update(0, 0.0f);
  none.SetFrame(3);
  EXPECT_EQ(none.GetFrame(), 1);
  ExpectCell(none, 0, 0, 4, 2);

  VAK::JANIMATION flat(m_sheet, 0, -2, 2, 10.0f);
  EXPECT_EQ(flat.GetQuadWidth(), 64.0f) << "no grid: one cell, the whole image";
  EXPECT_EQ(flat.GetQuadHeight(), 32.0f);
  flat.SetFrame(2);
  ExpectCell(flat, 0, 1, 1, 1);  // the row below the one cell; the sampler wraps
}

}  // namespace
