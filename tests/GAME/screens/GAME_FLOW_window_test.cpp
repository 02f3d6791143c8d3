// The game played headless on its real data, as a player would: from the menu through the book and a
// gallery to a cut picture, two pieces joined, the picture left with saving, the save listed and
// resumed; the cut setup with its parameters; and the priority chain, which lets only the first open
// window see the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/GAME_FLOW_fixture.h"
#include "GAME/screens/LIDER_BOARD.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_CHANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/PUZZLE_SETTINGS.h"
#include "GAME/screens/SETTINGS_CONTROLS.h"
#include "GAME/screens/SCORE_BOARD.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/screens/TROFEI.h"
#include "GAME/screens/TROFEI_PANEL.h"
#include "GAME/screens/ITEM_SCORE.h"
#include "GAME/board/PUZZLE_RESULT.h"
#include "GAME/startup/PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JBUTTONCHK.h"
#include "ST/ui/JSLIDER_E.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/audio/SOUND_fixtures.h"

namespace {

namespace fs = std::filesystem;
using gameflow::GameFlowTest;
using GAME::PUZZLE;
using GAME::PUZZLE_PIECES_SYSTEM;
constexpr int kEnter = INPUT_STATE::KEY_ENTER;
constexpr int kEscape = INPUT_STATE::KEY_ESCAPE;

class GameFlow : public GameFlowTest {
 protected:
  // The index of the first picture of the pack that is not turned.
  int UnturnedPicture(const GAME::PUZZLE_PACK& pack) {
    for (int i = 0; i < std::min(pack.GetCount(), GAME::FRAME_GALLERY::kPerPage); ++i) {
      if (!pack.GetFrame(i)->rotation) return i;
    }
    return -1;
  }

  // Book category 2, its first unturned picture, then the play button; the pieces are cut and have
  // flown in when it returns.
  void StartPicture() {
    ClickOn(*m_game->GetBook()->GetButtons()[1]);
    ASSERT_EQ(m_game->GetCategory(), 2);
    GAME::PUZZLE_PACK& pack = *m_game->GetPacks()[1];
    const int picture = UnturnedPicture(pack);
    ASSERT_GE(picture, 0);
    ClickOn(*pack.GetFrame(picture));
    ASSERT_EQ(pack.GetSelected(), picture);
    ClickOn(MenuButton(PUZZLE::MENU_BUTTON::play));
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
    WaitForPieces();
  }

  // The pieces of a started picture rest where the player reaches them, none under the play panel
  // (drawn over them, it takes their presses); a piece dropped on the panel's wood between its tools
  // slides up until it lies clear of it.
  void ExpectPiecesClearOfThePanel() {
    StartPicture();
    const GAME::PLAY_PANEL& panel = *m_game->GetPlayPanel();
    const int top = panel.GetTop();
    ASSERT_LT(top, m_shell->GetHeight() - 50) << "the panel reaches above the table's edge";
    const GAME::BOARD_LOGIC& logic = m_game->GetBoard()->Logic();
    for (const GAME::PUZZLE_PIECE& p : logic.Pieces()) {
      EXPECT_LE(p.GetY() + p.cellSize.y / 2, top) << p.column << "," << p.row;
    }
    const GAME::PUZZLE_PIECE& p = logic.Pieces()[0];
    const VECTOR2I drop{static_cast<int>(panel.position.x) + 150, top + 30};
    Drag(0, drop.x - p.GetX(), drop.y - p.GetY());
    EXPECT_LE(p.GetY() + p.cellSize.y / 2, top);
    EXPECT_GT(p.GetY() + p.cellSize.y / 2, top - 10) << "dropped there, it came back just above the panel";
  }

  struct Finished {
    int score = 0;
    int pieces = 0;
    int seconds = 0;
  };

