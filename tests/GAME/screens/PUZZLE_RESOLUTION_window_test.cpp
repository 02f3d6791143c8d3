// The screen-mode dialog and its countdown confirmation: which modes a desktop is offered, what each
// choice writes into the record, and how a change is kept, cancelled or reverted by the countdown.
#include "GAME/screens/PUZZLE_RESOLUTION.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GAME/screens/APPLY_RESOLUTION.h"
#include "GAME/screens/RESOLUTION_ITEM.h"
#include "WINDOWS_fixture.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JBUTTONMAP4.h"

namespace {

using namespace windowtest;
using GAME::PUZZLE_RESOLUTION;

// Fixture for the mode dialog tests. The record it holds is the one the dialog reads and writes
// directly, so tests check it after each click rather than only after the dialog closes.
class ModeDialog : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    // Each test starts from the 1024 x 768 mode, windowed. Tests that need another start either
    // call SetDefaults again or overwrite fields before opening the dialog.
    m_record.SetDefaults(PUZZLE_RESOLUTION::kModeXga, false);
  }
  // Builds the dialog while the gui pack is current. The CURRENT_PACK guard holds the pack only
  // for the construction, so each call gives a fresh dialog over the same record.
  std::unique_ptr<PUZZLE_RESOLUTION> Open() {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    return std::make_unique<PUZZLE_RESOLUTION>(nullptr, &m_record);
  }
  // Turns a line's integer position into the float point that ClickAt takes.
  static VECTOR2F At(GAME::RESOLUTION_ITEM* line) {
    return {static_cast<float>(line->GetPosition().x), static_cast<float>(line->GetPosition().y)};
  }

  PUZZLE_PLAYER_PROFILE m_record;
};

TEST_F(ModeDialog, OnlyModesThatFitInsideTheDesktopAreOffered) {
  struct Case {
    VECTOR2I desktop;
    bool xga, macAir, fullHd;
  };
  // The desktop size decides which lines appear. 1280 x 768 offers none, because a 768-tall window
  // does not fit. 1440 x 900 offers only the first. Even 1920 x 1080 offers no third line, since a
  // window equal to the desktop does not fit with its frame.
  const Case cases[] = {{{1024, 768}, false, false, false},
                        {{1280, 768}, false, false, false},
                        {{1440, 900}, true, false, false},
                        {{1920, 1080}, true, true, false},
                        {{2560, 1440}, true, true, true}};
  // The leading newline lets the expected label be written as this string, then "\n(", the size
  // and ")".
  GAME_STRINGS::dialog_select_resolution_system = "\nsystem";
  for (const Case& c : cases) {
    VAK::ST_GAME::Get()->SetDesktopSize(c.desktop);
    auto dialog = Open();
    const std::string size = std::to_string(c.desktop.x) + "x" + std::to_string(c.desktop.y);
    EXPECT_EQ(dialog->GetModeLine(0) != nullptr, c.xga) << size;
    EXPECT_EQ(dialog->GetModeLine(1) != nullptr, c.macAir) << size;
    EXPECT_EQ(dialog->GetModeLine(2) != nullptr, c.fullHd) << size;
    EXPECT_EQ(dialog->GetDesktopLine()->GetLabel(), "\nsystem\n(" + size + ")");
    // The stored 1024 x 768 is checked only where it is offered.
    EXPECT_EQ(dialog->GetModeLine(0) && dialog->GetModeLine(0)->IsChecked(), c.xga) << size;
    // The desktop line stays unchecked because the stored mode is the fixed one, not the desktop
    // code.
    EXPECT_FALSE(dialog->GetDesktopLine()->IsChecked()) << size;
  }
}

TEST_F(ModeDialog, OkWithTheModeAsItWasClosesWithoutConfirmation) {
  auto dialog = Open();
  // Each update passes code 0 and a zero frame time; ClickAt and PressKey drive the dialog through
  // it.
  const UPDATE update = [&] { return dialog->Update(0, 0.0f); };
  (void)ClickAt(update, At(dialog->GetModeLine(1)));
  // Picking a line writes the mode into the record at once, before OK.
  EXPECT_EQ(m_record.screen, PUZZLE_RESOLUTION::kModeMacAir);
  (void)ClickAt(update, At(dialog->GetModeLine(0)));
  // After going back to the opening mode, OK finds nothing changed: it returns kUnchanged and
  // builds no confirmation.
  EXPECT_EQ(ClickAt(update, dialog->GetOkButton()->position), PUZZLE_RESOLUTION::kUnchanged);
  EXPECT_EQ(dialog->GetConfirmation(), nullptr);
}

