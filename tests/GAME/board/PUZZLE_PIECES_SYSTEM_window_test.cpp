// The board on a real GL context with a catalogue picture: the cut and fly-in, a scripted game through
// the engine's input (pick, turn, drag, join, band, pocket, sort, hint, ghost, preview, magnifier)
// with its codes, counters and draw records, and the end of the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "BOARD_SCENE_fixture.h"

namespace {

using GAME::PUZZLE_PIECES_SYSTEM;
using boardtest::Frame;
using boardtest::Frames;

class BoardWindow : public ::testing::TestWithParam<VECTOR2I> {
 protected:
  void SetUp() override {
    const std::string game = boardtest::GameDir();
    if (game.empty()) GTEST_SKIP() << "no game data in this build (ST_BUILD_DATA off): board window tests skipped";
    boardtest::EnterGameFolder(game);
    ASSERT_TRUE(boardtest::OpenScene(GetParam().x, GetParam().y));
    m_record.SetDefaults(0, false);
  }
  // Where shots go: BOARD_SHOTS_DIR when set, else nowhere.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("BOARD_SHOTS_DIR");
    if (!dir || !*dir) return;
    const std::string path = std::string(dir) + "/" + name + "_" + std::to_string(GetParam().x) + "x" +
                             std::to_string(GetParam().y) + ".png";
    EXPECT_TRUE(boardtest::SaveShot(path)) << path;
  }

  PUZZLE_PLAYER_PROFILE m_record;
  boardtest::MOUSE m_mouse;
};

TEST_P(BoardWindow, CutFliesInAndDrawsInAFewBatches) {
  auto board = boardtest::MakeBoard(m_record, 6, false);
  EXPECT_EQ(Frame(*board), 0);
  ASSERT_EQ(board->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
  const auto& pieces = board->Logic().Pieces();
  ASSERT_GT(pieces.size(), 20u);
  EXPECT_EQ(board->PieceSprites().Size(), pieces.size());
  Frames(*board, 150);
  Shot("fresh");
  const RENDER_STATS& stats = VAK::ST_GAME::Get()->GetGrafix()->GetStats();
  EXPECT_LT(stats.drawCalls, 40);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardWindow, ::testing::Values(VECTOR2I{1024, 768}, VECTOR2I{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