  // The cut setup's picture at the smallest count plus `larger` steps, put together piece by piece
  // with the mouse; returns with the level window open.
  Finished SolveSmallPicture(int larger) {
    Finished done;
    ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
    EXPECT_EQ(m_game->GetState(), PUZZLE::kParameters);
    if (m_game->GetState() != PUZZLE::kParameters) return done;
    for (int i = 0; i < larger; ++i) ClickOn(m_game->GetParameterDialog()->GetCountSlider()->GetPlusButton());
    ClickOn(*m_game->GetParameterDialog()->GetOkButton());
    WaitForPieces();
    CloseHelp();
    PutTogether();
    PUZZLE_PIECES_SYSTEM& board = *m_game->GetBoard();
    for (int i = 0; i < 1000 && !board.IsLevelWon(); ++i) Frame();
    Frames(10);
    EXPECT_TRUE(board.IsLevelWon());
    const GAME::BOARD_LOGIC& logic = board.Logic();
    done.score = logic.Counters().regSc;
    done.pieces = logic.Columns() * logic.Rows();
    done.seconds = static_cast<int>(logic.Counters().regTa);
    return done;
  }
};

// At 1024 x 768 the change-player text, the main font's rightmost in the menu, keeps inside its tag,
// which ends 4 pixels in from the label's right edge, 2 from the screen's.
TEST_F(GameFlow, TheMenuTextsKeepInsideTheScreen) {
  ASSERT_NE(font, nullptr);
  const VAKTEX glyphs = font->GetSprite()->GetTexture();
  float right = 0.0f;
  for (const DRAW_ITEM& item : m_shell->GetGrafix()->GetDrawList().items) {
    if (item.texture == glyphs) right = std::max(right, item.v[2].x);
  }
  EXPECT_GT(right, 900.0f) << "the change-player text is drawn";
  EXPECT_LE(right, 1018.0f);
}

TEST_F(GameFlow, APictureIsStartedJoinedSavedOnLeavingListedAndResumedAsItWas) {
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_FALSE(m_game->SavesExist());
  StartPicture();
  JoinFirstTwo();
  const GAME::BOARD_LOGIC& logic = m_game->GetBoard()->Logic();
  const VECTOR2I first{logic.Pieces()[0].GetX(), logic.Pieces()[0].GetY()};
  const VECTOR2I second{logic.Pieces()[1].GetX(), logic.Pieces()[1].GetY()};
  const int score = logic.Counters().regSc;
  ASSERT_GT(score, 0);

  // Leaving from the play panel asks whether to quit, then (with points made) whether to save.
  GAME::PLAY_PANEL& panel = *m_game->GetPlayPanel();
  Move(static_cast<int>(panel.GetButton(GAME::PLAY_PANEL::kExit)->position.x), 740);
  Frames(20);  // the tools grow towards the mouse
  ClickOn(*panel.GetButton(GAME::PLAY_PANEL::kExit));
  ASSERT_NE(m_game->GetQuitQuestion(), nullptr);
  Key(kEnter);
  ASSERT_NE(m_game->GetSaveQuestion(), nullptr);
  EXPECT_EQ(m_game->GetState(), PUZZLE::kPlaying);
  Key(kEnter);
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_EQ(m_game->GetBoard(), nullptr);
  ASSERT_TRUE(fs::exists(m_root + "Me/1.pzl"));

  // The save gallery lists it, and the play button resumes it with the pieces where they were.
  ASSERT_TRUE(m_game->SavesExist());
  ASSERT_EQ(m_game->GetSaveGallery()->GetCount(), 1);
  ClickOn(m_game->GetBook()->GetSavesButton());
  ASSERT_EQ(m_game->GetCategory(), PUZZLE::kSavesCategory);
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::play));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
  ASSERT_NE(m_game->GetBoard(), nullptr);
  Frames(5);
  const GAME::BOARD_LOGIC& resumed = m_game->GetBoard()->Logic();
  EXPECT_EQ(resumed.Pieces()[0].GetX(), first.x);
  EXPECT_EQ(resumed.Pieces()[0].GetY(), first.y);
  EXPECT_EQ(resumed.Pieces()[1].GetX(), second.x);
  EXPECT_EQ(resumed.Pieces()[1].GetY(), second.y);
  EXPECT_NE(resumed.Pieces()[0].group, 0);
  EXPECT_EQ(resumed.Pieces()[0].group, resumed.Pieces()[1].group);
  EXPECT_EQ(resumed.Counters().regSc, score);
}

