// The play panel: tool codes of clicks, Escape and a held press, the dock's lift and push at the
// mouse, and latched tools.
#include "GAME/screens/PLAY_PANEL.h"

#include <gtest/gtest.h>

#include "MENU_fixture.h"
#include "ST/ui/BUTTONACT.h"

namespace {

using GAME::PLAY_PANEL;
using menutest::Frame;

class PlayPanel : public menutest::MenuScreensTest {
 protected:
  void SetUp() override {
    MenuScreensTest::SetUp();
    m_panel = std::make_unique<PLAY_PANEL>(GAME_RESOURCES::play_panel::panel);
    m_panel->SetPosition(kX, kY);
  }
  int Step(int x, int y, char left = '-') {
    return Frame([&] { return m_panel->Update(0, 0.0f); }, x, y, left);
  }
  // The resting place, moved by dx.
  VECTOR2F Rest(int code, int dx = 0) const {
    return {float(int(kX + PLAY_PANEL::GetOffset(code)) + dx), float(kY)};
  }
  const BUTTONACT& B(int code) const { return *m_panel->GetButton(code); }

  static constexpr int kX = 512;
  static constexpr int kY = 745;
  std::unique_ptr<PLAY_PANEL> m_panel;
};

TEST_F(PlayPanel, ToolsRestAtTheirOffsetsAndClickGivesTheirCode) {
  EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr);  // the pack pair is cleared
  EXPECT_EQ(B(PLAY_PANEL::kSettings).position.x, 724.0f);  // 512 + 212.5
  for (int code = 1; code <= 8; ++code) {
    const VECTOR2F at = Rest(code);
    EXPECT_EQ(Step(int(at.x), int(at.y), 'd'), PLAY_PANEL::kHeld) << code;
    EXPECT_EQ(Step(int(at.x), int(at.y), 'u'), code) << code;
    EXPECT_EQ(Step(0, 0), PLAY_PANEL::kNothing) << code;
  }
}

TEST_F(PlayPanel, TheDockLiftsTheToolUnderTheMouseAndPushesItsNeighbours) {
  const VECTOR2F hint = Rest(PLAY_PANEL::kHint);
  EXPECT_EQ(Step(int(hint.x), int(hint.y)), PLAY_PANEL::kNothing);
  EXPECT_FLOAT_EQ(B(PLAY_PANEL::kHint).scale.y, 1.4f);
  EXPECT_EQ(B(PLAY_PANEL::kHint).position, VECTOR2F(hint.x, hint.y - 31));
  EXPECT_EQ(B(PLAY_PANEL::kBorder).position, Rest(PLAY_PANEL::kBorder, -14));
  EXPECT_EQ(B(PLAY_PANEL::kSort).position, Rest(PLAY_PANEL::kSort, 14));
  EXPECT_FLOAT_EQ(B(PLAY_PANEL::kBorder).scale.y, 0.7f);
  for (int code : {PLAY_PANEL::kMagnifier, PLAY_PANEL::kGhost, PLAY_PANEL::kImage, PLAY_PANEL::kSettings,
                   PLAY_PANEL::kExit}) {
    EXPECT_EQ(B(code).position, Rest(code)) << code;
    EXPECT_FLOAT_EQ(B(code).scale.y, 0.7f) << code;
  }
  // The mouse gone, every tool rests again.
  Step(0, 0);
  EXPECT_EQ(B(PLAY_PANEL::kHint).position, hint);
  EXPECT_EQ(B(PLAY_PANEL::kBorder).position, Rest(PLAY_PANEL::kBorder));
}

TEST_F(PlayPanel, EscapeAsksToQuitUnlessHidden) {
  const VECTOR2F sort = Rest(PLAY_PANEL::kSort);
  menutest::Input().OnKeyDown(INPUT_STATE::KEY_ESCAPE);
  EXPECT_EQ(Step(int(sort.x), int(sort.y), 'd'), PLAY_PANEL::kExit);
  EXPECT_EQ(Step(int(sort.x), int(sort.y), 'u'), PLAY_PANEL::kNothing);  // Escape counts once
  menutest::Input().OnKeyUp(INPUT_STATE::KEY_ESCAPE);
  Step(0, 0);

  m_panel->Hide();
  menutest::Input().OnKeyDown(INPUT_STATE::KEY_ESCAPE);
  EXPECT_EQ(Step(int(sort.x), int(sort.y), 'd'), PLAY_PANEL::kNothing);
  EXPECT_EQ(Step(int(sort.x), int(sort.y), 'u'), PLAY_PANEL::kNothing);
  m_panel->Show();
  EXPECT_EQ(Step(int(sort.x), int(sort.y)), PLAY_PANEL::kNothing);
}

TEST_F(PlayPanel, AHeldPressIsKeptFromTheBoardUntilTheRelease) {
  const VECTOR2F settings = Rest(PLAY_PANEL::kSettings);
  EXPECT_EQ(Step(int(settings.x), int(settings.y), 'd'), PLAY_PANEL::kHeld);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Step(int(settings.x), int(settings.y)), PLAY_PANEL::kHeld);
  EXPECT_EQ(Step(int(settings.x), int(settings.y), 'u'), PLAY_PANEL::kSettings);
}

// A latched tool shows its latched look while pressed, but the press is the panel's as for any tool:
// the board never sees it.
TEST_F(PlayPanel, LatchedToolsStillClickAndKeepTheirPressFromTheBoard) {
  m_panel->LatchButton(PLAY_PANEL::kMagnifier);
  EXPECT_FALSE(B(PLAY_PANEL::kMagnifier).IsEnabled());
  const VECTOR2F mag = Rest(PLAY_PANEL::kMagnifier);
  EXPECT_EQ(Step(int(mag.x), int(mag.y), 'd'), PLAY_PANEL::kHeld);
  EXPECT_EQ(Step(int(mag.x), int(mag.y)), PLAY_PANEL::kHeld);
  EXPECT_EQ(B(PLAY_PANEL::kMagnifier).GetState(), JBUTTONMAP4::STATE_DISABLED);
  EXPECT_EQ(Step(int(mag.x), int(mag.y), 'u'), PLAY_PANEL::kMagnifier);
  m_panel->ReleaseButton(PLAY_PANEL::kMagnifier);
  EXPECT_TRUE(B(PLAY_PANEL::kMagnifier).IsEnabled());

  // A click on the latched border filter shows it normal again; the game object decides the look.
  m_panel->LatchButton(PLAY_PANEL::kBorder);
  const VECTOR2F border = Rest(PLAY_PANEL::kBorder);
  EXPECT_EQ(Step(int(border.x), int(border.y), 'd'), PLAY_PANEL::kHeld);
  EXPECT_EQ(Step(int(border.x), int(border.y), 'u'), PLAY_PANEL::kBorder);
  EXPECT_TRUE(B(PLAY_PANEL::kBorder).IsEnabled());

  m_panel->LatchButton(PLAY_PANEL::kSettings);  // no latched look for the options
  m_panel->LatchButton(0);
  m_panel->ReleaseButton(42);
  EXPECT_TRUE(B(PLAY_PANEL::kSettings).IsEnabled());
}

}  // namespace
