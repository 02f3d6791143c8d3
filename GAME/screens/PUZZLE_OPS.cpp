// The game object's operations: choosing a category, starting a picture or a save, the cut setup,
// the play panel, the save gallery, opening and closing windows, the score history and quitting.
#include <cstdio>
#include <utility>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/LIDER_BOARD.h"
#include "GAME/screens/PICTURE_END.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PROGRESS_HISTORY.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_CHANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_MESSAGE_WRITE.h"
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/PUZZLE_SETTINGS.h"
#include "GAME/screens/SCORE_BOARD.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/screens/TROFEI_PANEL.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/PROFILE.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/LOG_TEXT.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

void PUZZLE::SelectCategory(int category) {
  PlaySound(GAME_SOUNDS::button_press);
  if (m_book) m_book->Select(category);
  m_cutButton->SetEnabled(true);
  if (category == kSavesCategory && !m_savesExist) return;
  m_category = category;
  if (category == kSavesCategory) m_cutButton->SetEnabled(false);
}

void PUZZLE::NewBoard() {
  m_board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
  m_board->SetPictureEnd([this](const PUZZLE_PLAYER_PROFILE& before) { return WritePictureEnd(before); });
}

bool PUZZLE::WritePictureEnd(const PUZZLE_PLAYER_PROFILE& before) {
  if (!m_board) return false;
  const BOARD_LOGIC& logic = m_board->Logic();
  FINISHED_PICTURE picture;
  picture.before = before;
  picture.after = *m_profile->GetSettings();
  picture.entry.face = m_board->ImgSmAdr;
  picture.entry.score = logic.Counters().regSc;
  picture.entry.count = logic.Columns() * logic.Rows();
  picture.entry.rotation = logic.Tools().rotation;
  picture.entry.time = logic.Counters().regTa;
  const std::string folder = m_profile->GetPlayerFolder();
  // Saves are resumed from the player folder only; any other path is not the end's to delete.
  if (const std::string& from = m_board->loadedFrom; from.size() > folder.size() && from.starts_with(folder)) {
    picture.saveName = from.substr(folder.size());
  }
  bool newPicture = false;
  const bool counted =
      m_profile->CanStoreRecord() && PICTURE_END(folder, GAME_RESOURCES::progress_file).Write(picture, newPicture);
  if (newPicture && counted) m_board->firstCompletion = 1;
  if (!counted) m_notCountedNotice = picture.saveName.empty() ? "picture_not_counted" : "picture_not_counted_save";
  return counted;
}

void PUZZLE::OpenWriteMessage(WRITE_MESSAGE purpose) {
  const bool question = IsQuestion(purpose);
  std::string key = question ? "save_failed" : "store_failed";
  if (purpose == WRITE_MESSAGE::NOT_COUNTED) key = std::exchange(m_notCountedNotice, std::string());
  // Either notice says that the player's files cannot be written: the general one is not repeated.
  if (!question) m_storeNoticeShown = true;
  m_writeMessagePurpose = purpose;
  const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  m_writeMessage = std::make_unique<PUZZLE_MESSAGE_WRITE>(key, question);
}

void PUZZLE::StartNow() {
  std::printf("PUZZLE::StartNow()\n");
  std::printf("Adr generating automaticaly for %d folder is%s\n", m_resolutionCode, m_pictureFolder.c_str());
  PlaySound(GAME_SOUNDS::button_play_press);
  if (m_packs.empty()) return;
  PUZZLE_PLAYER_PROFILE* record = m_profile->GetSettings();
  if (m_category > PUZZLE_PACK_COUNT) {
    std::printf("Loading save\n");
    const FRAME* save = m_saves->GetSelectedFrame();
    if (!save) return;
    // A save is resumed on a board of its own. One the board refuses (its picture is missing or does
    // not match it) sounds the refusal and leaves the gallery, its file kept: the press is never lost
    // without a word, and cannot fail the same way again.
    NewBoard();
    const std::string path = save->savePath;
    if (!m_board->LoadGame(path, record, m_resolutionCode)) {
      std::printf("Save not loaded: %s\n", LogText(path).c_str());
      m_board.reset();
      PlaySound(GAME_SOUNDS::button_disabled);
      m_saves->Refuse(path);
      Reload();
      return;
    }
    m_board->state = PUZZLE_PIECES_SYSTEM::STATE_PLAYING;
    m_board->Reset(0);
    m_board->SetBackColor(static_cast<uint32_t>(record->color));
    m_state = kPlaying;
    CreatePlayPanel();
    return;
  }
  std::printf("Starting\n");
  m_currentPack = m_packs[static_cast<size_t>(m_category - 1)].get();
  const FRAME* picture = m_currentPack->GetSelectedFrame();
  if (!picture) return;
  m_picturePath = picture->fullImagePath;
  if (m_board) {
    m_board.reset();
    std::printf("Piece Sys Destroyed \n");
  }
  NewBoard();
  {
    const CURRENT_PACK pack(GAME_RESOURCES::low_pack);
    m_board->Init(m_picturePath, picture->Min, static_cast<int>(static_cast<float>(m_screenWidth) * 0.7f), record,
                  picture->rotation, 1.0f, 0);
  }
  m_board->SetSmallImage(picture->smallImagePath);
  m_board->state = PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
  m_board->SetBackColor(static_cast<uint32_t>(record->color));
  m_state = kPlaying;
  CreatePlayPanel();
  ShowFaq(1);
}