TEST_F(GameFlow, TheCutButtonOpensTheParametersAndTheBoardIsCutWithThem) {
  ClickOn(*m_game->GetBook()->GetButtons()[0]);
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kParameters);
  GAME::PUZZLE_CHANGE_SCREEN& dialog = *m_game->GetParameterDialog();
  ASSERT_EQ(m_game->GetBoard()->state, PUZZLE_PIECES_SYSTEM::STATE_PREVIEW);
  EXPECT_EQ(dialog.GetCount(), 3);
  EXPECT_EQ(dialog.GetDistortion(), 0);

  // One step up and back, then the pieces turned.
  ClickOn(dialog.GetCountSlider()->GetPlusButton());
  EXPECT_EQ(dialog.GetCount(), 4);
  EXPECT_EQ(m_game->GetBoard()->Logic().Min(), 0) << "the preview is not cut";
  ClickOn(dialog.GetCountSlider()->GetMinusButton());
  EXPECT_EQ(dialog.GetCount(), 3);
  ClickOn(*dialog.GetRotationCheck());
  ASSERT_TRUE(dialog.GetRotation());
  ClickOn(*dialog.GetOkButton());

  EXPECT_EQ(m_game->GetState(), PUZZLE::kPlaying);
  EXPECT_EQ(m_game->GetParameterDialog(), nullptr);
  EXPECT_NE(m_game->GetPlayPanel(), nullptr);
  WaitForPieces();
  const GAME::BOARD_LOGIC& logic = m_game->GetBoard()->Logic();
  EXPECT_EQ(logic.Min(), 3);
  EXPECT_EQ(std::min(logic.Columns(), logic.Rows()), 3);
  EXPECT_TRUE(logic.Tools().rotation);
  bool turned = false;
  for (const auto& p : logic.Pieces()) turned = turned || p.turns != 0;
  EXPECT_TRUE(turned);
}

// The parameters panel stands whole on the screen: closed at the bottom by the window image's own
// lower edge, its controls inside it, and the rotation label clear of the stitched seam along its top
// (31 pixels below the image's top edge).
TEST_F(GameFlow, TheParametersPanelStandsWholeOnTheScreen) {
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kParameters);
  GAME::PUZZLE_CHANGE_SCREEN& dialog = *m_game->GetParameterDialog();
  ExecutedFrame();
  const int w = m_shell->GetWidth();
  const int h = m_shell->GetHeight();
  const float top = float(h - dialog.GetPanelHeight());
  const VAKTEX panel[] = {dialog.GetPanel()->GetTexture(), dialog.GetPanelFoot()->GetTexture()};
  const DRAW_ITEM* lowest = nullptr;
  float labelTop = 1e9f;
  const JSPRITE& arrow = *dialog.GetRotationText();
  for (const DRAW_ITEM& item : m_shell->GetGrafix()->GetDrawList().items) {
    if (item.texture == panel[0] || item.texture == panel[1]) {
      if (!lowest || item.v[2].y > lowest->v[2].y) lowest = &item;
    }
    // The label's glyphs: above the arrow's middle, over its width.
    const bool overArrow = item.v[0].x < arrow.position.x &&
                           item.v[2].x > arrow.position.x - float(arrow.GetQuadWidth()) - 40.0f &&
                           item.v[2].y < arrow.position.y - float(arrow.GetQuadHeight()) / 2.0f;
    if (item.texture == font->GetSprite()->GetTexture() && overArrow) labelTop = std::min(labelTop, item.v[0].y);
  }
  ASSERT_NE(lowest, nullptr);
  EXPECT_FLOAT_EQ(lowest->v[2].y, float(h)) << "the panel reaches the screen's bottom";
  EXPECT_FLOAT_EQ(lowest->v[2].v, 1.0f) << "with the window's own lower edge";
  EXPECT_GE(labelTop, top + 31.0f + 6.0f) << "the rotation label below the seam";
  VAK::JSLIDER_E* sliders[] = {dialog.GetCountSlider(), dialog.GetDistortionSlider()};
  std::vector<const JSPRITE*> controls{dialog.GetRotationCheck(), dialog.GetOkButton(), dialog.GetCancelButton()};
  for (VAK::JSLIDER_E* s : sliders) {
    controls.push_back(&s->GetMinusButton());
    controls.push_back(&s->GetPlusButton());
  }
  const float left = float(w - dialog.GetPanel()->GetQuadWidth()) / 2.0f;
  for (const JSPRITE* c : controls) {
    EXPECT_GT(c->position.x, left);
    EXPECT_LT(c->position.x, left + float(dialog.GetPanel()->GetQuadWidth()));
    EXPECT_GT(c->position.y, top + 31.0f);
    EXPECT_LT(c->position.y, float(h) - 20.0f) << "well above the screen's edge";
  }
}

