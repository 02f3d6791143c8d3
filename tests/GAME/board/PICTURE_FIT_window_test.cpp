// Every catalogue picture, solved, lies on the table in every screen mode the game offers (the three
// fixed modes and desktop sizes): inside the play rectangle, below the score plate and above the play
// panel. Reads the built game's catalogue and pictures.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "BOARD_SCENE_fixture.h"

namespace {

using GAME::PUZZLE_PIECES_SYSTEM;

class PictureFitWindow : public ::testing::TestWithParam<VECTOR2I> {
 protected:
  void SetUp() override {
    const std::string game = boardtest::GameDir();
    if (game.empty()) GTEST_SKIP() << "no game data in this build (ST_BUILD_DATA off): skipped";
    boardtest::EnterGameFolder(game);
    ASSERT_TRUE(boardtest::OpenScene(GetParam().x, GetParam().y));
    m_record.SetDefaults(0, false);
  }
  PUZZLE_PLAYER_PROFILE m_record;
};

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
    // Solved, the pieces lie on the picture's place: the picture's size around the screen's centre.
    const VECTOR2I size = VAK::ST_GAME::Get()->GetGrafix()->GetTextureSize(board.Picture()->GetTexture());
    ASSERT_GT(size.x, 100) << name;
    const int left = centre.x - size.x / 2;
    const int top = centre.y - size.y / 2;
    const VECTOR2I tl = board.Logic().PlayTopLeft();
    const VECTOR2I br = board.Logic().PlayBottomRight();
    EXPECT_GE(left, tl.x) << name;
    EXPECT_LE(left + size.x, br.x) << name;
    EXPECT_GE(top, std::max(tl.y, plateBottom)) << name;
    EXPECT_LE(top + size.y, std::min(br.y, panelTop)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PictureFitWindow,
                         ::testing::Values(VECTOR2I{1024, 768}, VECTOR2I{1440, 900}, VECTOR2I{1920, 1080},
                                           VECTOR2I{1366, 768}, VECTOR2I{1280, 1024}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
