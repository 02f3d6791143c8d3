// The size pictures are cut at, and the down-scaling to it.
#include "GAME/board/PICTURE_FIT.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