TEST_F(GameFlow, TheParametersWindowReportsOneControlPerUpdateAndClosesByKey) {
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kParameters);
  GAME::PUZZLE_CHANGE_SCREEN& dialog = *m_game->GetParameterDialog();

  // The count's plus button, then the check box: each a change of its own.
  JBUTTONCHK& check = *dialog.GetRotationCheck();
  JBUTTONMAP4& plus = dialog.GetCountSlider()->GetPlusButton();
  Move(static_cast<int>(plus.position.x), static_cast<int>(plus.position.y));
  Input().SetLeftButton(true);
  EXPECT_EQ(dialog.Update(), GAME::PUZZLE_CHANGE_SCREEN::kNothing);
  Input().Update();
  Input().SetLeftButton(false);
  EXPECT_EQ(dialog.Update(), GAME::PUZZLE_CHANGE_SCREEN::kChanged);
  Input().Update();
  EXPECT_EQ(dialog.GetCount(), 4);
  EXPECT_FALSE(check.IsChecked());
  Input().OnMouseMove(static_cast<int>(check.position.x), static_cast<int>(check.position.y));
  Input().SetLeftButton(true);
  EXPECT_EQ(dialog.Update(), GAME::PUZZLE_CHANGE_SCREEN::kChanged);
  Input().Update();
  Input().SetLeftButton(false);
  Input().Update();
  EXPECT_TRUE(check.IsChecked());
  EXPECT_EQ(dialog.GetCount(), 4);

  // Enter accepts without a sound, Escape cancels with one.
  SOUND_SAMPLE* const kept = GAME_SOUNDS::button_press;
  const std::string wav = testutil::MakeTempDir("snd") + "/press.wav";
  testutil::WriteFile(wav, soundtest::LongWav());
  SOUND_SAMPLE* press = m_shell->LoadSound(wav);
  ASSERT_NE(press, nullptr);
  (void)press->SetOverlap(true);
  GAME_SOUNDS::button_press = press;
  Input().OnKeyDown(kEnter);
  EXPECT_EQ(dialog.Update(), GAME::PUZZLE_CHANGE_SCREEN::kOk);
  Input().OnKeyUp(kEnter);
  Input().Update();
  Input().Update();
  EXPECT_FALSE(press->GetPlayed());
  Input().OnKeyDown(kEscape);
  EXPECT_EQ(dialog.Update(), GAME::PUZZLE_CHANGE_SCREEN::kCancel);
  EXPECT_TRUE(press->GetPlayed());
  Input().OnKeyUp(kEscape);
  Input().Update();
  Input().Update();
  GAME_SOUNDS::button_press = kept;

  // The distortion reaches the preview as a fraction; Escape in the game leaves the cut setup.
  for (int i = 0; i < 5; ++i) ClickOn(dialog.GetDistortionSlider()->GetPlusButton());
  EXPECT_EQ(dialog.GetDistortion(), 5);
  EXPECT_FLOAT_EQ(m_game->GetBoard()->GetDistortion(), 0.05f);
  Key(kEscape);
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_EQ(m_game->GetBoard(), nullptr);
  EXPECT_EQ(m_game->GetParameterDialog(), nullptr);
}

