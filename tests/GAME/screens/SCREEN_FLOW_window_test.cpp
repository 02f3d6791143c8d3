// The game's screens played headless on the real data, as a player meets them: which help a new
// picture opens and the pocket help of the first grab, the parameters window's numbers, one action per
// input in the menu, deleting the last save, the save question's No, the message about a save from
// another screen mode holding the play panel, the in-play colour preview, no tool hint frozen over the
// help nor tool left lifted under a window or once the picture is whole, and a new screen mode stored
// only once it is kept.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/APPLY_RESOLUTION.h"
#include "GAME/screens/COLOR_PICKER.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/screens/GAME_FLOW_fixture.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_CHANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/PUZZLE_SETTINGS.h"
#include "GAME/screens/RESOLUTION_ITEM.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/PROFILE.h"
#include "ST/render/Grafix.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JBUTTON.h"
#include "ST/ui/JBUTTONCHK.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JSLIDER_E.h"

namespace {

namespace fs = std::filesystem;
using gameflow::GameFlowTest;
using GAME::FAQ_SCREEN;
using GAME::PUZZLE;
using GAME::PUZZLE_PIECES_SYSTEM;
constexpr int kEnter = INPUT_STATE::KEY_ENTER;
constexpr int kEscape = INPUT_STATE::KEY_ESCAPE;

class ScreenFlow : public GameFlowTest {
 protected:
  // The category (from 0) and index of the first picture on a gallery's first page whose pieces are
  // turned (or not).
  std::pair<int, int> FindPicture(bool turned) {
    for (size_t c = 0; c < m_game->GetPacks().size(); ++c) {
      const GAME::PUZZLE_PACK& pack = *m_game->GetPacks()[c];
      for (int i = 0; i < std::min(pack.GetCount(), GAME::FRAME_GALLERY::kPerPage); ++i) {
        if (pack.GetFrame(i)->rotation == turned) return {static_cast<int>(c), i};
      }
    }
    return {-1, -1};
  }

  // The picture selected in the book and its gallery, then the play button.
  void StartPicture(bool turned) {
    const auto [category, picture] = FindPicture(turned);
    ASSERT_GE(category, 0) << "no such picture in the catalogue";
    ClickOn(*m_game->GetBook()->GetButtons()[static_cast<size_t>(category)]);
    ClickOn(*m_game->GetPacks()[static_cast<size_t>(category)]->GetFrame(picture));
    ClickOn(MenuButton(PUZZLE::MENU_BUTTON::play));
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
  }

  // A point where hit-testing finds the piece.
  VECTOR2I PointOn(int id) {
    const GAME::BOARD_LOGIC& logic = m_game->GetBoard()->Logic();
    const GAME::PUZZLE_PIECE& p = logic.Pieces()[static_cast<size_t>(id)];
    for (int r = 0; r < 40; r += 4) {
      for (int dx = -r; dx <= r; dx += 4) {
        for (int dy = -r; dy <= r; dy += 4) {
          if (logic.HitTest(p.GetX() + dx, p.GetY() + dy) == id) return {p.GetX() + dx, p.GetY() + dy};
        }
      }
    }
    ADD_FAILURE() << "piece " << id << " cannot be hit";
    return {};
  }

  // Drags piece `id` by (dx, dy) in small steps with the left button.
  void Drag(int id, int dx, int dy) {
    const VECTOR2I at = PointOn(id);
    Move(at.x, at.y);
    Input().SetLeftButton(true);
    Frame();
    for (int i = 1; i <= 10; ++i) Move(at.x + dx * i / 10, at.y + dy * i / 10);
    Input().SetLeftButton(false);
    Frame();
  }

  // Where a play panel tool rests, and whether it is there at its resting size (not lifted).
  VECTOR2I ToolRest(int code) {
    const GAME::PLAY_PANEL& panel = *m_game->GetPlayPanel();
    return {static_cast<int>(panel.position.x + GAME::PLAY_PANEL::GetOffset(code)), static_cast<int>(panel.position.y)};
  }
  bool ToolSettled(int code) {
    const BUTTONACT& b = *m_game->GetPlayPanel()->GetButton(code);
    const VECTOR2I at = ToolRest(code);
    return b.position == VECTOR2F(static_cast<float>(at.x), static_cast<float>(at.y)) && b.scale.y == 0.7f;
  }
  // A tool's hint box is in the last frame's draw list.
  static bool ToolHintDrawn() {
    for (const DRAW_ITEM& item : VAK::ST_GAME::Get()->GetGrafix()->GetDrawList().items) {
      if (item.texture == nullptr && item.Color() == GAME_CONFIG::button_hint_color_back) return true;
    }
    return false;
  }