void PUZZLE::SetPzlOpt() {
  (void)SYS_UTILS::Get().Log("PUZZLE::SetPzlOpt()", 0);
  std::printf("Adr generating automaticaly for %d folder is%s\n", m_resolutionCode, m_pictureFolder.c_str());
  PlaySound(GAME_SOUNDS::button_press);
  if (m_category > PUZZLE_PACK_COUNT || m_packs.empty()) return;
  m_currentPack = m_packs[static_cast<size_t>(m_category - 1)].get();
  const FRAME* picture = m_currentPack->GetSelectedFrame();
  if (!picture) return;
  m_state = kParameters;
  {
    const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_changeScreen = std::make_unique<PUZZLE_CHANGE_SCREEN>();
  }
  m_picturePath = picture->fullImagePath;
  std::printf("Starting %s\n\n", LogText(m_picturePath).c_str());
  NewBoard();
  {
    const CURRENT_PACK pack(GAME_RESOURCES::low_pack);
    m_board->Init(m_picturePath, 3, m_screenHeight - m_changeScreen->GetPanelHeight(), m_profile->GetSettings(),
                  m_changeScreen->GetRotation(), 0.0f, 0);
  }
  m_picturePath = picture->smallImagePath;
  m_board->SetSmallImage(m_picturePath);
  m_board->state = PUZZLE_PIECES_SYSTEM::STATE_PREVIEW;
  m_board->BuildOutlines(0xFFFFFFFFu, true);
  m_board->SetBackColor(static_cast<uint32_t>(m_profile->GetSettings()->color));
}

void PUZZLE::CreatePlayPanel() {
  m_playPanel.reset();
  {
    const CURRENT_PACK pack(GAME_RESOURCES::level_pack);
    m_playPanel = std::make_unique<PLAY_PANEL>(GAME_RESOURCES::play_panel::panel);
  }
  PlacePlayPanel();
}

void PUZZLE::PlacePlayPanel() {
  if (!m_playPanel) return;
  m_playPanel->SetPosition(m_screenWidth / 2, static_cast<int>(static_cast<float>(m_screenHeight) * 0.97f));
  if (m_board) m_board->SetPanelTop(m_playPanel->GetTop());
}

void PUZZLE::OnBorderComplete() {
  if (m_playPanel) m_playPanel->ReleaseButton(PLAY_PANEL::kBorder);
}

void PUZZLE::EndPuzzle() {
  if (m_board) m_board->BeforeDestroy();
  m_board.reset();
  m_state = kMenu;
  m_saveQuest.reset();
  // The help of the ended picture would be polled by the menu but never drawn there.
  m_hint.reset();
}

void PUZZLE::LoadSaves() {
  std::printf("Load Saves\n");
  PlaySound(GAME_SOUNDS::button_play_press);
  m_saves = std::make_unique<SavePanel>();
  if (FillSaves() > 0) {
    m_savesExist = true;
    m_book->SetSaves(true);
  } else {
    m_book->SetSaves(false);
    std::printf("Saves loaded\n");
  }
}

int PUZZLE::FillSaves() {
  const std::string folder = m_profile->GetPlayerFolder();
  // The save of a picture that was counted but could not be deleted is never offered again.
  return m_saves->Fill(folder, PICTURE_END(folder, GAME_RESOURCES::progress_file).CountedSaves());
}

void PUZZLE::Reload() {
  std::printf("Reloading\n");
  if (m_savesExist) m_saves->Clear();
  std::printf("Clear ok\n");
  if (FillSaves() > 0) {
    m_savesExist = true;
    m_book->SetSaves(true);
    m_saves->Layout(m_screenWidth, m_screenHeight);
    return;
  }
  m_book->SetSaves(false);
  m_book->Select(1);
  m_savesExist = false;
  m_category = 1;
  m_cutButton->SetEnabled(true);
  std::printf("Reloading ok\n");
}

