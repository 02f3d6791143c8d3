// The help screens: when they show, when they hold the game, what they show, and the player's help
// flag that the pocket help clears for good.
#include "GAME/screens/FAQ_SCREEN.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/PROFILE.h"
#include "WINDOWS_fixture.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/render/JSPRITE_fixtures.h"
#include "ST/ui/JBUTTONMAP4.h"

namespace {

using namespace windowtest;
using GAME::FAQ_SCREEN;

class FaqScreen : public WindowsTest {
 protected:
  // The pack object lives only until Open returns, so the screen's constructor is what loads its
  // pictures from the gui pack.
  std::unique_ptr<FAQ_SCREEN> Open(int type) {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    return std::make_unique<FAQ_SCREEN>(type);
  }
};

// Each update here advances one second of frame time: three updates keep the screen hidden, and
// the fourth passes the three seconds but the screen holds the game only after its next draw.
TEST_F(FaqScreen, StartHelpStaysHiddenForThreeSecondsThenHoldsTheGame) {
  for (const int type : {FAQ_SCREEN::kTurnedPieces, FAQ_SCREEN::kUnturnedPieces}) {
    auto faq = Open(type);
    SetFrameTime(1.0f);
    for (int second = 1; second <= 3; ++second) {
      // With no input the update reports 0, so nothing is closed.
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
  // The pocket help starts its timer past the hidden span, so it skips the hidden phase.
  EXPECT_GT(faq->GetTimer(), FAQ_SCREEN::kHiddenSeconds);
}

TEST_F(FaqScreen, EnterOrOkClosesEvenWhileHidden) {
  auto faq = Open(FAQ_SCREEN::kTurnedPieces);
  const UPDATE update = [&] { return faq->Update(0, 0.0f); };
  // Escape gives 0 and leaves the screen open; Enter closes it before its three seconds are up.
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ESCAPE), 0);
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), FAQ_SCREEN::kClosed);
  EXPECT_FALSE(faq->IsModal());
  EXPECT_EQ(ClickAt(update, faq->GetOkButton()->position), FAQ_SCREEN::kClosed);
}

TEST_F(FaqScreen, HelpWithoutTurningShowsTheLeftButtonPicture) {
  // Giving the left-button picture a 64-pixel image tells it apart by width: the unturned help
  // shows it first, the turned help shows it second after a 180-pixel picture, and the pocket help
  // has no second picture.
  GAME_RESOURCES::faq_screen::mouse_2 = "icon.bmp";  // 64 x 64, the other pictures 180 x 180
  EXPECT_EQ(Open(FAQ_SCREEN::kUnturnedPieces)->GetPicture(0)->GetWidth(), 64);
  auto turned = Open(FAQ_SCREEN::kTurnedPieces);
  EXPECT_EQ(turned->GetPicture(0)->GetWidth(), 180);
  EXPECT_EQ(turned->GetPicture(1)->GetWidth(), 64);
  EXPECT_EQ(Open(FAQ_SCREEN::kPocket)->GetPicture(1), nullptr);
}

TEST_F(FaqScreen, ThePocketHelpIsTheLastAndClearsTheFlagInTheRecordFile) {
  namespace fs = std::filesystem;
  // A fresh user folder with "Me" named in LC.pzl makes PROFILE load a new player, whose help flag
  // is still 1.
  const std::string root = VAK::ST_GAME::Get()->GetUserFolder();
  fs::remove_all(root);
  fs::create_directories(root + "Me");
  testutil::WriteFile(root + "LC.pzl", "Me");
  PROFILE profile(nullptr);
  ASSERT_EQ(profile.GetSettings()->grabHelpPending, 1);

  // Category 1 gives the turned help when true and the unturned help when false, and neither
  // clears the flag.
  auto start = GAME::ShowFaq(1, true, profile);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->GetType(), FAQ_SCREEN::kTurnedPieces);
  EXPECT_EQ(GAME::ShowFaq(1, false, profile)->GetType(), FAQ_SCREEN::kUnturnedPieces);
  EXPECT_EQ(profile.GetSettings()->grabHelpPending, 1);

  // Category 126 gives the pocket help, which sets the flag to 0 both in memory and in Me/set.bin.
  auto pocket = GAME::ShowFaq(126, true, profile);
  ASSERT_NE(pocket, nullptr);
  EXPECT_EQ(pocket->GetType(), FAQ_SCREEN::kPocket);
  EXPECT_EQ(profile.GetSettings()->grabHelpPending, 0);
  std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> stored{};
  ASSERT_EQ(SYS_UTILS::Get().ReadBlock(root + "Me/set.bin", stored.data(), stored.size()), SYS_UTILS::kBlockRead);
  EXPECT_EQ(PUZZLE_PLAYER_PROFILE::FromBytes(stored).grabHelpPending, 0) << "cleared on disk, not only in memory";
  // No pack stays current after ShowFaq.
  EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr);

  // Once the flag is 0, the start helps are no longer shown.
  EXPECT_EQ(GAME::ShowFaq(1, true, profile), nullptr);
  EXPECT_EQ(GAME::ShowFaq(2, true, profile), nullptr);
}

