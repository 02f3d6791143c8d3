// The level-complete window: its trophies and their layout, the time, and closing.
#include "GAME/screens/JDIALOGWIN.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GAME/screens/TROFEI.h"
#include "SCREENS_fixture.h"
#include "ST/render/Grafix.h"

namespace {

using GAME::PUZZLE_RESULT;

// The screen fixture, with a helper that builds the level-complete window from a given result.
class LevelWindowTest : public screentest::ScreensTest {
 protected:
  // The CURRENT_PACK guard lasts only for this call, so the constructor must load every image it
  // needs before returning; the pack test checks the pack path is cleared afterwards.
  std::unique_ptr<GAME::JDIALOGWIN> Make(const PUZZLE_RESULT& r) {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    return std::make_unique<GAME::JDIALOGWIN>(GAME_RESOURCES::window, r);
  }
};

// Trophies fill a row of four at y + 105 spaced 190 apart, then a second row at y + 170. An odd
// count in a row centres one at x 0, and an even count starts at ±95. For example, five trophies
// give ±95 and ±285 on the first row and (0, 170) on the second.
TEST_F(LevelWindowTest, TrophiesAreLaidOutInOneOrTwoRows) {
  // Offsets from the centre, in creation order.
  const std::vector<std::vector<VECTOR2I>> layouts = {
      {},
      {{0, 105}},
      {{95, 105}, {-95, 105}},
      {{0, 105}, {190, 105}, {-190, 105}},
      {{95, 105}, {-95, 105}, {285, 105}, {-285, 105}},
      {{95, 105}, {-95, 105}, {285, 105}, {-285, 105}, {0, 170}},
      {{95, 105}, {-95, 105}, {285, 105}, {-285, 105}, {190, 170}, {-190, 170}},
      {{95, 105}, {-95, 105}, {285, 105}, {-285, 105}, {190, 170}, {-190, 170}, {0, 170}},
  };
  const VECTOR2I c = Centre();
  for (size_t n = 0; n < layouts.size(); ++n) {
    PUZZLE_RESULT r;
    // Setting the first n slots to 1 yields exactly n trophies, created in slot order.
    for (size_t t = 0; t < n; ++t) r.trophies[t] = 1;
    const auto w = Make(r);
    // ASSERT ends the case before indexing trophies that were never created.
    ASSERT_EQ(w->GetTrophies().size(), n);
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(w->GetTrophies()[i]->position, VECTOR2F(c.x + layouts[n][i].x, c.y + layouts[n][i].y))
          << n << " trophies, #" << i;
    }
    // The table moves up to make room for trophies.
    const float up = n == 0 ? screentest::kWindowH / 4.0f : screentest::kWindowH / 3.0f;
    // The shift is a quarter of the window height with no trophies and a third otherwise, and
    // int() truncates the result.
    EXPECT_EQ(w->GetTable()->position, VECTOR2F(c.x, int(float(c.y) - up))) << n;
  }
}

TEST_F(LevelWindowTest, EachNewLevelShowsItsIconWithItsHeader) {
  GAME_STRINGS::trofey_sage_header = "Sage";
  GAME_STRINGS::trofey_lord_header = "Lord";
  PUZZLE_RESULT r;
  r.trophies[GAME::SAGE] = 3;
  r.trophies[GAME::LORD] = 1;
  // Standard output is captured to see the constructor's start and OK lines, and the icon file it
  // loads between them.
  testing::internal::CaptureStdout();
  const auto w = Make(r);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("JDIALOGWIN::JDIALOGWIN()\n"), std::string::npos);
  EXPECT_NE(log.find(GAME_RESOURCES::sage + "3.bmp\n"), std::string::npos) << log;
  EXPECT_NE(log.find("JDIALOGWIN::JDIALOGWIN()   OK"), std::string::npos);
  ASSERT_EQ(w->GetTrophies().size(), 2u);
  EXPECT_EQ(w->GetTrophies()[0]->GetText(), "Sage");
  EXPECT_EQ(w->GetTrophies()[1]->GetText(), "Lord");
  EXPECT_EQ(w->GetTrophies()[0]->GetWidth(), screentest::kIconW) << "the icon came from the trofei pack";
  EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr) << "the pack pair is cleared afterwards";
  // Level 3 of SAGE picks a numbered icon, while level 1 of LORD uses the plain name.
  EXPECT_EQ(GAME::TROFEI::IconName(GAME::SAGE, 3), GAME_RESOURCES::sage + "3.bmp");
  EXPECT_EQ(GAME::TROFEI::IconName(GAME::LORD, 1), GAME_RESOURCES::lord);
}