TEST_F(GameFlow, OpenBoardsFreezeTheMenuAndEscapeReachesOnlyTheQuitQuestion) {
  // The leaderboard and the trophy panel: no key, button or book reacts beneath them.
  for (const auto which : {PUZZLE::MENU_BUTTON::top, PUZZLE::MENU_BUTTON::trophies}) {
    ClickOn(MenuButton(which));
    const auto open = [&] {
      return which == PUZZLE::MENU_BUTTON::top ? m_game->GetLiderBoard() != nullptr
                                               : m_game->GetTrophyPanel() != nullptr;
    };
    ASSERT_TRUE(open());
    Key(kEscape);
    ClickOn(*m_game->GetBook()->GetButtons()[2]);
    EXPECT_EQ(m_game->GetQuitQuestion(), nullptr);
    EXPECT_EQ(m_game->GetCategory(), 1);
    EXPECT_TRUE(open());
    Key(kEnter);
    EXPECT_FALSE(open());
    EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu) << "the Enter that closed it started nothing";
  }

  // Escape opens the quit question; the next Escape only closes it.
  Key(kEscape);
  ASSERT_NE(m_game->GetQuitQuestion(), nullptr);
  Key(kEscape);
  EXPECT_EQ(m_game->GetQuitQuestion(), nullptr);
  // The exit button and Escape in one update ask once.
  BUTTONACT& exit = MenuButton(PUZZLE::MENU_BUTTON::exit);
  Move(static_cast<int>(exit.position.x), static_cast<int>(exit.position.y));
  Input().SetLeftButton(true);
  Frame();
  Input().SetLeftButton(false);
  Input().OnKeyDown(kEscape);
  Frame();
  Input().OnKeyUp(kEscape);
  Frame();
  ASSERT_NE(m_game->GetQuitQuestion(), nullptr);
  Key(kEscape);
  EXPECT_EQ(m_game->GetQuitQuestion(), nullptr);

  // Enter answers the question: the game ends without starting the selected picture.
  Key(kEscape);
  ASSERT_NE(m_game->GetQuitQuestion(), nullptr);
  Input().OnKeyDown(kEnter);
  Frame();
  EXPECT_EQ(m_game->GetQuitQuestion(), nullptr);
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_EQ(m_game->GetBoard(), nullptr);
}

TEST_F(GameFlow, WhilePlayingTheOptionsFreezePanelAndBoardAndAMagnifierClickOnlySwitchesItOff) {
  StartPicture();
  GAME::PLAY_PANEL& panel = *m_game->GetPlayPanel();
  PUZZLE_PIECES_SYSTEM& board = *m_game->GetBoard();

  // The magnifier: the next click only switches it off.
  Move(static_cast<int>(panel.GetButton(GAME::PLAY_PANEL::kMagnifier)->position.x), 740);
  Frames(20);
  ClickOn(*panel.GetButton(GAME::PLAY_PANEL::kMagnifier));
  ASSERT_TRUE(board.Logic().Tools().magnifier);
  int x = 0, y = 0;
  ASSERT_TRUE(PointOn(0, x, y));
  const int z = board.Logic().ZPosition(0);
  Move(x, y);
  Input().SetLeftButton(true);
  Frame();
  EXPECT_FALSE(board.Logic().Tools().magnifier);
  EXPECT_EQ(board.Logic().HeldId(), -1) << "the click does not reach the board";
  Input().SetLeftButton(false);
  Frame();
  EXPECT_EQ(board.Logic().ZPosition(0), z);
  // The right button does the same.
  (void)board.ToggleMagnifier();
  Click(x, y, true);
  EXPECT_FALSE(board.Logic().Tools().magnifier);

  // The options window: the panel's exit and a press on a piece go nowhere.
  m_game->ToggleOptionsGame();
  ASSERT_NE(m_game->GetOptionsWindow(), nullptr);
  Key(kEscape);  // the options window takes it as Cancel
  EXPECT_EQ(m_game->GetOptionsWindow(), nullptr);
  EXPECT_EQ(m_game->GetQuitQuestion(), nullptr);
  m_game->ToggleOptionsGame();
  Move(x, y);
  Input().SetLeftButton(true);
  Frame();
  EXPECT_EQ(board.Logic().HeldId(), -1);
  Input().SetLeftButton(false);
  Frame();
  EXPECT_EQ(m_game->GetQuitQuestion(), nullptr);
  EXPECT_NE(m_game->GetOptionsWindow(), nullptr);
}

