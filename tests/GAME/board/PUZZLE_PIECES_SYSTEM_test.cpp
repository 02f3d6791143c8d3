// The board object headless (the renderer records, nothing is drawn): the picture's fit, the cut into
// the playing state, the resolution message's hold on the board, the magnifier's frame at the screen's
// corner and the ghost picture.
#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ST/shell/FRAME_TIMER.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "test_util.h"

namespace {

using GAME::PUZZLE_PIECES_SYSTEM;

class BoardObject : public ::testing::Test {
 protected:
  void SetUp() override {
    VAK::ST_GAME::Get()->SystemReset(1024, 768, false);
    VAK::ST_GAME::Get()->GetTimer()->SetStep(0.1f);
  }
  std::unique_ptr<PUZZLE_PIECES_SYSTEM> Board(int w, int h, int limit = 0) {
    const std::string path = testutil::MakeTempDir("pic") + "/p.bmp";
    testutil::WritePng(path, w, h, 0xFF336699u);
    auto board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    board->Init(path, 2, limit, nullptr, false, 0.0f, 0);
    return board;
  }
  std::unique_ptr<PUZZLE_PIECES_SYSTEM> Playing() {
    auto board = Board(160, 120);
    board->state = PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
    EXPECT_EQ(board->Update(0, 0.0f), 0);
    EXPECT_EQ(board->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
    return board;
  }
};

// Pictures are cut at a size that fits the smallest mode's table (920 x 552 at most). Under a tighter
// limit (the cut setup's parameters panel) the sprite is scaled for the preview, to the room left:
// 768 - 2 x 38 = 692 pixels on a 768 high screen, 524 under a limit of 600.
TEST_F(BoardObject, PicturesAreCutAtAFittingSizeAndShownUnderTheLimit) {
  struct Case {
    int w, h, limit;
    VECTOR2I cutAt;
    float scale;
    int y;
  };
  const Case cases[] = {{1024, 576, 0, {920, 518}, 1.0f, 384},
                        {200, 500, 0, {200, 500}, 1.0f, 384},
                        {400, 900, 0, {245, 552}, 1.0f, 384},
                        {300, 600, 600, {276, 552}, 524.0f / 552, 300}};
  for (const Case& c : cases) {
    auto board = Board(c.w, c.h, c.limit);
    const VECTOR2I size = VAK::ST_GAME::Get()->GetGrafix()->GetTextureSize(board->Picture()->GetTexture());
    EXPECT_EQ(size, c.cutAt) << c.h;
    EXPECT_EQ(board->Frame()->GetPictureSize(), c.cutAt) << c.h;
    EXPECT_FLOAT_EQ(board->Picture()->scale.x, c.scale) << c.h;
    EXPECT_EQ(board->Picture()->position, VECTOR2F(512.0f, float(c.y))) << c.h;
    // Drawn whole at its size, as the pieces are cut from it.
    EXPECT_EQ(board->Picture()->GetQuad().v[SPRITE_QUAD::BOTTOM_RIGHT].u, 1.0f);
    EXPECT_EQ(board->Picture()->GetWidth(), c.cutAt.x);
  }
}

// The size a picture is cut at depends on the picture alone: a 1024 x 576 picture cut in the smallest
// mode and in 1920 x 1080 gives the same pieces, so a save resumes in any mode.
TEST_F(BoardObject, APictureCutsToTheSamePiecesInEveryMode) {
  const std::string path = testutil::MakeTempDir("pic") + "/wide.png";
  testutil::WritePng(path, 1024, 576, 0xFF336699u);
  std::vector<std::vector<VECTOR2F>> outlines[2];
  for (int mode = 0; mode < 2; ++mode) {
    VAK::ST_GAME::Get()->SystemReset(mode == 0 ? 1024 : 1920, mode == 0 ? 768 : 1080, false);
    PUZZLE_PIECES_SYSTEM board;
    board.Init(path, 4, 0, nullptr, false, 0.5f, 0);
    board.state = PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
    EXPECT_EQ(board.Update(0, 0.0f), 0);
    for (const GAME::PUZZLE_PIECE& p : board.Logic().Pieces()) outlines[mode].push_back(p.Outline());
    EXPECT_EQ(board.Logic().Pieces()[0].cellSize, VECTOR2I(131, 130));  // 920 x 518 in 7 x 4
  }
  ASSERT_EQ(outlines[0].size(), 28u);
  EXPECT_EQ(outlines[0], outlines[1]);
}

TEST_F(BoardObject, TheCutSetupShowsTheOutlinesOverThePictureThenCutsOnTheNextUpdates) {
  auto board = Board(160, 120);
  board->state = PUZZLE_PIECES_SYSTEM::STATE_PREVIEW;
  board->BuildOutlines(0xFFFFFFFFu, true);
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  g.ClearDrawList();
  EXPECT_EQ(board->Draw(0), 0);
  const auto& items = g.GetDrawList().items;
  ASSERT_EQ(items.size(), 2u);  // the picture, then the mask (the white plane is the game's, absent here)
  EXPECT_EQ(items[0].texture, board->Picture()->GetTexture());
  EXPECT_TRUE(items[1].smooth);
  EXPECT_NE(items[1].texture, items[0].texture);
  EXPECT_EQ(board->Update(0, 0.0f), 0);
  EXPECT_EQ(board->state, PUZZLE_PIECES_SYSTEM::STATE_TO_CUT);
  EXPECT_EQ(board->Update(0, 0.0f), 0);
  EXPECT_EQ(board->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
  EXPECT_EQ(board->PieceSprites().Size(), board->Logic().Pieces().size());
}

// A window that answers a fixed code and counts its polls.
struct FIXED_WINDOW : JST::ST {
  int code;
  int* polls;
  FIXED_WINDOW(int c, int* p) : code(c), polls(p) {}
  int Update(int, float) override {
    ++*polls;
    return code;
  }
  int Draw(int) override { return 0; }
};

TEST_F(BoardObject, TheResolutionMessageHoldsTheBoardUntilItIsAnswered) {
  auto board = Playing();
  ASSERT_GT(board->PieceSprites().Size(), 3u);
  int polls = 0;
  board->SetResolutionMessage(std::make_unique<FIXED_WINDOW>(0, &polls));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(board->Update(0, 0.0f), 0);
  EXPECT_EQ(polls, 3);
  EXPECT_EQ(board->Logic().Counters().regTa, 0.0f) << "no timer runs while the message is open";

  board->SetResolutionMessage(std::make_unique<FIXED_WINDOW>(1, &polls));
  EXPECT_EQ(board->Update(0, 0.0f), 0);  // closed by its first button: play goes on
  EXPECT_EQ(board->Update(0, 0.0f), 0);
  EXPECT_EQ(polls, 4);
  EXPECT_GT(board->Logic().Counters().regTa, 0.0f);

  board->SetResolutionMessage(std::make_unique<FIXED_WINDOW>(-1, &polls));
  EXPECT_EQ(board->Update(0, 0.0f), -8);  // its second button leaves the picture
}

TEST_F(BoardObject, TheMagnifierFrameStaysOnTheScreenAtItsCorner) {
  auto board = Playing();
  EXPECT_TRUE(board->ToggleMagnifier());
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  struct Case {
    int mx, my;
    float x0, y0, x1, y1;
  };
  const Case cases[] = {{5, 5, 1, 1, 105, 80}, {1020, 765, 920, 690, 1023, 767}, {500, 400, 400, 325, 600, 475}};
  for (const Case& c : cases) {
    VAK::ST_GAME::Get()->GetInput()->OnMouseMove(c.mx, c.my);
    g.ClearDrawList();
    board->DrawMagnifier();
    const auto& items = g.GetDrawList().items;
    ASSERT_EQ(items.size(), 5u);
    const DRAW_ITEM& lens = items[0];
    EXPECT_EQ(lens.texture, g.GetRenderTexture());
    EXPECT_FLOAT_EQ(lens.v[SPRITE_QUAD::TOP_LEFT].x, float(c.mx - 100));  // the image follows the mouse
    EXPECT_FLOAT_EQ(lens.v[SPRITE_QUAD::BOTTOM_RIGHT].y, float(c.my + 75));
    EXPECT_FLOAT_EQ(items[1].v[0].x, c.x0) << c.mx;
    EXPECT_FLOAT_EQ(items[1].v[0].y, c.y0) << c.mx;
    EXPECT_FLOAT_EQ(items[2].v[1].x, c.x1) << c.mx;
    EXPECT_FLOAT_EQ(items[2].v[1].y, c.y1) << c.mx;
  }
}

// A selected piece is drawn tinted blue: red and green at 0.55.
TEST_F(BoardObject, ASelectedPieceIsTinted) {
  auto board = Playing();
  board->Logic().MutablePieces()[2].selected = true;
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  g.ClearDrawList();
  board->Draw(0);
  std::vector<uint32_t> colours;
  for (const DRAW_ITEM& item : g.GetDrawList().items) {
    if (item.texture == board->PieceSprites().Texture(2) && !item.colorAdd) colours.push_back(item.Color());
  }
  ASSERT_EQ(colours.size(), 2u);  // the shadow, then the piece
  EXPECT_EQ(colours[1], 0xFF8C8CFFu);
}

// The spark that carries a join's points to the score turns 6 radians a second.
TEST_F(BoardObject, TheSparkTurns) {
  auto board = Playing();
  const float before = board->Spark().angle;
  EXPECT_EQ(board->Update(0, 0.0f), 0);
  EXPECT_FLOAT_EQ(board->Spark().angle, before + 0.6f);
}

// The preview shows the picture without smoothing.
TEST_F(BoardObject, ThePreviewPictureIsDrawnUnfiltered) {
  auto board = Playing();
  EXPECT_TRUE(board->ToggleFlyFrame());
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  g.ClearDrawList();
  board->Draw(0);
  int previews = 0;
  for (const DRAW_ITEM& item : g.GetDrawList().items) {
    if (item.texture != board->Picture()->GetTexture()) continue;
    ++previews;
    EXPECT_FALSE(item.smooth);
  }
  EXPECT_EQ(previews, 1);
}

// A piece of the group joined last, whose border walk glow comes at the same time: both glows are
// drawn, one over the other (strengths 1 and 0.5: alphas 0.4 and 0.2).
TEST_F(BoardObject, GlowsOfAPieceStack) {
  auto board = Playing();
  GAME::BOARD_LOGIC& logic = board->Logic();
  logic.JoinPieces(0, 1);
  logic.MutableProgress().glowPhase = 1.5707964f;
  logic.MutableProgress().borderWalkIndex = 0;  // the walk's first piece is grid index 0
  logic.MutableProgress().borderWalkTimer = std::asin(0.5f) / 6.2f;
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  g.ClearDrawList();
  board->Draw(0);
  std::vector<uint32_t> glows;
  for (const DRAW_ITEM& item : g.GetDrawList().items) {
    if (item.texture == board->PieceSprites().Texture(0) && item.colorAdd) glows.push_back(item.Color());
  }
  EXPECT_EQ(glows, (std::vector<uint32_t>{0x66FFFFFFu, 0x33FFFFFFu}));
}

TEST_F(BoardObject, TheGhostShowsTheWholePictureAtTheCentre) {
  auto board = Playing();
  board->Picture()->SetScale(0.5f, 0.5f);
  EXPECT_TRUE(board->ToggleGhost());
  EXPECT_EQ(board->Picture()->scale, VECTOR2F(1.0f, 1.0f));
  EXPECT_EQ(board->Picture()->GetColor(), 0xAAFFFFFFu);
  EXPECT_EQ(board->Picture()->position, VECTOR2F(512.0f, 384.0f));
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  g.ClearDrawList();
  board->Draw(0);
  int ghosts = 0;
  for (const DRAW_ITEM& item : g.GetDrawList().items) {
    if (item.texture == board->Picture()->GetTexture()) {
      ++ghosts;
      EXPECT_EQ(item.Color(), 0xAAFFFFFFu);
    }
  }
  EXPECT_EQ(ghosts, 1);
  EXPECT_FALSE(board->ToggleGhost());
}

}  // namespace