// Each field is padded to two digits, and hours appear only when non-zero. A value of 123 hours is
// printed in full, not cut to two digits.
TEST_F(LevelWindowTest, PlayTimeHasTwoDigitsPerFieldAndHoursOnlyWhenThereAreAny) {
  PUZZLE_RESULT r;
  r.minutes = 59;
  r.seconds = 5;
  EXPECT_EQ(GAME::JDIALOGWIN::FormatTime(r), "59:05");
  r.hours = 1;
  r.minutes = 2;
  EXPECT_EQ(GAME::JDIALOGWIN::FormatTime(r), "01:02:05");
  r.hours = 123;
  EXPECT_EQ(GAME::JDIALOGWIN::FormatTime(r), "123:02:05");
}

// The badges are shared with the galleries, which place them by their centre.
TEST_F(LevelWindowTest, DrawingLeavesTheSharedRotationBadgesCentred) {
  // Both sprites are installed as the global rotation badges. Being locals, they are reset to
  // nullptr at the end so later tests never reach freed sprites.
  JSPRITE yes(spritetest::WritePng("yes.png", 32, 32));
  JSPRITE no(spritetest::WritePng("no.png", 32, 32));
  rotYesIcon = &yes;
  rotNoIcon = &no;
  PUZZLE_RESULT r;
  // A rotated result with many trophies makes Draw place and show the yes badge.
  r.rotation = 1;
  r.pieces = 240;
  r.trophies = {5, 3, 4, 4, 4, 6, 1};
  const auto w = Make(r);
  // The pivot is saved before drawing so the check can prove Draw restored it.
  const VECTOR2I pivot = yes.GetPivot();
  (void)w->Draw(0);
  EXPECT_EQ(yes.GetPivot(), pivot);
  EXPECT_EQ(yes.GetBlend(), 1);
  // Drawn with its left edge just right of the count, which ends at the table's x - 110.
  EXPECT_EQ(yes.position.x, w->GetTable()->position.x - 110 + 6);
  rotYesIcon = rotNoIcon = nullptr;
}

// The congratulation heads the window: drawn larger than the numbers printed in the same font.
TEST_F(LevelWindowTest, TheCongratulationIsDrawnLargerThanTheNumbers) {
  GAME_STRINGS::dialog_win_header_1 = "AB";
  PUZZLE_RESULT r;
  r.score = 111;
  const auto w = Make(r);
  Grafix& g = *Shell()->GetGrafix();
  int rc = g.BeginFrame();
  // BeginFrame returns 2 after a reset, so it is retried up to five more times until it returns 0.
  for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();  // a mode change reports a reset
  ASSERT_EQ(rc, 0);
  (void)w->Draw(0);
  ASSERT_EQ(g.EndFramePass(), 0);
  const float ty = w->GetTable()->position.y;
  float header = 0.0f;
  float score = 0.0f;
  // Only quads with the font's texture count. Height runs from vertex 0 to vertex 2. A quad within
  // 30 px of table y − 35 counts as header, and one within 30 px of table y + 85 counts as score.
  for (const DRAW_ITEM& item : g.GetDrawList().items) {
    if (item.texture != font->GetSprite()->GetTexture()) continue;
    const float middle = (item.v[0].y + item.v[2].y) / 2.0f;
    const float height = item.v[2].y - item.v[0].y;
    if (std::abs(middle - (ty - 35.0f)) < 30.0f) header = std::max(header, height);
    if (std::abs(middle - (ty + 85.0f)) < 30.0f) score = std::max(score, height);
  }
  ASSERT_EQ(g.PresentPass(), 0);
  ASSERT_EQ(g.Present(), 0);
  ASSERT_GT(score, 0.0f);
  EXPECT_GE(header, 1.4f * score);
}

TEST_F(LevelWindowTest, EnterOrTheButtonClosesIt) {
  auto w = Make(PUZZLE_RESULT{});
  // Only the later Enter frame returns −1 (closed). The first Enter and the Escape frame keep the
  // window open.
  EXPECT_EQ(KeyFrame(*w, INPUT_STATE::KEY_ENTER, '-'), 0);
  EXPECT_EQ(KeyFrame(*w, INPUT_STATE::KEY_ESCAPE, 'd'), 0);
  EXPECT_EQ(KeyFrame(*w, INPUT_STATE::KEY_ENTER, 'd'), -1);
  // A fresh window is made because the first one has already closed.
  w = Make(PUZZLE_RESULT{});
  EXPECT_EQ(Click(*w, *w->GetCloseButton()), -1);
}

}  // namespace