  // A help window's type, -1 when none is open.
  int HelpType() { return m_game->GetHintWindow() ? m_game->GetHintWindow()->GetType() : -1; }

  // Leaves a picture without points through the quit question, back to the menu.
  void LeavePicture() {
    m_game->OpenQuitQuest();
    ClickOn(*m_game->GetQuitQuestion()->GetOkButton());
    ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);
  }

  // What the player's files hold: the stored record's screen field and game.xml's size.
  int32_t StoredScreen() {
    std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> bytes{};
    EXPECT_EQ(SYS_UTILS::Get().ReadBlock(m_root + "Me/set.bin", bytes.data(), bytes.size()), SYS_UTILS::kBlockRead);
    return PUZZLE_PLAYER_PROFILE::FromBytes(bytes).screen;
  }
  bool GameXmlSays(int width, int height) {
    const std::string xml = testutil::ReadFile(m_root + "game.xml");
    return xml.find("resX=\"" + std::to_string(width) + "\" resY=\"" + std::to_string(height) + "\"") !=
           std::string::npos;
  }
};

class ScreenFlowWithHelp : public ScreenFlow {
 protected:
  ScreenFlowWithHelp() { m_help = true; }
};

// The start help teaches turning whenever the picture's pieces are turned: a gallery picture that says
// so, and the cut setup with its rotation check on. The board only learns at the cut, which comes after.
TEST_F(ScreenFlowWithHelp, APictureWithTurnedPiecesShowsTheTurningHelpFirst) {
  for (const bool turned : {true, false}) {
    StartPicture(turned);
    EXPECT_EQ(HelpType(), turned ? FAQ_SCREEN::kTurnedPieces : FAQ_SCREEN::kUnturnedPieces) << turned;
    LeavePicture();
  }
  for (const bool turned : {true, false}) {
    ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
    ASSERT_EQ(m_game->GetState(), PUZZLE::kParameters);
    if (turned) ClickOn(*m_game->GetParameterDialog()->GetRotationCheck());
    ClickOn(*m_game->GetParameterDialog()->GetOkButton());
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
    EXPECT_EQ(HelpType(), turned ? FAQ_SCREEN::kTurnedPieces : FAQ_SCREEN::kUnturnedPieces) << turned;
    LeavePicture();
  }
}

// The first grab of a piece after the start help opens the pocket help at once; it holds the board
// until it is closed, and it is the last help the player gets.
TEST_F(ScreenFlowWithHelp, TheFirstGrabOpensThePocketHelpAndHoldsTheBoard) {
  StartPicture(false);
  WaitForPieces();
  ASSERT_TRUE(m_game->GetHintWindow() && m_game->GetHintWindow()->IsModal());
  Key(kEnter);
  ASSERT_EQ(m_game->GetHintWindow(), nullptr);

  Drag(0, 30, 30);
  ASSERT_EQ(HelpType(), FAQ_SCREEN::kPocket);
  EXPECT_TRUE(m_game->GetHintWindow()->IsModal()) << "shown at once";
  EXPECT_EQ(m_game->GetProfile()->GetSettings()->grabHelpPending, 0);
  const GAME::PUZZLE_PIECE& piece = m_game->GetBoard()->Logic().Pieces()[1];
  const VECTOR2I before{piece.GetX(), piece.GetY()};
  Drag(1, 40, 40);
  EXPECT_EQ(VECTOR2I(piece.GetX(), piece.GetY()), before) << "the board stands still beneath the help";
  Key(kEnter);
  EXPECT_EQ(m_game->GetHintWindow(), nullptr);
  Drag(1, 40, 40);
  EXPECT_NE(VECTOR2I(piece.GetX(), piece.GetY()), before);
  EXPECT_EQ(m_game->GetHintWindow(), nullptr) << "no help after the pocket help";
}