void PUZZLE::OpenSettings() {
  const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  m_settingsWindow = std::make_unique<PUZZLE_SETTINGS>(GAME_RESOURCES::check_box, font, m_profile->GetSettings());
}

void PUZZLE::OpenQuitQuest() {
  // An exit click and Escape in the same update ask once.
  if (m_quitQuest) return;
  const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  m_quitQuest = std::make_unique<PUZZLE_QUIT_QUEST>();
}

void PUZZLE::ToggleLiderBoard() {
  if (m_liderBoard) {
    m_liderBoard.reset();
    return;
  }
  {
    const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_liderBoard = std::make_unique<LIDER_BOARD>(font);
  }
  FillLiderBoard(*m_liderBoard, *m_profile);
}

void PUZZLE::ToggleScoreBoard() {
  if (m_scoreBoard) {
    m_scoreBoard.reset();
    return;
  }
  {
    const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_scoreBoard = std::make_unique<SCORE_BOARD>(font);
  }
  FillScoreBoard(*m_scoreBoard, PROGRESS_HISTORY(m_profile->GetPlayerFolder() + GAME_RESOURCES::progress_file));
}

void PUZZLE::ToggleTrofeiPanel() {
  if (m_trophyPanel) {
    m_trophyPanel.reset();
    return;
  }
  const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  m_trophyPanel = std::make_unique<VAK::TROFEI_PANEL>(font, m_profile->GetSettings());
}

void PUZZLE::ToggleOptionsGame() {
  if (m_options) {
    m_options.reset();
    return;
  }
  const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  m_options = std::make_unique<PUZZLE_OPTIONS_GAME>(m_profile->GetSettings());
}

int PUZZLE::UpdateScoreButton() {
  const bool exists = PROGRESS_HISTORY(m_profile->GetPlayerFolder() + GAME_RESOURCES::progress_file).Exists();
  m_scoreButton->SetEnabled(exists);
  m_scoreButton->SelectFrame(exists ? JBUTTONMAP4::STATE_NORMAL : JBUTTONMAP4::STATE_DISABLED);
  return 1;
}

void PUZZLE::ShowFaq(int type) {
  // The board's option, not the logic's flag: the start help is asked for before the cut sets that.
  const bool rotation = m_board && m_board->GetRotation();
  // A new help window replaces the open one; none while the player wants no more help.
  if (auto window = GAME::ShowFaq(type, rotation, *m_profile)) m_hint = std::move(window);
}

void PUZZLE::SaveScore() {
  // The record and the history row were written by the end of the picture (WritePictureEnd).
  if (!m_board) return;
  if (m_playPanel) m_playPanel->Hide();
}

std::optional<PUZZLE::WRITE_MESSAGE> PUZZLE::KeepPictureInPlay() {
  // Only a picture being played is worth keeping; the board refuses the rest too, but the menu and
  // the cut setup have nothing to save.
  if (!m_board || m_state != kPlaying || m_board->state != PUZZLE_PIECES_SYSTEM::STATE_PLAYING) return std::nullopt;
  if (m_board->IsPictureComplete()) {
    // The last join is made: the picture is ended now rather than lost with the finish flashes.
    if (!m_board->IsLevelWon()) m_board->WinLevel();
    if (!m_board->IsPictureCounted()) return WRITE_MESSAGE::NOT_COUNTED;
  } else if (!m_board->SaveGame(m_profile->GetPlayerFolder(), m_resolutionCode)) {
    std::printf("Puzzle not saved\n");
    return WRITE_MESSAGE::SAVE_QUITTING;
  }
  return std::nullopt;
}

bool PUZZLE::AsksAboutFailedSave() const { return m_writeMessage && IsQuestion(m_writeMessagePurpose); }

bool PUZZLE::QuitNow() {
  const std::optional<WRITE_MESSAGE> failed = KeepPictureInPlay();
  // An end that was not written is told before the game goes; once told, the player may leave.
  if (failed && (*failed != WRITE_MESSAGE::NOT_COUNTED || !m_notCountedNotice.empty())) {
    OpenWriteMessage(*failed);
    return false;
  }
  VAK::ST_GAME::Get()->Quit();
  return true;
}

bool PUZZLE::CloseAsked() { return !AsksAboutFailedSave() && QuitNow(); }

bool PUZZLE::QuitUnasked() {
  const std::optional<WRITE_MESSAGE> failed = KeepPictureInPlay();
  VAK::ST_GAME::Get()->Quit();
  if (!failed) return true;
  // Nobody is there to see a message on the screen; whoever started the game may see this.
  std::fprintf(stderr, "Error: %s\n",
               *failed == WRITE_MESSAGE::NOT_COUNTED ? "the finished picture could not be stored"
                                                     : "the puzzle in play could not be saved");
  return false;
}

}  // namespace GAME
