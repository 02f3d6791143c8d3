// Every catalogue picture, solved, lies on the table in every screen mode the game offers (the three
// fixed modes and desktop sizes): its pieces, whole cells from the picture's corner at every count it
// can be cut into, inside the play rectangle, below the score plate and above the play panel, where
// resting pieces stay on their places. Reads the built game's catalogue and pictures.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "BOARD_SCENE_fixture.h"
#include "GAME/board/PIECE_CUTTER.h"

namespace {

using GAME::PUZZLE_PIECES_SYSTEM;
using boardtest::Frame;
using boardtest::Frames;

class PictureFitWindow : public ::testing::TestWithParam<VECTOR2I> {
 protected:
  void SetUp() override {
    const std::string game = boardtest::GameDir();
    if (game.empty()) GTEST_SKIP() << "no game data in this build (ST_BUILD_DATA off): skipped";
    boardtest::EnterGameFolder(game);
    ASSERT_TRUE(boardtest::OpenScene(GetParam().x, GetParam().y));
    m_record.SetDefaults(0, false);
    m_record.grabHelpPending = 0;
  }
  PUZZLE_PLAYER_PROFILE m_record;
};

// Where a piece lies in the solved picture: its cell, counted from the picture's top-left corner
// around the screen's centre.
VECTOR2I Place(const GAME::PUZZLE_PIECE& p, VECTOR2I picture, VECTOR2I cell) {
  const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();
  const int left = int(float(centre.x) - float(picture.x) / 2.0f + float(cell.x / 2));
  const int top = int(float(centre.y) - float(picture.y) / 2.0f + float(cell.y / 2));
  return {left + p.column * cell.x, top + p.row * cell.y};
}

TEST_P(PictureFitWindow, EverySolvedCataloguePictureLiesOnTheTable) {
  const int w = GetParam().x;
  const int h = GetParam().y;
  const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();
  const int plateBottom = boardtest::ScorePlateBottom();
  const int panelTop = boardtest::PlayPanelTop(h);
  ASSERT_GT(plateBottom, 8);
  ASSERT_LT(panelTop, h - 8);

  pugi::xml_document catalogue;
  ASSERT_TRUE(catalogue.load_file("pzls.xml"));
  std::vector<std::string> pictures;
  for (const pugi::xml_node pack : catalogue.document_element().children()) {
    for (const pugi::xml_node picture : pack.children()) pictures.emplace_back(picture.attribute("adrFm").as_string());
  }
  ASSERT_GT(pictures.size(), 10u);
  for (const std::string& name : pictures) {
    PUZZLE_PIECES_SYSTEM board;
    {
      CURRENT_PACK pack(GAME_RESOURCES::low_pack);
      board.Init(name, 3, int(float(w) * 0.7f), &m_record, false, 1.0f, 0);
    }
    const VECTOR2I loaded = VAK::ST_GAME::Get()->GetGrafix()->GetTextureSize(board.Picture()->GetTexture());
    ASSERT_GT(loaded.x, 100) << name;
    const VECTOR2I tl = board.Logic().PlayTopLeft();
    const VECTOR2I br = board.Logic().PlayBottomRight();
    // Every count the cutter takes for the picture, from the fewest pieces to the most.
    for (int Min = GAME::ClampMin(loaded.x, loaded.y, 0); Min <= GAME::ClampMin(loaded.x, loaded.y, 1000); ++Min) {
      board.SetOptions(Min, 1.0f, false, 0);
      const VECTOR2I size = board.PictureCutSize();
      const GAME::CUT_GRID grid = GAME::ComputeGrid(size.x, size.y, Min);
      // Solved, the pieces take whole cells from the picture's top-left corner around the centre.
      const int left = centre.x - size.x / 2;
      const int top = centre.y - size.y / 2;
      const std::string at = name + " " + std::to_string(Min);
      EXPECT_GE(left, tl.x) << at;
      EXPECT_LE(left + grid.columns * grid.cellW, br.x) << at;
      EXPECT_GE(top, std::max(tl.y, plateBottom)) << at;
      EXPECT_LE(top + grid.rows * grid.cellH, std::min(br.y, panelTop)) << at;
    }
  }
}

// The board saved and resumed on a new one: the same picture size, cells and pieces.
void ExpectResumedAsSaved(std::unique_ptr<PUZZLE_PIECES_SYSTEM> board, PUZZLE_PLAYER_PROFILE& record) {
  const std::string folder = testutil::MakeTempDir("player") + "/";
  GAME_CONFIG::max_save = 150;
  ASSERT_TRUE(board->SaveGame(folder, 1));
  const VECTOR2I picture = VAK::ST_GAME::Get()->GetGrafix()->GetTextureSize(board->Picture()->GetTexture());
  const std::vector<GAME::PUZZLE_PIECE> saved = board->Logic().Pieces();
  board.reset();
  PUZZLE_PIECES_SYSTEM resumed;
  ASSERT_TRUE(resumed.LoadGame(folder + "1.pzl", &record, 1));
  EXPECT_EQ(VAK::ST_GAME::Get()->GetGrafix()->GetTextureSize(resumed.Picture()->GetTexture()), picture);
  ASSERT_EQ(resumed.Logic().Pieces().size(), saved.size());
  for (size_t id = 0; id < saved.size(); ++id) {
    EXPECT_EQ(resumed.Logic().Pieces()[id].cellSize, saved[id].cellSize) << id;
    EXPECT_EQ(resumed.Logic().Pieces()[id].position, saved[id].position) << id;
  }
}

// A 16:9 picture in 16 columns, whose cells round up (920 / 16 = 57.5): every piece laid on its place
// stays there, nothing pushes the right-hand column off it; and a save of it cuts to the same pieces.
TEST_P(PictureFitWindow, PiecesOnTheirPlacesStayThereAndASaveCutsTheSame) {
  auto board = boardtest::MakeBoard(m_record, 9, false);
  (void)Frame(*board);
  Frames(*board, 25, 0.1f);  // the fly-in
  GAME::BOARD_LOGIC& logic = board->Logic();
  ASSERT_EQ(logic.Columns(), 16);
  const VECTOR2I picture = VAK::ST_GAME::Get()->GetGrafix()->GetTextureSize(board->Picture()->GetTexture());
  const VECTOR2I cell = logic.Pieces()[0].cellSize;
  for (int id = 0; id < int(logic.Pieces().size()); ++id) {
    const GAME::PUZZLE_PIECE& p = logic.Pieces()[size_t(id)];
    const VECTOR2I place = Place(p, picture, cell);
    logic.MoveHeld(id, float(place.x) - p.position.x, float(place.y) - p.position.y);
  }
  Frames(*board, 10, 0.1f);
  for (const GAME::PUZZLE_PIECE& p : logic.Pieces()) {
    EXPECT_EQ(VECTOR2I(p.GetX(), p.GetY()), Place(p, picture, cell)) << p.column << "," << p.row;
  }
  ExpectResumedAsSaved(std::move(board), m_record);
}

// A portrait picture at its most pieces, cells already at their smallest (16 pixels), is cut with a
// row fewer to keep inside; its save names the count it was started with and resumes all the same.
TEST_P(PictureFitWindow, APictureAtItsMostPiecesResumesFromItsSave) {
  auto board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
  {
    CURRENT_PACK pack(GAME_RESOURCES::low_pack);
    board->Init("home_drum.jpg", 23, 0, &m_record, false, 0.5f, 0);
  }
  ASSERT_EQ(VAK::ST_GAME::Get()->GetGrafix()->GetTextureSize(board->Picture()->GetTexture()), VECTOR2I(368, 552));
  board->state = PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
  (void)Frame(*board);
  ASSERT_EQ(board->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
  ExpectResumedAsSaved(std::move(board), m_record);
}

INSTANTIATE_TEST_SUITE_P(Modes, PictureFitWindow,
                         ::testing::Values(VECTOR2I{1024, 768}, VECTOR2I{1440, 900}, VECTOR2I{1920, 1080},
                                           VECTOR2I{1366, 768}, VECTOR2I{1280, 1024}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
