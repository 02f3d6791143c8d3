// The game object's update: the modal priority chain. The first open window takes the input and the
// update ends there; only without windows does the current screen (board and play panel, the cut
// setup, or the menu) see it.
#include <cstdio>
#include <functional>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/LIDER_BOARD.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_CHANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_MESSAGE_WRITE.h"
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/PUZZLE_SETTINGS.h"
#include "GAME/screens/SCORE_BOARD.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/screens/TROFEI_PANEL.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/PROFILE.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JBUTTON.h"
#include "ST/render/PARTIC.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/shell/ST_GAME.h"
#include "ST/platform/Log.h"

namespace GAME {

namespace {

INPUT_STATE& Input() { return *VAK::ST_GAME::Get()->GetInput(); }

}  // namespace

int PUZZLE::Update(int, float) {
  if (platform::Verbose()) std::printf("update\n");
  INPUT_STATE& input = Input();
  UpdateQuitKeys();
  if (UpdateMagnifierClick()) return 0;
  m_trail->SetPosition(static_cast<float>(input.GetMouseX() + 16), static_cast<float>(input.GetMouseY() + 24));
  m_trail->Update(0, 0.0f);
  m_click->Update(0, 0.0f);

  if (m_settingsWindow) {
    (void)UpdateSettingsWindow();
    return 0;
  }
  if (UpdateWriteMessage()) return 0;
  const int rc = m_profile->UpdateManager();
  if (rc == PROFILE::kDialogOpen) return 0;
  if (rc == PROFILE::kPlayerChanged) {
    Reload();
    SetPrefences();
  }
  if (UpdateHintWindow()) return 0;
  if (UpdateQuitQuestion()) return 0;
  if (UpdateBoards()) return 0;
  if (m_state == kPlaying) {
    UpdatePlaying();
  } else if (m_state == kParameters && m_changeScreen) {
    UpdateParameters();
  } else {
    UpdateMenu();
  }
  return 0;
}

void PUZZLE::UpdateQuitKeys() {
  INPUT_STATE& input = Input();
  if (input.GetKey(INPUT_STATE::KEY_CONTROL) == 0 || input.GetKey('Q') == 0) {
    m_quitKeysDown = false;
    return;
  }
  // While the question about a failed save is open, it alone answers.
  if (m_quitKeysDown || AsksAboutFailedSave()) return;
  m_quitKeysDown = true;
  (void)QuitNow();
}

// The message about files that cannot be written comes before every window but the settings window
// (whose first, placeholder, update applies the player's preferences and lays the screens out): a
// failed save is answered here, every picture that could not be counted is told, and the notice that
// nothing is stored is shown once per run.
bool PUZZLE::UpdateWriteMessage() {
  if (m_profile->TakeWriteFailure()) m_storeFailed = true;
  if (!m_writeMessage && !m_notCountedNotice.empty()) {
    OpenWriteMessage(WRITE_MESSAGE::NOT_COUNTED);
  } else if (!m_writeMessage && m_storeFailed && !m_storeNoticeShown) {
    OpenWriteMessage(WRITE_MESSAGE::STORE);
  }
  if (!m_writeMessage) return false;
  const int rc = m_writeMessage->Update(0, 0.0f);
  if (rc == 0) return true;
  m_writeMessage.reset();
  Input().ClearButtons();
  if (rc != PUZZLE_MESSAGE_WRITE::kOk) return true;
  if (m_writeMessagePurpose == WRITE_MESSAGE::SAVE_LEAVING) {
    m_profile->SaveSettings();
    EndPuzzle();
    std::printf("Puzzle quit -1\n");
  } else if (m_writeMessagePurpose == WRITE_MESSAGE::SAVE_QUITTING) {
    std::printf("Quit without saving\n");
    VAK::ST_GAME::Get()->Quit();
  }
  return true;
}

// A click with the magnifier on only switches the magnifier off.
bool PUZZLE::UpdateMagnifierClick() {
  INPUT_STATE& input = Input();
  const bool left = input.GetLeftButton() == 1;
  if (left) m_click->BurstAt(30, input.GetMouseX(), input.GetMouseY());
  if (!left && input.GetRightButton() != 1) return false;
  if (!m_board || !m_board->Logic().Tools().magnifier) return false;
  (void)m_board->ToggleMagnifier();
  if (m_playPanel) m_playPanel->ReleaseButton(PLAY_PANEL::kMagnifier);
  return true;
}

bool PUZZLE::UpdateSettingsWindow() {
  const int rc = m_settingsWindow->Update(0, 0.0f);
  if (rc == 0) return true;
  auto* settings = dynamic_cast<PUZZLE_SETTINGS*>(m_settingsWindow.get());
  if (rc == PUZZLE_SETTINGS::kAccepted || rc == PUZZLE_SETTINGS::kCancelled) {
    SetPrefences();
    CloseSettings();
  } else if (settings && rc == PUZZLE_SETTINGS::kMusic) {
    SetMusicVolume(settings->GetMusicVolume());
  } else if (settings && rc == PUZZLE_SETTINGS::kSound) {
    SetSoundVolume(settings->GetSoundVolume());
  } else if (settings && rc == PUZZLE_SETTINGS::kCursor) {
    ApplyCursorLook(settings->GetCursor());
  } else if (rc == PUZZLE_SETTINGS::kModeChanged) {
    // A new mode is shown on trial while its confirmation counts down, and stored only once kept: a
    // game closed meanwhile starts again in the mode the player had.
    PUZZLE_RESOLUTION* dialog = settings ? settings->GetModeDialog() : nullptr;
    const bool onTrial = dialog && dialog->GetConfirmation();
    SetPrefences(!onTrial);
    if (m_settingsWindow) (void)m_settingsWindow->Update(PUZZLE_SETTINGS::kRelayout, 0.0f);
  } else if (rc == PUZZLE_SETTINGS::kModeKept) {
    (void)m_profile->SaveSettings();
  }
  return true;
}

bool PUZZLE::UpdateHintWindow() {
  if (!m_hint) return false;
  if (m_hint->Update(0, 0.0f) != 0) {
    if (m_board) m_board->firstHelpClosed = true;
    m_hint.reset();
    return true;
  }
  return m_hint->IsModal();
}

bool PUZZLE::UpdateQuitQuestion() {
  if (!m_quitQuest) return false;
  const int rc = m_quitQuest->Update(0, 0.0f);
  if (rc == 0) return true;
  if (rc == QUESTION_WINDOW::kNo) {
    m_quitQuest.reset();
    return true;
  }
  if (rc != QUESTION_WINDOW::kYes) return false;
  m_profile->SaveSettings();
  m_quitQuest.reset();
  if (m_state == kPlaying) {
    if (m_board && m_board->Logic().Counters().regSc != 0) {
      const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
      m_saveQuest = std::make_unique<PUZZLE_SAVE_QUEST>();
      return true;
    }
    EndPuzzle();
    std::printf("Puzzle quit -1\n");
    Input().ClearButtons();
    return true;
  }
  if (m_state == kMenu) {
    VAK::ST_GAME::Get()->Quit();
    // The Enter that answered the question must not start a picture on the way out.
    return true;
  }
  return false;
}

bool PUZZLE::UpdateBoards() {
  if (m_liderBoard) {
    if (m_liderBoard->Update(0, 0.0f) == LIDER_BOARD::kClosed) ToggleLiderBoard();
    return true;
  }
  if (m_scoreBoard) {
    if (m_scoreBoard->Update(0, 0.0f) == SCORE_BOARD::kClosed) ToggleScoreBoard();
    return true;
  }
  if (m_trophyPanel) {
    if (m_trophyPanel->Update(0, 0.0f) == VAK::TROFEI_PANEL::kClosed) ToggleTrofeiPanel();
    return true;
  }
  return false;
}

void PUZZLE::UpdatePlaying() {
  if (m_saveQuest) {
    const int rc = m_saveQuest->Update(0, 0.0f);
    if (rc == 0) return;
    if (rc == QUESTION_WINDOW::kYes) {
      if (m_board && m_board->Logic().Counters().regCg != 0 &&
          !m_board->SaveGame(m_profile->GetPlayerFolder(), m_resolutionCode)) {
        // The puzzle stays on the table: the player may free space and save again, or leave knowingly.
        std::printf("Puzzle not saved\n");
        m_saveQuest.reset();
        Input().ClearButtons();
        OpenWriteMessage(WRITE_MESSAGE::SAVE_LEAVING);
        return;
      }
      EndPuzzle();
      std::printf("Puzzle quit +1\n");
      Input().ClearButtons();
      Reload();
      return;
    }
    if (rc == QUESTION_WINDOW::kNo) {
      m_profile->SaveSettings();
      EndPuzzle();
      std::printf("Puzzle quit -1\n");
      Input().ClearButtons();
      return;
    }
  }
  if (m_options) {
    const int rc = m_options->Update(0, 0.0f);
    switch (rc) {
      case PUZZLE_OPTIONS_GAME::kAccepted:
      case PUZZLE_OPTIONS_GAME::kCancelled:
        SetPrefences();
        if (m_board) m_board->SetBackColor(static_cast<uint32_t>(m_profile->GetSettings()->color));
        ToggleOptionsGame();
        break;
      case PUZZLE_OPTIONS_GAME::kMusic: SetMusicVolume(m_options->GetMusicVolume()); break;
      case PUZZLE_OPTIONS_GAME::kSound: SetSoundVolume(m_options->GetSoundVolume()); break;
      case PUZZLE_OPTIONS_GAME::kCursor: ApplyCursorLook(m_options->GetCursor()); break;
      case PUZZLE_OPTIONS_GAME::kColor:
        if (m_board) m_board->SetBackColor(m_options->GetColor());
        break;
      default: break;
    }
    return;
  }
  // A window of the board's own holds the game as the game's windows do: the panel beneath it takes
  // no press, key or release, and the board gives the input to the window.
  const bool boardHolds = m_board && m_board->IsWindowOpen();
  const int panel = m_playPanel && !boardHolds ? m_playPanel->Update(0, 0.0f) : 0;
  if (panel != 0) {
    ApplyPlayPanelCode(panel);
    return;
  }
  if (m_board) ApplyBoardCode(m_board->Update(0, 0.0f));
}

void PUZZLE::ApplyPlayPanelCode(int code) {
  if (m_board) m_board->ClearHint();
  const auto look = [this](int button, bool on) {
    if (!m_playPanel) return;
    if (on) {
      m_playPanel->LatchButton(button);
    } else {
      m_playPanel->ReleaseButton(button);
    }
  };
  switch (code) {
    case PLAY_PANEL::kGhost:
      if (m_board) look(code, m_board->ToggleGhost());
      break;
    case PLAY_PANEL::kExit: OpenQuitQuest(); break;
    case PLAY_PANEL::kBorder:
      if (m_board) look(code, m_board->ToggleBorderFilter());
      break;
    case PLAY_PANEL::kHint:
      if (m_board) look(code, m_board->ShowHint());
      break;
    case PLAY_PANEL::kImage:
      if (m_board) {
        const bool on = m_board->ToggleFlyFrame();
        look(code, on);
        if (on) m_board->Logic().SetBandOff();
      }
      break;
    case PLAY_PANEL::kSort:
      if (m_board) m_board->SortPieces();
      break;
    case PLAY_PANEL::kMagnifier:
      if (m_board) look(code, m_board->ToggleMagnifier());
      break;
    case PLAY_PANEL::kSettings: ToggleOptionsGame(); break;
    default: break;
  }
}

void PUZZLE::ApplyBoardCode(int code) {
  switch (code) {
    case PUZZLE_PIECES_SYSTEM::CODE_ASSEMBLED:
      if (m_playPanel) m_playPanel->Hide();
      break;
    case PUZZLE_PIECES_SYSTEM::CODE_LEVEL_WINDOW: SaveScore(); break;
    case PUZZLE_PIECES_SYSTEM::CODE_LEAVE:
      EndPuzzle();
      Reload();
      (void)UpdateScoreButton();
      break;
    case PUZZLE_PIECES_SYSTEM::CODE_HINT_CLEARED:
      if (m_playPanel) m_playPanel->ReleaseButton(PLAY_PANEL::kHint);
      break;
    case PUZZLE_PIECES_SYSTEM::CODE_PREVIEW_CLOSED:
      if (m_playPanel) m_playPanel->ReleaseButton(PLAY_PANEL::kImage);
      break;
    case PUZZLE_PIECES_SYSTEM::CODE_MAGNIFIER_OFF:
      if (m_playPanel) m_playPanel->ReleaseButton(PLAY_PANEL::kMagnifier);
      break;
    case PUZZLE_PIECES_SYSTEM::CODE_GRAB_HELP: ShowFaq(2); break;
    default: break;
  }
}

void PUZZLE::UpdateParameters() {
  const int rc = m_changeScreen->Update();
  if (rc == PUZZLE_CHANGE_SCREEN::kChanged) {
    if (!m_board) return;
    m_board->SetOptions(m_changeScreen->GetCount(), static_cast<float>(m_changeScreen->GetDistortion()) / 100.0f,
                        m_changeScreen->GetRotation(), 0);
    m_board->BuildOutlines(0xFFFFFFFFu, true);
  } else if (rc == PUZZLE_CHANGE_SCREEN::kOk) {
    m_state = kPlaying;
    if (m_board) m_board->state = PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
    CreatePlayPanel();
    ShowFaq(1);
    m_changeScreen.reset();
  } else if (rc == PUZZLE_CHANGE_SCREEN::kCancel) {
    m_board.reset();
    m_changeScreen.reset();
    m_state = kMenu;
  }
}

bool PUZZLE::MenuLeft() const {
  return m_state != kMenu || m_settingsWindow || m_liderBoard || m_scoreBoard || m_trophyPanel || m_quitQuest ||
         m_profile->IsManagerOpen();
}

// One input, one action: once a step starts a picture or opens a window, the rest of the update is not
// the menu's any more. (A window opened by a click and a picture started by the Enter of the same
// update would leave the window undrawn during play, taking every input.)
void PUZZLE::UpdateMenu() {
  INPUT_STATE& input = Input();
  const std::function<void()> steps[] = {
      [&] {
        if (m_playerButton->Update(0, 0.0f) == 0) return;
        PlaySound(GAME_SOUNDS::button_press);
        m_profile->SaveSettings();
        m_profile->OpenManager();
      },
      // Play, cut and exit act through their callbacks, which call StartNow, SetPzlOpt and ExitPressed.
      [&] { (void)m_playButton->Update(0, 0.0f); },
      [&] {
        if (m_scoreButton->Update(0, 0.0f) == 0 || !m_scoreButton->IsEnabled()) return;
        PlaySound(GAME_SOUNDS::button_press);
        ToggleScoreBoard();
      },
      [&] {
        if (m_cutButton->IsEnabled()) (void)m_cutButton->Update(0, 0.0f);
      },
      [&] {
        if (m_topButton->Update(0, 0.0f) == 0) return;
        PlaySound(GAME_SOUNDS::button_press);
        ToggleLiderBoard();
      },
      [&] {
        if (m_trophyButton->Update(0, 0.0f) == 0) return;
        PlaySound(GAME_SOUNDS::button_press);
        ToggleTrofeiPanel();
      },
      [&] {
        if (m_settingsButton->Update(0, 0.0f) != 1) return;
        PlaySound(GAME_SOUNDS::button_press);
        OpenSettings();
      },
      [&] { (void)m_exitButton->Update(0, 0.0f); },
      [&] {
        if (input.GetKey(INPUT_STATE::KEY_ESCAPE) == 1) OpenQuitQuest();
      },
      [&] {
        if (input.GetKey(INPUT_STATE::KEY_ENTER) == 1) StartNow();
      },
      [&] { (void)m_book->Update(); },
      [&] {
        if (m_savesExist && m_category == kSavesCategory && m_saves->Update() == SavePanel::kEmpty) Reload();
      },
      [&] {
        if (!m_packs.empty() && m_category <= PUZZLE_PACK_COUNT) {
          (void)m_packs[static_cast<size_t>(m_category - 1)]->Update();
        }
      },
  };
  for (const auto& step : steps) {
    step();
    if (MenuLeft()) return;
  }
}

void PUZZLE::ExitPressed() {
  PlaySound(GAME_SOUNDS::button_press);
  OpenQuitQuest();
}

}  // namespace GAME
