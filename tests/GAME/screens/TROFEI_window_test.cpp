// Trophy icons with their fading hints, and the menu's trophy panel.
#include "GAME/screens/TROFEI.h"

#include <gtest/gtest.h>

#include "GAME/board/PUZZLE_RESULT.h"
#include "GAME/screens/TROFEI_PANEL.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "SCREENS_fixture.h"

namespace {

class TrophyTest : public screentest::ScreensTest {
 protected:
  // Builds a trophy icon while the trofei pack is current. With below set, the hint is placed at
  // the icon's lower edge; otherwise it takes the panel's place near the screen centre.
  std::unique_ptr<GAME::TROFEI> Make(bool below, const std::string& text = "AB") {
    CURRENT_PACK pack(GAME_RESOURCES::trofei_pack);
    auto t = std::make_unique<GAME::TROFEI>(GAME_RESOURCES::lord, below);
    t->SetText(text);
    t->SetFont(m_font.get());
    return t;
  }
  std::unique_ptr<VAK::TROFEI_PANEL> MakePanel(const PUZZLE_PLAYER_PROFILE& record) {
    // Panel icons are built while the gui pack is current; the reached and unreached looks come
    // from the record's trophy levels.
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    return std::make_unique<VAK::TROFEI_PANEL>(m_font.get(), &record);
  }
  // Points the mouse at the sprite's position, which these tests treat as inside the icon.
  static void MouseTo(const JSPRITE& s) { Input().OnMouseMove(int(s.position.x), int(s.position.y)); }
};

TEST_F(TrophyTest, TheHintFadesInOverTheIconAndVanishesAtOnceOutside) {
  auto t = Make(true);
  t->SetPosition(300, 300);
  // Hover time grows by 0.1 per Update, and six updates bring it to kFadeSeconds. The hit area
  // stops one pixel short of half the icon's width, so x = 300 + kIconW/2 already counts as
  // outside, and the time drops straight to 0.
  Input().OnMouseMove(300 + screentest::kIconW / 2 - 1, 300);  // just inside
  t->Update();
  EXPECT_TRUE(t->IsHovered());
  EXPECT_FLOAT_EQ(t->GetHoverTime(), 0.1f);
  for (int i = 0; i < 5; ++i) t->Update();
  EXPECT_FLOAT_EQ(t->GetHoverTime(), GAME::TROFEI::kFadeSeconds);
  Input().OnMouseMove(300 + screentest::kIconW / 2, 300);  // on the border: outside
  t->Update();
  EXPECT_FALSE(t->IsHovered());
  EXPECT_FLOAT_EQ(t->GetHoverTime(), 0.0f);

  auto silent = Make(true, "");
  silent->SetPosition(300, 300);
  Input().OnMouseMove(300, 300);
  silent->Update();
  // Even with the pointer on the icon's centre, a trophy without text never counts as hovered.
  EXPECT_FALSE(silent->IsHovered()) << "no text, no hint";
}

TEST_F(TrophyTest, TheHintBelowTheIconIsEightPixelsWiderOnTheRight) {
  auto t = Make(true);
  t->SetPosition(300, 300);
  Input().OnMouseMove(300, 300);
  t->Update();
  t->DrawHint();
  const int tw = m_font->GetTextWidth("AB");
  const auto& box = t->GetHintBox();
  // The box is left, top, right, bottom. Vertically it is centred on the icon's bottom edge and is
  // 1.2 line heights tall, truncated to int: with a 20 px line, that is edge - 12 to edge + 12.
  EXPECT_EQ(box[0], 300 - tw / 2);
  EXPECT_EQ(box[2], 300 + tw / 2 + 8);
  const int edge = 300 + screentest::kIconH / 2;
  const int s = m_font->GetLineHeight();
  EXPECT_EQ(box[1], int(edge - 1.2f * s / 2));
  EXPECT_EQ(box[3], int(edge + 1.2f * s / 2));
}

// A later line longer than the first still lies inside the box.
TEST_F(TrophyTest, ThePanelHintBoxHoldsItsWidestLine) {
  auto t = Make(false, "A\nABBA\nB");
  t->SetPosition(300, 300);
  Input().OnMouseMove(300, 300);
  t->Update();
  t->DrawHint();
  const VECTOR2I c = Centre();
  const int widest = m_font->GetTextWidth("ABBA");
  const auto& box = t->GetHintBox();
  // Here the box is centred on the screen rather than the icon: 5 px of margin on each side of the
  // widest line, starting 180 px below the centre and as tall as the three lines.
  EXPECT_EQ(box[0], c.x - widest / 2 - 5);
  EXPECT_EQ(box[2], c.x + widest / 2 + 5);
  EXPECT_EQ(box[1], c.y + 180);
  EXPECT_EQ(box[3], c.y + 180 + 3 * m_font->GetLineHeight());
}

TEST_F(TrophyTest, ANewPlayerSeesEveryTrophyFadedAtItsFirstLevel) {
  PUZZLE_PLAYER_PROFILE record;
  record.SetDefaults(0, true);
  const auto panel = MakePanel(record);
  const auto& trophies = panel->GetTrophies();
  ASSERT_EQ(trophies.size(), 7u);
  for (const auto& t : trophies) {
    EXPECT_EQ(t->GetColor(), GAME::TROFEI::kUnreachedColor);
    EXPECT_EQ(t->GetWidth(), screentest::kIconW) << "every icon came from the trofei pack";
  }
  // Upper row 4, 1, 2, 3 from the left, lower row 7, 5, 6.
  const VECTOR2I c = Centre();
  const int w = screentest::kIconW;
  // Icons in the upper row, at c.y - 100, are 20 px apart edge to edge (w + 20 between centres).
  // Icons in the lower row, at c.y + 100, are 10 px apart, with index 4 centred.
  const VECTOR2F expected[] = {{float(c.x - w / 2 - 10), float(c.y - 100)},  {float(c.x + w / 2 + 10), float(c.y - 100)},
                               {float(c.x + w / 2 * 3 + 30), float(c.y - 100)}, {float(c.x - w / 2 * 3 - 30), float(c.y - 100)},
                               {float(c.x), float(c.y + 100)},                 {float(c.x + w + 10), float(c.y + 100)},
                               {float(c.x - w - 10), float(c.y + 100)}};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(trophies[i]->position, expected[i]) << i;
}

TEST_F(TrophyTest, AReachedLevelShowsItsOwnIconAtFullColour) {
  PUZZLE_PLAYER_PROFILE record;
  record.SetDefaults(0, true);
  record.trophies[GAME::COLLECTOR] = 5;
  record.trophies[GAME::LORD] = 1;
  // The chosen bitmap is only visible through the loader's log on stdout, so construction is
  // captured.
  testing::internal::CaptureStdout();
  const auto panel = MakePanel(record);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find(GAME_RESOURCES::collector + "5.bmp"), std::string::npos) << log;
  EXPECT_EQ(panel->GetTrophies()[GAME::COLLECTOR]->GetColor(), 0xFFFFFFFFu);
  EXPECT_EQ(panel->GetTrophies()[GAME::LORD]->GetColor(), 0xFFFFFFFFu);
  EXPECT_EQ(panel->GetTrophies()[GAME::SAGE]->GetColor(), GAME::TROFEI::kUnreachedColor);
}

