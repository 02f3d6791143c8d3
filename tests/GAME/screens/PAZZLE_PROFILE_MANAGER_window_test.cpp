// The player selection window: the name dialog opened from it stands over a dimmed list, as every
// window stands over what waits behind it, and takes no name longer than a player's folder may be.
#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JDIALOGEDIT.h"
#include "WINDOWS_fixture.h"

namespace {

using namespace windowtest;
using GAME::PAZZLE_PROFILE_MANAGER;

class PlayerWindow : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    using R = GAME_RESOURCES;
    R::list_back = R::item = R::table;
    R::window_change_player::back = R::window_liders::back;
    R::edit_box = R::flat;
  }
  static std::unique_ptr<PAZZLE_PROFILE_MANAGER> Open() {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    return std::make_unique<PAZZLE_PROFILE_MANAGER>(0, 0, 0, 0, GAME_RESOURCES::window, GAME_RESOURCES::edit_box,
                                                    nullptr);
  }
};

TEST_F(PlayerWindow, TheNameDialogStandsOverADimmedList) {
  DIMMER dimmer;
  auto players = Open();
  (void)players->AddName("Bob");
  const UPDATE update = [&] { return players->Update(0, 0.0f); };
  (void)ClickAt(update, players->GetAddButton()->position);
  ASSERT_FALSE(players->IsListing());
  const std::vector<DRAW_ITEM> drawn = DrawnInOverlay([&] { (void)players->Draw(0); });
  const int list = IndexOf(drawn, players->GetOkButton()->GetTexture(), true);
  const int dim = IndexOf(drawn, dimmer.Texture(), true);
  const int dialog = IndexOf(drawn, players->GetNameDialog()->GetTexture());
  ASSERT_GE(list, 0);
  EXPECT_GT(dim, list) << "the list's window and buttons lie under the second dimming";
  EXPECT_GT(dialog, dim);
}

// Letters of four bytes (and no glyph, so a place of one pixel each): the box stops at the 64 bytes a
// player's name may take, and the name typed is the name added.
TEST_F(PlayerWindow, TheNameBoxTakesNoMoreThanANameMayHold) {
  auto players = Open();
  (void)players->AddName("Bob");
  const UPDATE update = [&] { return players->Update(0, 0.0f); };
  (void)ClickAt(update, players->GetAddButton()->position);
  ASSERT_FALSE(players->IsListing());
  for (int i = 0; i < 20; ++i) {
    Input().OnKeyDown('A');
    Input().OnTextInput("\U0001F600");
    Input().OnKeyUp('A');
    (void)Step(update);
  }
  (void)PressKey(update, INPUT_STATE::KEY_ENTER);
  ASSERT_TRUE(players->IsListing());
  std::string name;
  for (int i = 0; i < 16; ++i) name += "\U0001F600";
  EXPECT_EQ(players->GetSelectedName(), name);
}

}  // namespace
