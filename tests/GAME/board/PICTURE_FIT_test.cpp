// The size pictures are cut at, and the down-scaling to it.
#include "GAME/board/PICTURE_FIT.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GAME/board/PIECE_CUTTER.h"

namespace {

using GAME::CutPictureSize;
using GAME::FittedPictureSize;
using GAME::ScalePixelsDown;

// The catalogue's picture shapes and a few others: what fits keeps its size, the rest keeps its aspect
// within 920 x 552.
TEST(PictureFit, PicturesLargerThanTheRoomKeepTheirAspect) {
  struct CASE {
    int w, h;
    VECTOR2I fitted;
  };
  const CASE cases[] = {
      {1024, 576, {920, 518}}, {960, 600, {883, 552}}, {926, 600, {852, 552}}, {400, 600, {368, 552}},
      {920, 552, {920, 552}},  {800, 500, {800, 500}}, {4000, 3000, {736, 552}}, {1920, 1080, {920, 518}},
      {20000, 10, {920, 1}},   {3, 9000, {1, 552}},    {0, 300, {0, 300}},
  };
  for (const CASE& c : cases) EXPECT_EQ(FittedPictureSize(c.w, c.h), c.fitted) << c.w << "x" << c.h;
}

// 920 wide in 16 columns rounds the cells up to 58: 928 from the picture's left edge would reach past
// the room on the right, so the picture is cut one pixel narrower, in cells of 57. Grids that fit keep
// the picture's size.
TEST(PictureFit, APictureWhoseRoundedGridPassesTheRoomIsCutSmaller) {
  struct CASE {
    int w, h, Min;
    VECTOR2I cut;
  };
  const CASE cases[] = {
      {920, 518, 9, {919, 517}},  {920, 518, 14, {912, 513}}, {368, 552, 12, {365, 548}},
      {920, 518, 3, {920, 518}},  {920, 518, 4, {920, 518}},  {552, 552, 7, {552, 552}},
      {300, 200, 5, {300, 200}},  {0, 300, 5, {0, 300}},
  };
  for (const CASE& c : cases) EXPECT_EQ(CutPictureSize(c.w, c.h, c.Min), c.cut) << c.w << "x" << c.h << " " << c.Min;
}

// A save is cut again at the size it records only where the picture is cut at it: the size it is cut
// at now, or its fitted size, which every save without a size was cut at. 920 x 518 in 16 columns is
// cut at 919 x 517 now; 400 x 300 in 4 columns at its own size.
TEST(PictureFit, ASaveIsCutAgainAtItsOwnSizeOnlyWhereThePictureIsCutAtIt) {
  struct CASE {
    VECTOR2I fitted;
    int Min;
    VECTOR2I recorded;
    std::optional<VECTOR2I> cut;
  };
  const CASE cases[] = {
      {{920, 518}, 9, {0, 0}, VECTOR2I{920, 518}},   {{920, 518}, 9, {920, 518}, VECTOR2I{920, 518}},
      {{920, 518}, 9, {919, 517}, VECTOR2I{919, 517}}, {{920, 518}, 9, {918, 516}, std::nullopt},
      {{920, 518}, 9, {912, 513}, std::nullopt},      {{920, 518}, 9, {1840, 1036}, std::nullopt},
      {{400, 300}, 3, {0, 0}, VECTOR2I{400, 300}},   {{400, 300}, 3, {400, 300}, VECTOR2I{400, 300}},
      {{400, 300}, 3, {399, 300}, std::nullopt},      {{400, 300}, 3, {-400, -300}, std::nullopt},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(GAME::SavedCutSize(c.fitted, c.Min, c.recorded), c.cut)
        << c.fitted.x << "x" << c.fitted.y << " " << c.Min << " " << c.recorded.x << "x" << c.recorded.y;
  }
}

// Whatever the picture and the count, the grid of the size it is cut at, laid from the picture's
// corner, ends within the room around its centre, with the count and grid the picture had where its
// cells are not at their smallest already.
TEST(PictureFit, EveryCutGridStaysInTheRoomWithTheSameCount) {
  for (int w = 200; w <= GAME::kPictureFitWidth; w += 9) {
    for (int h = 120; h <= GAME::kPictureFitHeight; h += 11) {
      for (const int Min : {2, 3, 5, 7, 9, 12, 15, 20, 26, 33}) {
        const int m = GAME::ClampMin(w, h, Min);
        const VECTOR2I cut = CutPictureSize(w, h, Min);
        ASSERT_LE(cut.x, w);
        ASSERT_LE(cut.y, h);
        const GAME::CUT_GRID before = GAME::ComputeGrid(w, h, m);
        const GAME::CUT_GRID grid = GAME::ComputeGrid(cut.x, cut.y, m);
        const std::string at = std::to_string(w) + "x" + std::to_string(h) + " " + std::to_string(Min);
        EXPECT_LE(2 * grid.columns * grid.cellW - cut.x, GAME::kGridFitWidth) << at;
        EXPECT_LE(2 * grid.rows * grid.cellH - cut.y, GAME::kGridFitHeight) << at;
        if (GAME::ClampMin(w - 1, h - 1, m) != m) continue;  // cells at their smallest
        EXPECT_EQ(GAME::ClampMin(cut.x, cut.y, m), m) << at;
        EXPECT_EQ(grid.columns, before.columns) << at;
        EXPECT_EQ(grid.rows, before.rows) << at;
      }
    }
  }
}

// 4 x 2 to 2 x 1 averages each 2 x 2 block; 3 x 1 to 2 x 1 takes a cell and a half each. Colours are
// weighted by their alpha: a transparent cell lends nothing, a half transparent one half.
TEST(PictureFit, ScalingAveragesTheAreaUnderEachPixel) {
  std::vector<uint32_t> blocks = {0xFF000000, 0xFF0000FF, 0xFFFF0000, 0xFF00FF00,  //
                                  0xFF0000FF, 0xFF000000, 0xFFFF0000, 0xFF00FF00};
  EXPECT_EQ(ScalePixelsDown({blocks.data(), 4, 2}, 2, 1), (std::vector<uint32_t>{0xFF000080, 0xFF808000}));

  std::vector<uint32_t> thirds = {0xFFFFFFFF, 0xFF000000, 0xFF303030};
  EXPECT_EQ(ScalePixelsDown({thirds.data(), 3, 1}, 2, 1), (std::vector<uint32_t>{0xFFAAAAAA, 0xFF202020}));

  // Alphas 0 + 255 + 128 + 128 = 511 over 4 cells: 128. Red (0x20 x 255 + 0xFF x 256) / 511 = 144,
  // green 0x40 x 255 / 511 = 32, blue 0x60 x 255 / 511 = 48; the white of the transparent cell is lost.
  std::vector<uint32_t> alpha = {0x00FFFFFF, 0xFF204060, 0x80FF0000, 0x80FF0000};
  EXPECT_EQ(ScalePixelsDown({alpha.data(), 2, 2}, 1, 1), (std::vector<uint32_t>{0x80902030}));

  EXPECT_EQ(ScalePixelsDown({blocks.data(), 4, 2}, 4, 2), blocks);
  EXPECT_TRUE(ScalePixelsDown({blocks.data(), 4, 2}, 5, 1).empty());
  EXPECT_TRUE(ScalePixelsDown({nullptr, 4, 2}, 2, 1).empty());
}

}  // namespace