TEST_F(TrophyTest, MovingToAnotherTrophyRestartsItsFadeAndEnterCloses) {
  PUZZLE_PLAYER_PROFILE record;
  record.SetDefaults(0, true);
  // The hover tests need non-empty texts, since a trophy without text never shows a hint.
  GAME_STRINGS::trofey_collector = "A";
  GAME_STRINGS::trofey_sage = "B";
  const auto panel = MakePanel(record);
  const auto& trophies = panel->GetTrophies();
  MouseTo(*trophies[GAME::COLLECTOR]);
  // Escape returns 0 on each of three frames, so it does not close the panel. The collector's
  // hover time reaches 0.3 over those frames.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(KeyFrame(*panel, INPUT_STATE::KEY_ESCAPE, i == 0 ? 'd' : '-'), 0);
  EXPECT_TRUE(trophies[GAME::COLLECTOR]->IsHovered());
  EXPECT_FLOAT_EQ(trophies[GAME::COLLECTOR]->GetHoverTime(), 0.3f);
  MouseTo(*trophies[GAME::SAGE]);
  EXPECT_EQ(panel->Update(0, 0.0f), 0);
  EXPECT_FALSE(trophies[GAME::COLLECTOR]->IsHovered());
  EXPECT_TRUE(trophies[GAME::SAGE]->IsHovered());
  // Moving to another trophy drops the first one's hover and starts the new one at a single 0.1
  // step.
  EXPECT_FLOAT_EQ(trophies[GAME::SAGE]->GetHoverTime(), 0.1f);
  // Enter returns -1, which closes the panel.
  EXPECT_EQ(KeyFrame(*panel, INPUT_STATE::KEY_ENTER, 'd'), -1);
}

}  // namespace