// A tool's hint showing when the start help appears is not left frozen over it: the panel is not
// updated while the help holds the game.
TEST_F(ScreenFlowWithHelp, NoToolHintStaysOnTheScreenUnderTheHelp) {
  StartPicture(false);
  const BUTTONACT& tool = *m_game->GetPlayPanel()->GetButton(GAME::PLAY_PANEL::kSort);
  Move(static_cast<int>(tool.position.x), 740);
  Frames(20);  // the tools grow towards the mouse
  Move(static_cast<int>(tool.position.x), static_cast<int>(tool.position.y));
  Frames(2);
  ExecutedFrame();
  ASSERT_TRUE(tool.IsHintShowing());
  ASSERT_FALSE(m_game->GetHintWindow()->IsModal());
  EXPECT_TRUE(ToolHintDrawn());
  for (int i = 0; i < 400 && !m_game->GetHintWindow()->IsModal(); ++i) Frame();
  ASSERT_TRUE(m_game->GetHintWindow()->IsModal());
  Frame();
  ExecutedFrame();
  EXPECT_TRUE(tool.IsHintShowing()) << "the panel stands still";
  EXPECT_FALSE(ToolHintDrawn());
}

// The tool under the pointer settles while a window holds the game, as its hint does: drawn at its
// resting place and size in its normal look (a latched tool keeps its pressed-in look), and lifted
// again once the window is gone.
TEST_F(ScreenFlowWithHelp, TheToolUnderThePointerSettlesWhileAWindowHoldsTheGame) {
  using GAME::PLAY_PANEL;
  StartPicture(false);
  const PLAY_PANEL& panel = *m_game->GetPlayPanel();
  const auto rest = [&](int code) { return ToolRest(code); };
  const auto settled = [&](int code) { return ToolSettled(code); };
  const auto column = [&](int code) {
    return static_cast<int>(panel.GetButton(code)->GetQuad().v[0].u * 4.0f + 0.5f);
  };

  // The start help comes up with the pointer on the sort tool.
  Move(rest(PLAY_PANEL::kSort).x, rest(PLAY_PANEL::kSort).y);
  Frames(2);
  ASSERT_FALSE(settled(PLAY_PANEL::kSort));
  ASSERT_EQ(column(PLAY_PANEL::kSort), JBUTTONMAP4::STATE_HOVER);
  for (int i = 0; i < 400 && !m_game->GetHintWindow()->IsModal(); ++i) Frame();
  ASSERT_TRUE(m_game->GetHintWindow()->IsModal());
  Frame();
  EXPECT_TRUE(settled(PLAY_PANEL::kSort));
  EXPECT_EQ(column(PLAY_PANEL::kSort), JBUTTONMAP4::STATE_NORMAL);
  Key(kEnter);
  ASSERT_EQ(m_game->GetHintWindow(), nullptr);
  Frames(2);
  EXPECT_FALSE(settled(PLAY_PANEL::kSort)) << "lifted again under the pointer";

  // The options opened by their tool, with the ghost picture latched on.
  Click(rest(PLAY_PANEL::kGhost).x, rest(PLAY_PANEL::kGhost).y);
  ASSERT_EQ(column(PLAY_PANEL::kGhost), JBUTTONMAP4::STATE_DISABLED);
  Click(rest(PLAY_PANEL::kSettings).x, rest(PLAY_PANEL::kSettings).y);
  ASSERT_NE(m_game->GetOptionsWindow(), nullptr);
  Frame();
  EXPECT_TRUE(settled(PLAY_PANEL::kSettings));
  EXPECT_EQ(column(PLAY_PANEL::kSettings), JBUTTONMAP4::STATE_NORMAL);
  EXPECT_TRUE(settled(PLAY_PANEL::kGhost));
  EXPECT_EQ(column(PLAY_PANEL::kGhost), JBUTTONMAP4::STATE_DISABLED);
}

