// A player's name where the game draws it, on the real art at 1024 x 768 and at 1920 x 1080 (each
// the desktop's size, full screen): the welcome line keeps to the paper of the plate at the top of the
// menu and every row of the player list keeps its name before the row's end, a long name drawn cut;
// a short name is drawn whole, and the name itself (the player, the list's item) stays whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "GAME/screens/GAME_FLOW_fixture.h"
#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PROFILE.h"
#include "ST/files/UTF.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTON.h"
#include "ST/ui/JLISTBOX.h"

namespace {

const std::string kLong = "Константинопольский";
const std::string kWide = "WWWWWWWWWWWW";
const std::string kShort = "Bob";

// The paper of the plate starts this far in from each side of its image, inside the wooden rim.
constexpr float kPlateRim = 24.0f;

struct NAMES_CASE {
  VECTOR2I mode;
  std::string current;  // the last player, whom the game starts with
};

void PrintTo(const NAMES_CASE& c, std::ostream* out) {
  *out << c.mode.x << "x" << c.mode.y << " " << c.current;
}

// A glyph quad's horizontal extent and vertical middle.
struct GLYPH {
  float left = 0.0f;
  float right = 0.0f;
  float middle = 0.0f;
};

class PlayerNames : public gameflow::GameFlowTest, public ::testing::WithParamInterface<NAMES_CASE> {
 protected:
  PlayerNames() { m_desktop = GetParam().mode; }

  // The game in the desktop's mode, full screen, as a player who chose it.
  void SetUp() override {
    GameFlowTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    PUZZLE_PLAYER_PROFILE& record = *m_game->GetProfile()->GetSettings();
    record.screen = 0;
    record.fullScreen = 1;
    m_game->SetPrefences(false);
    Frame();
    ASSERT_EQ(m_shell->GetWidth(), GetParam().mode.x);
  }

  void MakePlayers() override {
    for (const std::string& name : {kShort, kWide, kLong}) {
      std::filesystem::create_directories(m_root + name);
      PUZZLE_PLAYER_PROFILE record;
      record.SetDefaults(0, true);
      record.grabHelpPending = 0;
      const auto bytes = record.ToBytes();
      ASSERT_EQ(SYS_UTILS::Get().WriteBlock(m_root + name + "/set.bin", bytes.data(), bytes.size()), 0);
    }
    testutil::WriteFile(m_root + "LC.pzl", GetParam().current);
  }

  // The big font's glyphs drawn by the last executed frame.
  std::vector<GLYPH> Glyphs() {
    const VAKTEX sheet = big_font->GetSprite()->GetTexture();
    std::vector<GLYPH> glyphs;
    for (const DRAW_ITEM& item : m_shell->GetGrafix()->GetDrawList().items) {
      if (item.kind != DRAW_KIND::QUAD || item.texture != sheet) continue;
      glyphs.push_back({item.v[0].x, item.v[2].x, (item.v[0].y + item.v[2].y) / 2.0f});
    }
    return glyphs;
  }

  // How many glyph quads the font draws for the text when nothing of it is cut.
  static int GlyphCount(const std::string& text) {
    const std::u16string codes = UTF::ToUtf16(text);
    return static_cast<int>(std::count_if(codes.begin(), codes.end(), [](char16_t c) {
      return big_font->FindChar(c) != nullptr;
    }));
  }
};

TEST_P(PlayerNames, TheWelcomeLineKeepsToThePlate) {
  ASSERT_EQ(m_game->GetProfile()->GetName(), GetParam().current) << "the name stays whole";
  ExecutedFrame();
  const JBUTTON& plate = *m_game->GetPlayerButton();
  const float half = static_cast<float>(plate.GetQuadWidth()) / 2.0f;
  const float bottom = plate.position.y + static_cast<float>(plate.GetQuadHeight()) / 2.0f;
  std::vector<GLYPH> line = Glyphs();
  std::erase_if(line, [&](const GLYPH& g) { return g.middle > bottom; });
  ASSERT_FALSE(line.empty()) << "the welcome line is drawn";
  for (const GLYPH& g : line) {
    EXPECT_GE(g.left, plate.position.x - half + kPlateRim);
    EXPECT_LE(g.right, plate.position.x + half - kPlateRim);
  }
  if (GetParam().current == kShort) {
    EXPECT_EQ(static_cast<int>(line.size()), GlyphCount(GAME_STRINGS::Format("main_header", kShort)));
  }
}

// The list holds every player whoever plays: one current player is enough.
class PlayerList : public PlayerNames {};

TEST_P(PlayerList, TheRowsKeepTheirNamesInside) {
  ClickOn(*m_game->GetPlayerButton());
  GAME::PAZZLE_PROFILE_MANAGER* players = m_game->GetProfile()->GetManager();
  ASSERT_NE(players, nullptr);
  ExecutedFrame();
  const JLISTBOX& list = *players->GetList();
  ASSERT_EQ(list.GetItemCount(), 3);
  // The names stand right of the numbers, from 100 pixels into the box; the scroll bar stands at its
  // right edge.
  const float textX = list.position.x + 100.0f;
  const float rowEnd = list.position.x + list.scale.x;
  std::vector<std::vector<GLYPH>> rows(3);
  for (const GLYPH& g : Glyphs()) {
    if (g.left < textX - 1.0f || g.middle < list.position.y || g.middle > list.position.y + list.scale.y) continue;
    const float row = (g.middle - list.position.y - 40.0f) / static_cast<float>(list.GetRowHeight());
    rows[static_cast<size_t>(std::clamp(static_cast<int>(std::lround(row)), 0, 2))].push_back(g);
    EXPECT_LE(g.right, rowEnd);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string& name = list.GetItem(2 - i).text;
    EXPECT_FALSE(rows[static_cast<size_t>(i)].empty()) << name;
    if (name == kShort) {
      EXPECT_EQ(static_cast<int>(rows[static_cast<size_t>(i)].size()), GlyphCount(kShort)) << "drawn whole";
    }
  }
  for (const std::string& name : {kShort, kWide, kLong}) EXPECT_TRUE(list.Contains(name)) << name;
  EXPECT_EQ(players->GetSelectedName(), list.GetItem(2).text) << "the newest, whole";
}

std::string CaseName(const ::testing::TestParamInfo<NAMES_CASE>& info) {
  const NAMES_CASE& c = info.param;
  const std::string who = c.current == kLong ? "Long" : c.current == kWide ? "Wide" : "Short";
  return std::to_string(c.mode.x) + "x" + std::to_string(c.mode.y) + who;
}

INSTANTIATE_TEST_SUITE_P(, PlayerNames,
                         ::testing::Values(NAMES_CASE{{1024, 768}, kLong}, NAMES_CASE{{1024, 768}, kWide},
                                           NAMES_CASE{{1024, 768}, kShort}, NAMES_CASE{{1920, 1080}, kLong},
                                           NAMES_CASE{{1920, 1080}, kWide}, NAMES_CASE{{1920, 1080}, kShort}),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(, PlayerList,
                         ::testing::Values(NAMES_CASE{{1024, 768}, kLong}, NAMES_CASE{{1920, 1080}, kLong}), CaseName);

}  // namespace