TEST_F(ModeDialog, AChangeCountsDownAndIsKeptOnlyByOk) {
  auto dialog = Open();
  const UPDATE update = [&] { return dialog->Update(0, 0.0f); };
  (void)ClickAt(update, At(dialog->GetModeLine(1)));
  EXPECT_TRUE(dialog->GetModeLine(1)->IsChecked());
  EXPECT_FALSE(dialog->GetModeLine(0)->IsChecked());
  // Enter acts as OK. A changed mode returns kApply and opens the countdown.
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), PUZZLE_RESOLUTION::kApply);
  GAME::APPLY_RESOLUTION* confirm = dialog->GetConfirmation();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->GetShownSeconds(), 15);
  SetFrameTime(0.18f);
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), 0) << "no key answers the confirmation";
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ESCAPE), 0);
  EXPECT_EQ(confirm->GetShownSeconds(), 14) << "15 - 4 x 0.18 rounds to 14";
  // Only the confirmation's own OK ends it early with kKept. The confirmation is dropped and the
  // new mode stays in the record.
  EXPECT_EQ(ClickAt(update, confirm->GetOkButton()->position), PUZZLE_RESOLUTION::kKept);
  EXPECT_EQ(dialog->GetConfirmation(), nullptr);
  EXPECT_EQ(m_record.screen, PUZZLE_RESOLUTION::kModeMacAir);
}

// The confirmation stands over the dialog as the dialog over the menu: the dialog behind it dimmed.
TEST_F(ModeDialog, TheConfirmationDimsTheDialogBehindIt) {
  DIMMER dimmer;
  auto dialog = Open();
  const UPDATE update = [&] { return dialog->Update(0, 0.0f); };
  (void)ClickAt(update, At(dialog->GetModeLine(1)));
  ASSERT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), PUZZLE_RESOLUTION::kApply);
  ASSERT_NE(dialog->GetConfirmation(), nullptr);
  // Collects what the dialog draws into the overlay; an item's index in this list gives its
  // drawing order.
  const std::vector<DRAW_ITEM> drawn = DrawnInOverlay([&] { (void)dialog->Draw(0); });
  const int window = IndexOf(drawn, dialog->GetTexture());
  const int dim = IndexOf(drawn, dimmer.Texture());
  const int confirmation = IndexOf(drawn, dialog->GetConfirmation()->GetTexture());
  ASSERT_GE(window, 0);
  // A later index is drawn on top: the dim covers the window, and the confirmation covers the dim.
  EXPECT_GT(dim, window);
  EXPECT_GT(confirmation, dim);
}

TEST_F(ModeDialog, CountdownEndOrCancelRevertsAndTheDialogStays) {
  // Runs both revert paths, letting the countdown run out and pressing Cancel, each from a fresh
  // record and dialog.
  for (const bool waited : {true, false}) {
    m_record.SetDefaults(PUZZLE_RESOLUTION::kModeXga, false);
    auto dialog = Open();
    const UPDATE update = [&] { return dialog->Update(0, 0.0f); };
    (void)ClickAt(update, At(dialog->GetDesktopLine()));
    // Choosing the desktop line also sets fullScreen, since the desktop mode is only shown full
    // screen.
    EXPECT_EQ(m_record.screen, PUZZLE_RESOLUTION::kModeDesktop);
    EXPECT_EQ(m_record.fullScreen, 1);
    ASSERT_EQ(ClickAt(update, dialog->GetOkButton()->position), PUZZLE_RESOLUTION::kApply);
    int rc = 0;
    if (waited) {
      // With one second per frame, each Step takes one second off the 15 shown, so the countdown
      // ends on the fifteenth update.
      SetFrameTime(1.0f);
      int updates = 0;
      while (rc == 0 && updates < 100) rc = Step(update), ++updates;
      EXPECT_EQ(updates, 15);
    } else {
      rc = ClickAt(update, dialog->GetConfirmation()->GetCancelButton()->position);
    }
    EXPECT_EQ(rc, PUZZLE_RESOLUTION::kApply) << "the old mode is back in the record, to be applied";
    EXPECT_EQ(m_record.screen, PUZZLE_RESOLUTION::kModeXga);
    EXPECT_EQ(m_record.fullScreen, 0);
    EXPECT_EQ(dialog->GetConfirmation(), nullptr);
    EXPECT_TRUE(dialog->GetModeLine(0)->IsChecked());
    EXPECT_FALSE(dialog->GetDesktopLine()->IsChecked());
    EXPECT_FALSE(dialog->GetFullScreenLine()->IsChecked());
    // Short frames again, so the updates that ClickAt runs in the next pass take almost nothing
    // off that pass's countdown.
    SetFrameTime(0.02f);
  }
}