// The picture made whole hides the play panel, which then takes no input and is no longer updated:
// the tool under the pointer at that moment settles as under a window, and its hint box goes.
TEST_F(ScreenFlow, TheToolUnderThePointerSettlesWhenThePictureIsWhole) {
  using GAME::PLAY_PANEL;
  StartPicture(false);
  WaitForPieces();
  const VECTOR2I rest = ToolRest(PLAY_PANEL::kSort);
  Move(rest.x, rest.y);
  Frames(2);
  ExecutedFrame();
  ASSERT_FALSE(ToolSettled(PLAY_PANEL::kSort));
  ASSERT_TRUE(ToolHintDrawn());
  // The last join as the board counts it (one fragment left), made with the pointer on the tool.
  m_game->GetBoard()->Logic().MutableCounters().regF = 1;
  Frame();
  ASSERT_FALSE(m_game->GetPlayPanel()->IsShown());
  ExecutedFrame();
  EXPECT_TRUE(ToolSettled(PLAY_PANEL::kSort));
  EXPECT_EQ(static_cast<int>(m_game->GetPlayPanel()->GetButton(PLAY_PANEL::kSort)->GetQuad().v[0].u * 4.0f + 0.5f),
            JBUTTONMAP4::STATE_NORMAL);
  EXPECT_FALSE(ToolHintDrawn());
}

// The panel shows the distortion the slider shows, also where the float's hundredths truncate lower.
TEST_F(ScreenFlow, TheParametersWindowShowsTheDistortionOfItsSlider) {
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::cut));
  GAME::PUZZLE_CHANGE_SCREEN& dialog = *m_game->GetParameterDialog();
  for (const int percent : {1, 29, 53, 57, 58, 59, 100}) {
    dialog.GetDistortionSlider()->SetPercent(percent - 1);
    ClickOn(dialog.GetDistortionSlider()->GetPlusButton());
    ASSERT_EQ(dialog.GetDistortion(), percent);
    EXPECT_EQ(dialog.GetShownDistortion(), percent);
  }
}

// A click that opens a window and Enter in the same update: the window opens and nothing starts
// beneath it.
TEST_F(ScreenFlow, OneInputOneActionInTheMenu) {
  const struct {
    const char* what;
    JSPRITE* button;
    std::function<bool()> open;
    std::function<void()> close;
  } cases[] = {
      {"leaderboard", &MenuButton(PUZZLE::MENU_BUTTON::top), [&] { return m_game->GetLiderBoard() != nullptr; },
       [&] { Key(kEnter); }},
      {"trophies", &MenuButton(PUZZLE::MENU_BUTTON::trophies), [&] { return m_game->GetTrophyPanel() != nullptr; },
       [&] { Key(kEnter); }},
      {"settings", &MenuButton(PUZZLE::MENU_BUTTON::settings), [&] { return m_game->IsSettingsOpen(); },
       [&] { Key(kEscape); }},
      {"player", m_game->GetPlayerButton(), [&] { return m_game->GetProfile()->IsManagerOpen(); },
       [&] { ClickOn(*m_game->GetProfile()->GetManager()->GetCancelButton()); }},
      {"quit", &MenuButton(PUZZLE::MENU_BUTTON::exit), [&] { return m_game->GetQuitQuestion() != nullptr; },
       [&] { Key(kEscape); }},
  };
  for (const auto& c : cases) {
    Move(static_cast<int>(c.button->position.x), static_cast<int>(c.button->position.y));
    Input().SetLeftButton(true);
    Frame();
    Input().SetLeftButton(false);
    Input().OnKeyDown(kEnter);
    Frame();
    Input().OnKeyUp(kEnter);
    EXPECT_TRUE(c.open()) << c.what;
    EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu) << c.what;
    EXPECT_EQ(m_game->GetBoard(), nullptr) << c.what;
    Frame();
    c.close();
    ASSERT_FALSE(c.open()) << c.what;
    ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu) << c.what;
  }
}

// The trash button on the only save: the file goes, and the menu falls back to the first category
// with the saves tab hidden.
TEST_F(ScreenFlow, DeletingTheOnlySaveFallsBackToTheFirstCategory) {
  const GAME::FRAME& picture = *m_game->GetPacks()[0]->GetFrame(0);
  testutil::WriteFile(m_root + "Me/1.pzl", "<Save ImgSmAdr=\"" + picture.smallImagePath + "\" ImgAdr=\"" +
                                               picture.fullImagePath +
                                               "\" Min=\"3\" regCg=\"1\"><Piece posx=\"1\" posy=\"1\"/></Save>");
  m_game->Reload();
  ASSERT_TRUE(m_game->GetBook()->AreSavesShown());
  ClickOn(m_game->GetBook()->GetSavesButton());
  ASSERT_EQ(m_game->GetCategory(), PUZZLE::kSavesCategory);
  ClickOn(*m_game->GetSaveGallery()->GetDeleteButton());
  EXPECT_FALSE(fs::exists(m_root + "Me/1.pzl"));
  EXPECT_FALSE(m_game->SavesExist());
  EXPECT_FALSE(m_game->GetBook()->AreSavesShown());
  EXPECT_EQ(m_game->GetCategory(), 1);
  EXPECT_TRUE(MenuButton(PUZZLE::MENU_BUTTON::cut).IsEnabled());
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::play));
  EXPECT_EQ(m_game->GetState(), PUZZLE::kPlaying) << "Play starts a picture of the first category";
}

