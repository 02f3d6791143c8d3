// The pocket's four tiled parts with the game's pocket art: where they meet, the cloth runs on without a
// seam. The edges' and the corner's art continues the body's tile from its first row and column, so
// every join must fall on a whole tile of the body and the parts along a join must share its tiling.
#include <gtest/gtest.h>

#include <cmath>

#include "BOARD_SCENE_fixture.h"
#include "GAME/board/PUZZLE_POCKET.h"

namespace {

// The texture coordinates of a drawn quad: left, top, right, bottom.
struct UV_BOX {
  float u0, v0, u1, v1;
};

UV_BOX UvOf(const DRAW_ITEM& item) {
  return {item.v[0].u, item.v[0].v, item.v[2].u, item.v[2].v};
}

bool Whole(float t) { return std::fabs(t - std::round(t)) < 1e-4f; }

class PocketWindow : public ::testing::TestWithParam<VECTOR2I> {
 protected:
  void SetUp() override {
    const std::string game = boardtest::GameDir();
    if (game.empty()) GTEST_SKIP() << "no game data in this build (ST_BUILD_DATA off)";
    boardtest::EnterGameFolder(game);
    ASSERT_TRUE(boardtest::OpenScene(GetParam().x, GetParam().y));
  }
};

TEST_P(PocketWindow, TheClothRunsOnAcrossEveryJoin) {
  GAME::PUZZLE_POCKET pocket;
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  const VECTOR2I corner = pocket.GetCornerSize();
  const VECTOR2I open(pocket.GetOpenSize().x - corner.x, pocket.GetOpenSize().y - corner.y);
  int rc = g.BeginFrame();
  for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();  // a mode change reports a reset
  ASSERT_EQ(rc, 0);
  pocket.Draw(float(open.x), float(open.y));
  ASSERT_EQ(g.EndFramePass(), 0);
  const std::vector<DRAW_ITEM> items = g.GetDrawList().items;
  ASSERT_EQ(g.PresentPass(), 0);
  ASSERT_EQ(g.Present(), 0);
  ASSERT_EQ(items.size(), 5u) << "the shadow and four parts";
  const UV_BOX bottom = UvOf(items[1]);
  const UV_BOX right = UvOf(items[2]);
  const UV_BOX body = UvOf(items[3]);
  const UV_BOX cornerUv = UvOf(items[4]);
  // Body and right edge meet on a whole tile column, body and bottom edge on a whole tile row.
  EXPECT_TRUE(Whole(body.u1)) << body.u1;
  EXPECT_TRUE(Whole(body.v1)) << body.v1;
  EXPECT_EQ(right.u0, 0.0f);
  EXPECT_EQ(bottom.v0, 0.0f);
  // Along those joins the edges are tiled as the body is.
  EXPECT_FLOAT_EQ(bottom.u0, body.u0);
  EXPECT_FLOAT_EQ(bottom.u1, body.u1);
  EXPECT_FLOAT_EQ(right.v0, body.v0);
  EXPECT_FLOAT_EQ(right.v1, body.v1);
  // The corner starts on a whole tile of both edges.
  EXPECT_EQ(cornerUv.u0, 0.0f);
  EXPECT_EQ(cornerUv.v0, 0.0f);
  // Each part still shows its own size in tiles.
  const float tile = float(items[3].v[2].x - items[3].v[0].x) / (body.u1 - body.u0);
  EXPECT_NEAR(tile, 128.0f, 0.01f) << "the body's tile";
  EXPECT_NEAR(items[3].v[2].x - items[3].v[0].x, float(open.x), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PocketWindow,
                         ::testing::Values(VECTOR2I{1024, 768}, VECTOR2I{1440, 900}, VECTOR2I{1920, 1080}),
                         [](const ::testing::TestParamInfo<VECTOR2I>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