TEST_F(ModeDialog, TheDesktopModeLocksFullScreenAndFixedModesToggleIt) {
  auto dialog = Open();
  const UPDATE update = [&] { return dialog->Update(0, 0.0f); };
  // On a fixed mode the full-screen line toggles the flag and reports kFullScreenToggled on every
  // click.
  EXPECT_EQ(ClickAt(update, At(dialog->GetFullScreenLine())), PUZZLE_RESOLUTION::kFullScreenToggled);
  EXPECT_EQ(m_record.fullScreen, 1);
  EXPECT_EQ(ClickAt(update, At(dialog->GetFullScreenLine())), PUZZLE_RESOLUTION::kFullScreenToggled);
  EXPECT_EQ(m_record.fullScreen, 0);

  (void)ClickAt(update, At(dialog->GetDesktopLine()));
  EXPECT_TRUE(dialog->GetFullScreenLine()->IsChecked());
  // Under the desktop mode the line is locked: the click returns 0 and the flag stays set.
  EXPECT_EQ(ClickAt(update, At(dialog->GetFullScreenLine())), 0);
  EXPECT_TRUE(dialog->GetFullScreenLine()->IsChecked());
  EXPECT_EQ(m_record.fullScreen, 1);

  // Cancel puts the mode of the opening back.
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ESCAPE), PUZZLE_RESOLUTION::kClosed);
  EXPECT_EQ(m_record.screen, PUZZLE_RESOLUTION::kModeXga);
  EXPECT_EQ(m_record.fullScreen, 0);
}

TEST_F(ModeDialog, AStoredModeThatIsNotOfferedChecksNoLine) {
  // A 1440 x 900 desktop offers no third line, so the stored third mode has no line to check. The
  // desktop line is not checked in its place either.
  VAK::ST_GAME::Get()->SetDesktopSize({1440, 900});
  m_record.screen = PUZZLE_RESOLUTION::kModeFullHd;
  auto dialog = Open();
  EXPECT_FALSE(dialog->GetModeLine(0)->IsChecked());
  EXPECT_FALSE(dialog->GetDesktopLine()->IsChecked());
  EXPECT_EQ(dialog->GetModeLine(2), nullptr);
}

// A window is offered only where it fits inside the desktop with its frame: on a 1366 x 768 desktop
// the stored 1024 x 768 (the default where the desktop lists no such mode) stays full screen, since a
// window as tall as the desktop would push its own buttons off the screen.
TEST_F(ModeDialog, AModeWithoutALineCannotBeMadeAWindow) {
  VAK::ST_GAME::Get()->SetDesktopSize({1366, 768});
  m_record.SetDefaults(PUZZLE_RESOLUTION::kModeXga, true);
  auto dialog = Open();
  const UPDATE update = [&] { return dialog->Update(0, 0.0f); };
  ASSERT_EQ(dialog->GetModeLine(0), nullptr);
  ASSERT_TRUE(dialog->GetFullScreenLine()->IsChecked());
  // With no line for the stored mode, full screen cannot be turned off: the click returns 0.
  EXPECT_EQ(ClickAt(update, At(dialog->GetFullScreenLine())), 0);
  EXPECT_TRUE(dialog->GetFullScreenLine()->IsChecked());
  EXPECT_EQ(m_record.fullScreen, 1);
  // Nothing changed, so OK returns kUnchanged and no countdown starts.
  EXPECT_EQ(ClickAt(update, dialog->GetOkButton()->position), PUZZLE_RESOLUTION::kUnchanged);
}

}  // namespace