// A tool switched on and off with its button: the press that switches it off lands on a latched
// button, and it is the panel's all the same. The board starts no band under the panel that the
// panel's release would leave running, and a right press on a loose piece turns it at once.
TEST_F(GameFlow, AToolSwitchedOnAndOffByItsButtonLeavesTheRightButtonTurningPieces) {
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kParameters);
  GAME::PUZZLE_CHANGE_SCREEN& dialog = *m_game->GetParameterDialog();
  ClickOn(*dialog.GetRotationCheck());
  ASSERT_TRUE(dialog.GetRotation());
  ClickOn(*dialog.GetOkButton());
  WaitForPieces();
  GAME::PLAY_PANEL& panel = *m_game->GetPlayPanel();
  const GAME::BOARD_LOGIC& logic = m_game->GetBoard()->Logic();
  const int count = static_cast<int>(logic.Pieces().size());
  for (const int tool : {GAME::PLAY_PANEL::kBorder, GAME::PLAY_PANEL::kGhost, GAME::PLAY_PANEL::kImage}) {
    SCOPED_TRACE(tool);
    const BUTTONACT& button = *panel.GetButton(tool);
    Move(static_cast<int>(button.position.x), static_cast<int>(panel.position.y));
    Frames(20);  // the tool has lifted towards the mouse
    ClickOn(button);
    ASSERT_FALSE(button.IsEnabled()) << "latched";
    ClickOn(button);
    ASSERT_TRUE(button.IsEnabled());
    EXPECT_FALSE(logic.Band().on);
    EXPECT_EQ(logic.HeldId(), -1);

    int id = 0, x = 0, y = 0;
    while (id < count && !(PointOn(id, x, y) && y < static_cast<int>(panel.position.y) - 100)) ++id;
    ASSERT_LT(id, count) << "a loose piece clear of the panel";
    const int turns = logic.Pieces()[static_cast<size_t>(id)].turns;
    Click(x, y, true);
    Frames(20);
    EXPECT_EQ(logic.Pieces()[static_cast<size_t>(id)].turns, (turns + 1) % 4);
  }
}

// A small picture put together piece by piece with the mouse: the play panel goes when it is whole,
// the finished picture reaches the progress history once, and closing the level window returns to the
// menu with the score board's button enabled.
TEST_F(GameFlow, ASmallPictureSolvedByHandEndsInTheHistoryAndBackInTheMenu) {
  EXPECT_FALSE(MenuButton(PUZZLE::MENU_BUTTON::score).IsEnabled()) << "no picture finished yet";
  const Finished done = SolveSmallPicture(0);
  ASSERT_GT(done.pieces, 0);
  const std::string history = m_root + "Me/" + GAME_RESOURCES::progress_file;
  ASSERT_TRUE(fs::exists(history));
  const std::string text = testutil::ReadFile(history);
  EXPECT_EQ(text.find("<element"), text.rfind("<element")) << "one element per picture:\n" << text;

  Key(kEnter);  // the level window closes
  Frames(2);
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_EQ(m_game->GetBoard(), nullptr);
  EXPECT_TRUE(MenuButton(PUZZLE::MENU_BUTTON::score).IsEnabled());
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::score));
  EXPECT_NE(m_game->GetScoreBoard(), nullptr);
}