// No to "save the picture?" leaves it unsaved, even with joins that a yes would have saved.
TEST_F(ScreenFlow, NoToTheSaveQuestionLeavesWithoutSaving) {
  StartPicture(false);
  WaitForPieces();
  GAME::BOARD_COUNTERS& counters = m_game->GetBoard()->Logic().MutableCounters();
  counters.regSc = 25;
  counters.regCg = 1;
  fs::remove(m_root + "Me/set.bin");
  m_game->OpenQuitQuest();
  ClickOn(*m_game->GetQuitQuestion()->GetOkButton());
  ASSERT_NE(m_game->GetSaveQuestion(), nullptr);
  ClickOn(*m_game->GetSaveQuestion()->GetCancelButton());
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_EQ(m_game->GetBoard(), nullptr);
  EXPECT_EQ(m_game->GetSaveQuestion(), nullptr);
  EXPECT_FALSE(fs::exists(m_root + "Me/1.pzl"));
  EXPECT_FALSE(m_game->SavesExist());
  EXPECT_TRUE(fs::exists(m_root + "Me/set.bin")) << "the player's settings are stored";
}

// A picture saved in another screen mode opens the board's message about it when resumed, and the
// message holds the whole game until it is answered: the play panel beneath it lifts no tool, and
// neither a click on the hint tool nor Escape reaches it.
TEST_F(ScreenFlow, TheResolutionMessageHoldsThePlayPanel) {
  using GAME::PLAY_PANEL;
  StartPicture(false);
  WaitForPieces();
  GAME::BOARD_COUNTERS& counters = m_game->GetBoard()->Logic().MutableCounters();
  counters.regSc = 25;
  counters.regCg = 1;
  m_game->OpenQuitQuest();
  ClickOn(*m_game->GetQuitQuestion()->GetOkButton());
  ClickOn(*m_game->GetSaveQuestion()->GetOkButton());
  ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);
  const std::string save = m_root + "Me/1.pzl";
  std::string text = testutil::ReadFile(save);
  const size_t mode = text.find("regRes=\"");
  ASSERT_NE(mode, std::string::npos) << text;
  const size_t from = mode + 8;
  ASSERT_NE(text.substr(from, text.find('"', from) - from), "1296000");
  testutil::WriteFile(save, text.replace(from, text.find('"', from) - from, "1296000"));  // 1440 x 900

  ClickOn(m_game->GetBook()->GetSavesButton());
  ClickOn(MenuButton(PUZZLE::MENU_BUTTON::play));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
  PUZZLE_PIECES_SYSTEM& board = *m_game->GetBoard();
  auto* message = dynamic_cast<GAME::PUZZLE_MESSAGE_RESOLUTION*>(board.ResolutionMessage());
  ASSERT_NE(message, nullptr);
  const VECTOR2I rest = ToolRest(PLAY_PANEL::kHint);
  Move(rest.x, rest.y);
  Frames(20);
  EXPECT_TRUE(ToolSettled(PLAY_PANEL::kHint)) << "not lifted towards the pointer";
  Click(rest.x, rest.y);
  Key(kEscape);
  EXPECT_EQ(board.Logic().Counters().regH, 0) << "no hint taken behind the message";
  EXPECT_TRUE(m_game->GetPlayPanel()->GetButton(PLAY_PANEL::kHint)->IsEnabled()) << "the hint tool is not latched";
  EXPECT_EQ(m_game->GetQuitQuestion(), nullptr);
  EXPECT_EQ(board.ResolutionMessage(), message);

  // Answered, the message gives the game back: the same click takes a hint.
  ClickOn(*message->GetPlayOnButton());
  ASSERT_EQ(board.ResolutionMessage(), nullptr);
  Click(rest.x, rest.y);
  EXPECT_EQ(board.Logic().Counters().regH, 1);
}

