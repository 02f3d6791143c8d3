// The play that run_smoke.sh gives the real program, worked out headless first. Each test starts the
// game on a copy of the real program's player folder (ST_SMOKE_PLAYERS), plays one part of a game
// through the game-flow fixture, and writes its input - mouse moves, buttons, keys and the frames
// between them - to the file ST_SMOKE_SCRIPT names, for the real program started on the same folder.
//
// Pieces are only ever handled on a resumed save: a resumed board is exactly as its file says, so grab
// points found here by hit-testing hold on the real program too. A freshly cut board is not: its
// pieces come to rest within a few pixels of their targets, where the frame times leave them.
//
// Not a test of its own: run_smoke.sh runs one test at a time with --gtest_filter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "GAME/board/PICTURE_FIT.h"
#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_GALLERY.h"
#include "GAME/screens/GAME_FLOW_fixture.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/render/IMAGE_DECODE.h"

namespace {

namespace fs = std::filesystem;
using GAME::PUZZLE;
using GAME::PUZZLE_PIECES_SYSTEM;

class SmokeScript : public gameflow::GameFlowTest {
 protected:
  void SetUp() override {
    const char* players = std::getenv("ST_SMOKE_PLAYERS");
    const char* script = std::getenv("ST_SMOKE_SCRIPT");
    if (!players || !script) GTEST_SKIP() << "ST_SMOKE_PLAYERS and ST_SMOKE_SCRIPT name the player folder and the script";
    m_players = players;
    m_scriptPath = script;
    GameFlowTest::SetUp();
    m_script = &m_lines;
  }

  void MakePlayers() override {
    fs::copy(m_players, m_root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  void WriteScript() {
    if (m_pendingFrames > 0) m_lines.push_back("frames " + std::to_string(m_pendingFrames));
    std::ofstream out(m_scriptPath);
    for (const std::string& line : m_lines) out << line << '\n';
    ASSERT_TRUE(out.good()) << m_scriptPath;
  }

  // A picture's size, read from its pack.
  static std::optional<VECTOR2I> PictureSize(const std::string& entry) {
    std::vector<uint8_t> bytes;
    if (SYS_UTILS::ReadFromPack(GAME_RESOURCES::low_pack.c_str(), entry.c_str(), SYS_UTILS::kPackPassword, bytes) !=
        SYS_UTILS::PACK_READ::OK) {
      return std::nullopt;
    }
    const auto image = IMAGE_DECODE::Decode(bytes.data(), bytes.size());
    if (!image) return std::nullopt;
    return VECTOR2I{image->width, image->height};
  }

  // Selects the unturned picture with the fewest pieces at the cut setup's smallest count among the
  // first page of each category, of those that fit the play area whole: a group wider than the play
  // area is pushed back in over time, which would move pieces differently on the real program.
  void SelectSmallPicture() {
    const int width = m_shell->GetWidth() - 2 * kPlayMargin;
    const int height = m_shell->GetHeight() - 2 * kPlayMargin;
    int bestCategory = 0, bestIndex = 0, bestPieces = 0;
    const auto& packs = m_game->GetPacks();
    for (size_t c = 0; c < packs.size(); ++c) {
      for (int i = 0; i < std::min(packs[c]->GetCount(), GAME::FRAME_GALLERY::kPerPage); ++i) {
        const GAME::FRAME& frame = *packs[c]->GetFrame(i);
        const std::optional<VECTOR2I> size = PictureSize(frame.fullImagePath);
        if (frame.rotation || !size) continue;
        const VECTOR2I fitted = GAME::FittedPictureSize(size->x, size->y);
        const VECTOR2I cut = GAME::CutPictureSize(fitted.x, fitted.y, kSmallestCount);  // the size the board cuts
        const GAME::CUT_GRID grid = GAME::ComputeGrid(cut.x, cut.y, kSmallestCount);
        const int pieces = grid.columns * grid.rows;
        if (grid.columns * grid.cellW > width || grid.rows * grid.cellH > height) continue;
        if (bestPieces == 0 || pieces < bestPieces) {
          bestCategory = static_cast<int>(c) + 1;
          bestIndex = i;
          bestPieces = pieces;
        }
      }
    }
    ASSERT_GT(bestPieces, 0) << "no unturned picture fits the play area";
    ClickOn(*m_game->GetBook()->GetButtons()[static_cast<size_t>(bestCategory - 1)]);
    ASSERT_EQ(m_game->GetCategory(), bestCategory);
    ClickOn(*packs[static_cast<size_t>(bestCategory - 1)]->GetFrame(bestIndex));
  }

  // The only save, resumed from the save gallery.
  void ResumeTheSave() {
    ASSERT_TRUE(m_game->SavesExist());
    ClickOn(m_game->GetBook()->GetSavesButton());
    ASSERT_EQ(m_game->GetCategory(), PUZZLE::kSavesCategory);
    Key(INPUT_STATE::KEY_ENTER);
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
    Frames(5);
  }

  static constexpr int kPlayMargin = 50;
  static constexpr int kSmallestCount = 3;
  std::string m_players;
  std::string m_scriptPath;
  std::vector<std::string> m_lines;
};

// A small picture through the cut setup at its smallest count; its help closed once shown, Ctrl+Q
// saves it and ends the game.
TEST_F(SmokeScript, CutASmallPictureAndSave) {
  SelectSmallPicture();
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kParameters);
  Key(INPUT_STATE::KEY_ENTER);
  ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
  WaitForPieces();
  CloseHelp();
  CtrlQ();
  ASSERT_TRUE(fs::exists(m_root + testutil::ReadFile(m_root + "LC.pzl") + "/1.pzl"));
  WriteScript();
}

// The save resumed, two of its pieces joined, and saved again with Ctrl+Q.
TEST_F(SmokeScript, ResumeJoinTwoPiecesAndSave) {
  ResumeTheSave();
  JoinFirstTwo();
  CtrlQ();
  WriteScript();
}

// The save resumed and put together; Enter closes the level window.
TEST_F(SmokeScript, ResumeAndFinish) {
  ResumeTheSave();
  PutTogether();
  PUZZLE_PIECES_SYSTEM& board = *m_game->GetBoard();
  for (int i = 0; i < 1000 && !board.IsLevelWon(); ++i) Frame();
  ASSERT_TRUE(board.IsLevelWon());
  Frames(10);
  Key(INPUT_STATE::KEY_ENTER);
  Frames(2);
  ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);
  WriteScript();
}

}  // namespace