// A finished picture as the player looks for it afterwards: its row in the score board and its
// trophies in the trophy panel; then a second player, made in the player selection dialog, finishes a
// bigger picture for another score, and the leaderboard ranks both by it.
TEST_F(GameFlow, FinishedPicturesReachTheScoreBoardTrophiesAndLeaderboard) {
  const Finished first = SolveSmallPicture(0);
  Key(kEnter);  // the level window closes
  ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);
  const PUZZLE_PLAYER_PROFILE& record = *m_game->GetProfile()->GetSettings();
  EXPECT_EQ(record.picturesFinished, 1);
  EXPECT_EQ(record.totalScore, first.score);

  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::score));
  GAME::SCORE_BOARD* scores = m_game->GetScoreBoard();
  ASSERT_NE(scores, nullptr);
  ASSERT_EQ(scores->GetRowCount(), 1);
  ASSERT_NE(scores->GetShownRow(0), nullptr);
  const GAME::PUZZLE_RESULT& row = scores->GetShownRow(0)->GetResult();
  EXPECT_EQ(scores->GetShownRow(0)->number, 1);
  EXPECT_EQ(row.score, first.score);
  EXPECT_EQ(row.pieces, first.pieces);
  EXPECT_NEAR(row.hours * 3600 + row.minutes * 60 + row.seconds, first.seconds, 1);
  Key(kEnter);
  EXPECT_EQ(m_game->GetScoreBoard(), nullptr);

  // The panel shows as reached exactly the trophies the record holds, and the first picture reached one.
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::trophies));
  VAK::TROFEI_PANEL* panel = m_game->GetTrophyPanel();
  ASSERT_NE(panel, nullptr);
  int reached = 0;
  for (size_t t = 0; t < panel->GetTrophies().size(); ++t) {
    const bool faded = panel->GetTrophies()[t]->GetColor() == GAME::TROFEI::kUnreachedColor;
    EXPECT_EQ(faded, record.trophies[t] == 0) << "trophy " << t;
    reached += faded ? 0 : 1;
  }
  EXPECT_GT(reached, 0);
  ClickOn(*panel->GetOkButton());
  EXPECT_EQ(m_game->GetTrophyPanel(), nullptr);

  // A second player through the selection dialog's add button and name dialog.
  ClickOn(*m_game->GetPlayerButton());
  GAME::PAZZLE_PROFILE_MANAGER* dialog = m_game->GetProfile()->GetManager();
  ASSERT_NE(dialog, nullptr);
  ClickOn(*dialog->GetAddButton());
  ASSERT_FALSE(dialog->IsListing());
  Input().OnTextInput("Вера");
  Frame();
  Key(kEnter);
  ASSERT_TRUE(dialog->IsListing());
  ASSERT_EQ(dialog->GetSelectedName(), std::optional<std::string>("Вера"));
  ClickOn(*dialog->GetOkButton());
  ASSERT_FALSE(m_game->GetProfile()->IsManagerOpen());
  ASSERT_EQ(m_game->GetProfile()->GetName(), "Вера");

  const Finished second = SolveSmallPicture(1);
  Key(kEnter);
  ASSERT_NE(second.score, first.score);
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::top));
  GAME::LIDER_BOARD* leaders = m_game->GetLiderBoard();
  ASSERT_NE(leaders, nullptr);
  const bool secondLeads = second.score > first.score;
  const std::vector<std::pair<std::string, int>> expected{
      {secondLeads ? "Вера" : "Me", std::max(first.score, second.score)},
      {secondLeads ? "Me" : "Вера", std::min(first.score, second.score)}};
  std::vector<std::pair<std::string, int>> rows;
  for (const auto& entry : leaders->GetRows()) rows.emplace_back(entry.name, entry.value);
  EXPECT_EQ(rows, expected);
}

// The settings window previews a music change at once; Cancel puts the player's volume back.
TEST_F(GameFlow, TheSettingsWindowPreviewsVolumeAndCancelRestoresIt) {
  SOUND_SAMPLE* music = GAME_SOUNDS::game_01.load();
  ASSERT_NE(music, nullptr);
  const int stored = music->GetVolume();
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::settings));
  auto* settings = dynamic_cast<GAME::PUZZLE_SETTINGS*>(m_game->GetSettingsWindow());
  ASSERT_NE(settings, nullptr);
  for (int i = 0; i < 30; ++i) ClickOn(settings->GetControls().GetMusicSlider()->GetPlusButton());
  EXPECT_GT(music->GetVolume(), stored) << "previewed at once";
  ClickOn(*m_game->GetBook()->GetButtons()[1]);
  EXPECT_EQ(m_game->GetCategory(), 1) << "the menu is frozen beneath";
  Key(kEscape);
  EXPECT_FALSE(m_game->IsSettingsOpen());
  EXPECT_EQ(music->GetVolume(), stored);
  EXPECT_EQ(m_game->GetQuitQuestion(), nullptr) << "the Escape that closed it reached nothing else";
}

