// The quit and save questions and the resolution message: layout, buttons and keys.
#include <gtest/gtest.h>

#include <functional>

#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "SCREENS_fixture.h"
#include "ST/ui/BUTTONACT.h"

namespace {

using screentest::ScreensTest;

// Builds either question under the gui pack and returns it as the shared base type, so each test
// can run the same checks on both.
std::unique_ptr<GAME::QUESTION_WINDOW> MakeQuestion(bool save) {
  CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  if (save) return std::make_unique<GAME::PUZZLE_SAVE_QUEST>();
  return std::make_unique<GAME::PUZZLE_QUIT_QUEST>();
}

class QuestionTest : public ScreensTest {};

TEST_F(QuestionTest, BothQuestionsStandCentredWithTheButtonsMeetingOnTheCentreLine) {
  for (const bool save : {false, true}) {
    const auto q = MakeQuestion(save);
    const VECTOR2I c = Centre();
    EXPECT_EQ(q->position, VECTOR2F(c.x, c.y));
    // The picture sits a quarter of the small window's width left of the centre.
    EXPECT_EQ(q->GetPicture()->position, VECTOR2F(c.x - screentest::kWindowMiniW / 4, c.y));
    EXPECT_EQ(q->GetPicture()->GetWidth(), screentest::kPictureW) << "the picture came from the gui pack";
    // Half a button (one eighth of the four-frame image) either side of the centre, a quarter of the
    // button's height below the window's lower edge.
    const float buttonY = float(c.y + screentest::kWindowMiniH / 2) - screentest::kButtonH * 0.25f;
    // Example: the y is the centre plus half the window's height, less a quarter of the button's
    // height, truncated to a whole pixel by int.
    EXPECT_EQ(q->GetOkButton()->position, VECTOR2F(c.x - screentest::kButtonW / 8, int(buttonY)));
    EXPECT_EQ(q->GetCancelButton()->position, VECTOR2F(c.x + screentest::kButtonW / 8, int(buttonY)));
  }
}

TEST_F(QuestionTest, EnterAndEscapeAnswerOnlyOnTheUpdateTheyWentDown) {
  struct Case {
    int key;
    int answer;
  };
  for (const bool save : {false, true}) {
    // Enter answers 1 (yes) and Escape answers -1 (no), for both questions alike.
    for (const Case c : {Case{INPUT_STATE::KEY_ENTER, 1}, Case{INPUT_STATE::KEY_ESCAPE, -1}}) {
      const auto q = MakeQuestion(save);
      // The third argument picks the frame kind. Only the 'd' frame answers; the frames before it,
      // while the key is held, and on release all return 0.
      EXPECT_EQ(KeyFrame(*q, c.key, '-'), 0);
      EXPECT_EQ(KeyFrame(*q, c.key, 'd'), c.answer) << c.key;
      EXPECT_EQ(KeyFrame(*q, c.key, '-'), 0) << "held " << c.key;
      EXPECT_EQ(KeyFrame(*q, c.key, 'u'), 0);
    }
  }
}

TEST_F(QuestionTest, OkSaysYesAndCancelSaysNo) {
  for (const bool save : {false, true}) {
    auto q = MakeQuestion(save);
    EXPECT_EQ(Click(*q, *q->GetOkButton()), 1);
    // Each answer is taken from a new window, so the Cancel click is not made on a window that
    // already answered.
    q = MakeQuestion(save);
    EXPECT_EQ(Click(*q, *q->GetCancelButton()), -1);
  }
}

// A text edited to carry a conversion is shown as it is: the format never reads an argument.
TEST_F(QuestionTest, APercentConversionInTheTableIsPrintedLiterally) {
  // The text carries %s and %n. Draw still returns 1, and the log names the string's key.
  GAME_STRINGS::exit_game = "Quit %s%n?";
  const auto q = MakeQuestion(false);
  testing::internal::CaptureStdout();
  EXPECT_EQ(q->Draw(0), 1);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("exit_game"), std::string::npos) << log;
  // Empties the shared table entry so later tests do not draw the edited text.
  GAME_STRINGS::exit_game.clear();
}

std::unique_ptr<GAME::PUZZLE_MESSAGE_RESOLUTION> MakeMessage() {
  CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  return std::make_unique<GAME::PUZZLE_MESSAGE_RESOLUTION>();
}

TEST_F(QuestionTest, TheResolutionMessageAnswersByItsButtonsOnly) {
  auto m = MakeMessage();
  const VECTOR2I c = Centre();
  // The message's buttons sit 0.45 of the window's height below the centre, truncated to int, and
  // half a button either side of it.
  const int buttonY = int(c.y + screentest::kWindowMiniH * 0.45f);
  EXPECT_EQ(m->GetPlayOnButton()->position, VECTOR2F(c.x - screentest::kButtonW / 8, buttonY));
  EXPECT_EQ(m->GetLeaveButton()->position, VECTOR2F(c.x + screentest::kButtonW / 8, buttonY));
  // Neither key answers the message: only a click on one of its two buttons gives 1 or -1.
  EXPECT_EQ(KeyFrame(*m, INPUT_STATE::KEY_ENTER, 'd'), 0);
  EXPECT_EQ(KeyFrame(*m, INPUT_STATE::KEY_ESCAPE, 'd'), 0);
  EXPECT_EQ(Click(*m, *m->GetPlayOnButton()), 1);
  m = MakeMessage();
  EXPECT_EQ(Click(*m, *m->GetLeaveButton()), -1);
}

}  // namespace