// The options window previews a picked colour on the board; Cancel brings the stored one back, OK
// stores the picked one.
TEST_F(ScreenFlow, TheOptionsPreviewTheBoardColourAndCancelRestoresIt) {
  StartPicture(false);
  PUZZLE_PLAYER_PROFILE& record = *m_game->GetProfile()->GetSettings();
  const uint32_t stored = static_cast<uint32_t>(record.color);
  ASSERT_EQ(m_game->GetBoard()->GetBackColor(), stored);
  for (const bool ok : {false, true}) {
    ClickOn(*m_game->GetPlayPanel()->GetButton(GAME::PLAY_PANEL::kSettings));
    GAME::PUZZLE_OPTIONS_GAME* options = m_game->GetOptionsWindow();
    ASSERT_NE(options, nullptr);
    GAME::COLOR_PICKER& picker = options->GetColorPicker();
    const int other = picker.GetColor(0) == stored ? 1 : 0;
    ClickOn(*picker.GetSwatch(other));
    EXPECT_EQ(m_game->GetBoard()->GetBackColor(), picker.GetColor(other)) << "previewed at once";
    EXPECT_EQ(static_cast<uint32_t>(record.color), stored) << "not stored yet";
    const uint32_t picked = picker.GetColor(other);
    ClickOn(ok ? *options->GetOkButton() : *options->GetCancelButton());
    EXPECT_EQ(m_game->GetOptionsWindow(), nullptr);
    EXPECT_EQ(m_game->GetBoard()->GetBackColor(), ok ? picked : stored) << ok;
    EXPECT_EQ(static_cast<uint32_t>(record.color), ok ? picked : stored) << ok;
  }
}

class ScreenFlowOnLargeDesktop : public ScreenFlow {
 protected:
  ScreenFlowOnLargeDesktop() { m_desktop = {1920, 1080}; }

  // The mode dialog from the settings window, the 1440 x 900 line and OK: the new mode on trial.
  GAME::PUZZLE_RESOLUTION& TryMacAirMode() {
    if (!m_game->IsSettingsOpen()) ClickOn(MenuButton(PUZZLE::MENU_BUTTON::settings));
    auto* settings = dynamic_cast<GAME::PUZZLE_SETTINGS*>(m_game->GetSettingsWindow());
    EXPECT_NE(settings, nullptr);
    ClickOn(*settings->GetModeButton());
    GAME::PUZZLE_RESOLUTION& dialog = *settings->GetModeDialog();
    const VECTOR2I line = dialog.GetModeLine(1)->GetPosition();
    Click(line.x, line.y);
    ClickOn(*dialog.GetOkButton());
    EXPECT_NE(dialog.GetConfirmation(), nullptr);
    EXPECT_EQ(m_shell->GetWidth(), 1440) << "the new mode is shown";
    return dialog;
  }
};

// A new screen mode is stored only when the player keeps it: while its confirmation counts down the
// player's files hold the old one (a game closed then starts as before), and so they do after the
// countdown ran out.
TEST_F(ScreenFlowOnLargeDesktop, ANewScreenModeIsStoredOnlyWhenKept) {
  ASSERT_EQ(m_shell->GetWidth(), 1024);
  ASSERT_EQ(StoredScreen(), 786432);
  ASSERT_TRUE(GameXmlSays(1024, 768));

  (void)TryMacAirMode();
  EXPECT_EQ(StoredScreen(), 786432);
  EXPECT_TRUE(GameXmlSays(1024, 768));
  m_draw = false;
  Frames(static_cast<int>(GAME_CONFIG::time_for_reset_video_mode * 1000.0f / kFrameMs) + 10);
  m_draw = true;
  EXPECT_EQ(m_shell->GetWidth(), 1024) << "reverted";
  EXPECT_EQ(StoredScreen(), 786432);
  EXPECT_TRUE(GameXmlSays(1024, 768));

  GAME::PUZZLE_RESOLUTION& dialog = TryMacAirMode();
  ClickOn(*dialog.GetConfirmation()->GetOkButton());
  EXPECT_EQ(StoredScreen(), 1296000);
  EXPECT_TRUE(GameXmlSays(1440, 900));
  EXPECT_EQ(m_shell->GetWidth(), 1440);
}

}  // namespace