// A save whose picture the board cannot find is listed (only the board finds out), but Play on it does
// not do nothing: the refusal sounds and the save leaves the gallery, its file kept.
TEST_F(GameFlow, ASaveTheBoardRefusesIsNotStartedAndLeavesTheGallery) {
  testutil::WriteFile(m_root + "Me/1.pzl", "<Save ImgSmAdr=\"x_s.jpg\" ImgAdr=\"missing.jpg\" Min=\"3\" rt=\"0\" "
                                           "regCg=\"2\"><Piece posx=\"1\" posy=\"1\"/></Save>");
  m_game->Reload();
  ASSERT_TRUE(m_game->SavesExist());
  ClickOn(m_game->GetBook()->GetSavesButton());
  ASSERT_EQ(m_game->GetCategory(), PUZZLE::kSavesCategory);
  SOUND_SAMPLE* const kept = GAME_SOUNDS::button_disabled;
  const std::string wav = testutil::MakeTempDir("snd") + "/refused.wav";
  testutil::WriteFile(wav, soundtest::LongWav());
  SOUND_SAMPLE* refused = m_shell->LoadSound(wav);
  ASSERT_NE(refused, nullptr);
  (void)refused->SetOverlap(true);  // an overlapping sample records that it played
  GAME_SOUNDS::button_disabled = refused;
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::play));
  GAME_SOUNDS::button_disabled = kept;
  EXPECT_TRUE(refused->GetPlayed());
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_EQ(m_game->GetBoard(), nullptr);
  EXPECT_EQ(m_game->GetPlayPanel(), nullptr);
  EXPECT_FALSE(m_game->SavesExist());
  EXPECT_EQ(m_game->GetCategory(), 1);
  EXPECT_TRUE(fs::exists(m_root + "Me/1.pzl"));
  Frames(3);  // the menu keeps working
  ClickOn(*m_game->GetBook()->GetButtons()[1]);
  EXPECT_EQ(m_game->GetCategory(), 2);
}

// Ctrl+Q saves only a picture being played: not in the menu, not the cut setup's preview.
TEST_F(GameFlow, CtrlQSavesOnlyAPictureBeingPlayed) {
  CtrlQ();
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kParameters);
  CtrlQ();
  EXPECT_FALSE(fs::exists(m_root + "Me/1.pzl"));
  Key(kEscape);
  StartPicture();
  CtrlQ();
  EXPECT_TRUE(fs::exists(m_root + "Me/1.pzl"));
}

TEST_F(GameFlow, PiecesRestClearOfThePlayPanel) { ExpectPiecesClearOfThePanel(); }

// On a 1920 x 1080 desktop the player takes its size, full screen.
class GameFlowFullHd : public GameFlow {
 protected:
  GameFlowFullHd() { m_desktop = {1920, 1080}; }
};

TEST_F(GameFlowFullHd, PiecesRestClearOfThePlayPanel) {
  PUZZLE_PLAYER_PROFILE& record = *m_game->GetProfile()->GetSettings();
  record.screen = 0;
  record.fullScreen = 1;
  m_game->SetPrefences(false);
  Frame();
  ASSERT_EQ(m_shell->GetHeight(), 1080);
  ExpectPiecesClearOfThePanel();
}

class GameFlowWithHelp : public GameFlow {
 protected:
  GameFlowWithHelp() { m_help = true; }
};

// The start help of a picture left before it was closed must not stay behind in the menu, where it
// would be polled but never drawn.
TEST_F(GameFlowWithHelp, LeavingAPictureClosesItsHelp) {
  StartPicture();
  ASSERT_NE(m_game->GetHintWindow(), nullptr);
  EXPECT_TRUE(m_game->GetHintWindow()->IsModal()) << "shown after its three seconds";
  Key(kEnter);
  EXPECT_EQ(m_game->GetHintWindow(), nullptr);
  // The second help replaces nothing twice: a new request while one is open takes its place.
  m_game->ShowFaq(1);
  ASSERT_NE(m_game->GetHintWindow(), nullptr);
  EXPECT_FALSE(m_game->GetHintWindow()->IsModal());
  m_game->OpenQuitQuest();
  Frame();
  // With no points made, yes goes straight back to the menu.
  ClickOn(*m_game->GetQuitQuestion()->GetOkButton());
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_EQ(m_game->GetHintWindow(), nullptr);
}

}  // namespace
