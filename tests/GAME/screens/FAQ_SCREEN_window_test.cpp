// The help screens: when they show, when they hold the game, what they show, and the player's help
// flag that the pocket help clears for good.
#include "GAME/screens/FAQ_SCREEN.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

#include "GAME/startup/PROFILE.h"
#include "WINDOWS_fixture.h"
#include "ST/ui/JBUTTONMAP4.h"

namespace {

using namespace windowtest;
using GAME::FAQ_SCREEN;

class FaqScreen : public WindowsTest {
 protected:
  std::unique_ptr<FAQ_SCREEN> Open(int type) {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    return std::make_unique<FAQ_SCREEN>(type);
  }
};

TEST_F(FaqScreen, StartHelpStaysHiddenForThreeSecondsThenHoldsTheGame) {
  for (const int type : {FAQ_SCREEN::kTurnedPieces, FAQ_SCREEN::kUnturnedPieces}) {
    auto faq = Open(type);
    SetFrameTime(1.0f);
    for (int second = 1; second <= 3; ++second) {
      EXPECT_EQ(faq->Update(0, 0.0f), 0);
      (void)faq->Draw(0);
      EXPECT_FALSE(faq->IsModal()) << "type " << type << " after " << second << " s";
    }
    EXPECT_EQ(faq->Update(0, 0.0f), 0);
    EXPECT_FALSE(faq->IsModal()) << "modal only once it has been drawn";
    (void)faq->Draw(0);
    EXPECT_TRUE(faq->IsModal()) << type;
  }
}

TEST_F(FaqScreen, PocketHelpHoldsTheGameAtOnce) {
  auto faq = Open(FAQ_SCREEN::kPocket);
  EXPECT_TRUE(faq->IsModal());
  EXPECT_GT(faq->GetTimer(), FAQ_SCREEN::kHiddenSeconds);
}

TEST_F(FaqScreen, EnterOrOkClosesEvenWhileHidden) {
  auto faq = Open(FAQ_SCREEN::kTurnedPieces);
  const UPDATE update = [&] { return faq->Update(0, 0.0f); };
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ESCAPE), 0);
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), FAQ_SCREEN::kClosed);
  EXPECT_FALSE(faq->IsModal());
  EXPECT_EQ(ClickAt(update, faq->GetOkButton()->position), FAQ_SCREEN::kClosed);
}

TEST_F(FaqScreen, HelpWithoutTurningShowsTheLeftButtonPicture) {
  GAME_RESOURCES::faq_screen::mouse_2 = "icon.bmp";  // 64 x 64, the other pictures 180 x 180
  EXPECT_EQ(Open(FAQ_SCREEN::kUnturnedPieces)->GetPicture(0)->GetWidth(), 64);
  auto turned = Open(FAQ_SCREEN::kTurnedPieces);
  EXPECT_EQ(turned->GetPicture(0)->GetWidth(), 180);
  EXPECT_EQ(turned->GetPicture(1)->GetWidth(), 64);
  EXPECT_EQ(Open(FAQ_SCREEN::kPocket)->GetPicture(1), nullptr);
}

TEST_F(FaqScreen, ThePocketHelpIsTheLastAndClearsTheFlagInTheRecordFile) {
  namespace fs = std::filesystem;
  const std::string root = VAK::ST_GAME::Get()->GetUserFolder();
  fs::remove_all(root);
  fs::create_directories(root + "Me");
  testutil::WriteFile(root + "LC.pzl", "Me");
  PROFILE profile(nullptr);
  ASSERT_EQ(profile.GetSettings()->grabHelpPending, 1);

  auto start = GAME::ShowFaq(1, true, profile);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->GetType(), FAQ_SCREEN::kTurnedPieces);
  EXPECT_EQ(GAME::ShowFaq(1, false, profile)->GetType(), FAQ_SCREEN::kUnturnedPieces);
  EXPECT_EQ(profile.GetSettings()->grabHelpPending, 1);

  auto pocket = GAME::ShowFaq(126, true, profile);
  ASSERT_NE(pocket, nullptr);
  EXPECT_EQ(pocket->GetType(), FAQ_SCREEN::kPocket);
  EXPECT_EQ(profile.GetSettings()->grabHelpPending, 0);
  std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> stored{};
  ASSERT_EQ(SYS_UTILS::Get().ReadBlock(root + "Me/set.bin", stored.data(), stored.size()), SYS_UTILS::kBlockRead);
  EXPECT_EQ(PUZZLE_PLAYER_PROFILE::FromBytes(stored).grabHelpPending, 0) << "cleared on disk, not only in memory";
  EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr);

  EXPECT_EQ(GAME::ShowFaq(1, true, profile), nullptr);
  EXPECT_EQ(GAME::ShowFaq(2, true, profile), nullptr);
}

}  // namespace