// The glyph quads one font drew in a frame of the window: their boxes by line (top y), left to right.
struct GLYPHS {
  // The extremes are set so that the first matching quad sets all four edges.
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  std::vector<float> lineTops;
};

// Only quads drawn with this font's texture count. v[0] is read as a quad's top-left corner and
// v[2] as its bottom-right corner.
GLYPHS GlyphsOf(const BITMAP_FONT& f) {
  GLYPHS g;
  for (const DRAW_ITEM& item : VAK::ST_GAME::Get()->GetGrafix()->GetDrawList().items) {
    if (item.texture != f.GetSprite()->GetTexture()) continue;
    g.left = std::min(g.left, item.v[0].x);
    g.right = std::max(g.right, item.v[2].x);
    g.top = std::min(g.top, item.v[0].y);
    g.bottom = std::max(g.bottom, item.v[2].y);
    // Tops less than a pixel apart are one line: 100.0 and 100.4 make one entry.
    if (std::none_of(g.lineTops.begin(), g.lineTops.end(), [&](float t) { return std::abs(t - item.v[0].y) < 1; })) {
      g.lineTops.push_back(item.v[0].y);
    }
  }
  std::sort(g.lineTops.begin(), g.lineTops.end());
  return g;
}

// Long texts of several lines shrink to the room right of the picture and keep clear of the window's
// stitched seam (35 pixels inside the window image's edge), with air between their lines and under
// the title.
TEST_F(FaqScreen, TheTextsKeepClearOfTheSeamWithRoomBetweenTheirLines) {
  BITMAP_FONT text;
  BITMAP_FONT title;
  ASSERT_TRUE(text.Load(spritetest::FixtureFont()));
  ASSERT_TRUE(title.Load(spritetest::FixtureFont()));
  // The screen draws with these global fonts; they point at locals, so they are cleared at the end
  // of the test.
  font = &text;
  big_font = &title;
  const std::string line(40, 'A');  // 400 pixels at full size: wider than any help window's room
  GAME_STRINGS::faq_about_mouse_rotation = line + "\nA\nB";
  GAME_STRINGS::faq_about_mouse_no_rot = GAME_STRINGS::faq_about_pocket = line + "\nA\nAB\nA\nB";
  GAME_STRINGS::faq_header = "AB";
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  for (const int type : {FAQ_SCREEN::kTurnedPieces, FAQ_SCREEN::kUnturnedPieces, FAQ_SCREEN::kPocket}) {
    auto faq = Open(type);
    // One four-second update passes the hidden span, so the draw shows the texts.
    SetFrameTime(4.0f);
    (void)faq->Update(0, 0.0f);
    int rc = g.BeginFrame();
    // BeginFrame returns 2 after a reset and is retried up to five times.
    for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();  // a mode change reports a reset
    ASSERT_EQ(rc, 0);
    (void)faq->Draw(0);
    ASSERT_EQ(g.EndFramePass(), 0);
    // The draw list is read after EndFramePass and before the frame is presented.
    const GLYPHS body = GlyphsOf(text);
    const GLYPHS head = GlyphsOf(title);
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
    // The window's position is its centre, so its right edge is the centre plus half its width.
    const float windowRight = faq->position.x + float(faq->GetQuadWidth()) / 2.0f;
    const JSPRITE& picture = *faq->GetPicture(0);
    EXPECT_GE(body.left, picture.position.x + float(picture.GetQuadWidth()) / 2.0f) << type;
    // 35 pixels is the seam, and 18 more pixels leave a margin.
    EXPECT_LE(body.right, windowRight - 35.0f - 18.0f) << type << ": clear of the seam";
    EXPECT_GE(body.top, head.bottom + 10.0f) << type << ": below the title";
    // The 40-character line is the widest, so its drawn width over its full-size width scales the
    // font size: size 20 with 300 of 400 pixels gives 15.
    const float lineSize = float(text.GetSize()) * (body.right - body.left) / float(text.GetTextWidth(line));
    ASSERT_GE(body.lineTops.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
      // Lines must be at least 1.25 line heights apart: at a line size of 15, that is 18.75
      // pixels.
      EXPECT_GE(body.lineTops[i] - body.lineTops[i - 1], 1.25f * lineSize) << type << ": line " << i;
    }
  }
  font = big_font = nullptr;
}

}  // namespace
