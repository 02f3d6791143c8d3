// The game's top object and its screen state machine. It owns the current player (PROFILE), the
// picture packs and their book, the save gallery, the menu's buttons and decorations, the board of the
// picture being set up or played, and one slot per window. Each update it gives the input to the
// first open window of a fixed priority chain, or else to the current screen; windows and the board
// report through their update results, and only this object creates, applies and deletes windows.
//
// Made by the start-up thread at the end of loading, under the process-wide lock; updated and drawn on
// the main thread by the engine's hooks (Update, Draw for the play field, DrawOverlay on top).
//
// The code is split by concern: PUZZLE.cpp construction, layout and preferences; PUZZLE_UPDATE.cpp
// the update chain; PUZZLE_DRAW.cpp the two drawing passes; PUZZLE_OPS.cpp the operations the chain,
// the buttons and the engine call (starting a picture, the windows, saving, quitting).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ST/shell/ST.h"

class BUTTONACT;
class JBUTTON;
class JSPRITE;
class PROFILE;
struct PUZZLE_PLAYER_PROFILE;

namespace VAK {
class PARTIC;
class TROFEI_PANEL;
}  // namespace VAK

namespace GAME {

class FAQ_SCREEN;
class LIDER_BOARD;
class PLAY_PANEL;
class PUZZLE_BOOK;
class PUZZLE_CHANGE_SCREEN;
class PUZZLE_MESSAGE_WRITE;
class PUZZLE_OPTIONS_GAME;
class PUZZLE_PACK;
class PUZZLE_PIECES_SYSTEM;
class PUZZLE_QUIT_QUEST;
class PUZZLE_SAVE_QUEST;
class SCORE_BOARD;
class SavePanel;

// A window slot's placeholder: no image, every update answers "accepted", draws nothing. The game
// object starts with one in the settings slot, so that its first update applies the player's
// preferences along the settings window's accepted path.
class PUZZLE_FAKE;

class PUZZLE : public JST::ST {
 public:
  // Screen states.
  static constexpr int kMenu = 0;
  static constexpr int kParameters = 1;
  static constexpr int kPlaying = 6;
  // The category of the saved puzzles; picture categories count from 1.
  static constexpr int kSavesCategory = 10;

  PUZZLE();
  ~PUZZLE() override;
  PUZZLE(const PUZZLE&) = delete;
  PUZZLE& operator=(const PUZZLE&) = delete;

  int Update(int, float) override;
  int Draw(int) override;
  void DrawOverlay();

  // Operations.
  void SelectCategory(int category);
  void StartNow();
  void SetPzlOpt();
  void CreatePlayPanel();
  // The play panel to the bottom centre of the screen, and the board's pieces kept clear of it.
  void PlacePlayPanel();
  void LoadSaves();
  void Reload();
  void Reset(int code);
  void DrawBorders();
  std::string SetPictureFolder();
  void OpenSettings();
  void CloseSettings();
  // Applies the player's settings record; store: and writes it (set.bin and game.xml) afterwards.
  void SetPrefences(bool store = true);
  void OpenQuitQuest();
  // The menu's exit button: its click, then the quit question.
  void ExitPressed();
  void ToggleLiderBoard();
  void ToggleScoreBoard();
  void ToggleTrofeiPanel();
  void ToggleOptionsGame();
  int UpdateScoreButton();
  void ShowFaq(int type);
  void SaveScore();
  // Ctrl+Q: saves the picture in play (a complete one is ended instead: record, history, save) and
  // quits. When that could not be written the game stays, the puzzle on the table, and asks whether
  // to quit all the same. True when the game quits.
  [[nodiscard]] bool QuitNow();
  // The window's close box: as Ctrl+Q, and not heard while the question about a failed save is open,
  // which alone answers. True when the game quits.
  [[nodiscard]] bool CloseAsked();
  // The system ends the game (a signal, the window or the display gone): the picture in play is kept
  // as Ctrl+Q keeps it and the game quits, with nobody to ask when that fails: standard error says
  // so, and the result is false.
  [[nodiscard]] bool QuitUnasked();
  // The board's last border piece was joined: the play panel's border tool goes off.
  void OnBorderComplete();

  // What tests and the start-up code read.
  [[nodiscard]] int GetState() const { return m_state; }
  [[nodiscard]] int GetCategory() const { return m_category; }
  [[nodiscard]] bool SavesExist() const { return m_savesExist; }
  PROFILE* GetProfile() { return m_profile.get(); }
  [[nodiscard]] int GetResolutionCode() const { return m_resolutionCode; }
  [[nodiscard]] bool IsSettingsOpen() const { return m_settingsWindow != nullptr; }
  JSPRITE* GetSettingsWindow() { return m_settingsWindow.get(); }
  JBUTTON* GetPlayerButton() { return m_playerButton.get(); }
  VAK::PARTIC* GetTrailEmitter() { return m_trail.get(); }
  VAK::PARTIC* GetClickEmitter() { return m_click.get(); }
  [[nodiscard]] const std::vector<std::unique_ptr<PUZZLE_PACK>>& GetPacks() const { return m_packs; }
  PUZZLE_BOOK* GetBook() { return m_book.get(); }
  SavePanel* GetSaveGallery() { return m_saves.get(); }
  PUZZLE_PIECES_SYSTEM* GetBoard() { return m_board.get(); }
  PLAY_PANEL* GetPlayPanel() { return m_playPanel.get(); }
  PUZZLE_CHANGE_SCREEN* GetParameterDialog() { return m_changeScreen.get(); }
  FAQ_SCREEN* GetHintWindow() { return m_hint.get(); }
  PUZZLE_QUIT_QUEST* GetQuitQuestion() { return m_quitQuest.get(); }
  PUZZLE_SAVE_QUEST* GetSaveQuestion() { return m_saveQuest.get(); }
  PUZZLE_OPTIONS_GAME* GetOptionsWindow() { return m_options.get(); }
  LIDER_BOARD* GetLiderBoard() { return m_liderBoard.get(); }
  SCORE_BOARD* GetScoreBoard() { return m_scoreBoard.get(); }
  VAK::TROFEI_PANEL* GetTrophyPanel() { return m_trophyPanel.get(); }
  PUZZLE_MESSAGE_WRITE* GetWriteMessage() { return m_writeMessage.get(); }
  enum class MENU_BUTTON { settings, score, play, cut, exit, trophies, top };
  BUTTONACT* GetMenuButton(MENU_BUTTON which);

 private:
  // What the write message answers for: the two notices, then the two questions about a failed save.
  enum class WRITE_MESSAGE { STORE, NOT_COUNTED, SAVE_LEAVING, SAVE_QUITTING };
  [[nodiscard]] static bool IsQuestion(WRITE_MESSAGE purpose) {
    return purpose == WRITE_MESSAGE::SAVE_LEAVING || purpose == WRITE_MESSAGE::SAVE_QUITTING;
  }

  // Update chain steps; each returns true when the update ends there.
  void UpdateQuitKeys();
  bool UpdateMagnifierClick();
  bool UpdateWriteMessage();
  bool UpdateSettingsWindow();
  bool UpdateHintWindow();
  bool UpdateQuitQuestion();
  bool UpdateBoards();
  void UpdatePlaying();
  void UpdateParameters();
  void UpdateMenu();
  // The menu has been left (a picture started) or a window opened over it.
  [[nodiscard]] bool MenuLeft() const;
  void ApplyPlayPanelCode(int code);
  void ApplyBoardCode(int code);
  void ApplyCursorLook(bool gameCursor);
  // The board is let go and the menu comes back; the play panel stays until the next picture.
  void EndPuzzle();
  void NewBoard();
  // Fills the save gallery from the player folder; returns how many saves it shows.
  int FillSaves();
  // The board's end of a picture: record, history and save written together (PICTURE_END).
  bool WritePictureEnd(const PUZZLE_PLAYER_PROFILE& before);
  void OpenWriteMessage(WRITE_MESSAGE purpose);
  // What quitting keeps of a picture in play: it is saved, or ended when complete. Nothing when that
  // worked or there was nothing to keep, else the message to show about what failed.
  [[nodiscard]] std::optional<WRITE_MESSAGE> KeepPictureInPlay();
  // The question about a failed save is open (the notice that nothing is stored is no question).
  [[nodiscard]] bool AsksAboutFailedSave() const;
  void DrawMenu();
  // The play panel takes no input: a window or a help that holds the game is open over it (the
  // game's own or the board's), or the picture is whole and the panel is hidden.
  [[nodiscard]] bool IsPlayPanelHeld() const;
  void LayoutBackground(int width, int height);
  void LayoutMenuButtons(int width, int height);

  int m_state = kMenu;
  int m_screenHeight = 0;
  int m_screenWidth = 0;
  int m_category = 1;
  bool m_savesExist = false;
  std::vector<std::unique_ptr<PUZZLE_PACK>> m_packs;
  std::string m_picturePath;
  std::string m_pictureFolder;
  int m_resolutionCode = 480000;
  std::unique_ptr<PUZZLE_PIECES_SYSTEM> m_board;
  std::unique_ptr<JSPRITE> m_menuPanel;
  std::unique_ptr<JSPRITE> m_background;
  std::unique_ptr<JSPRITE> m_border;
  std::unique_ptr<JSPRITE> m_playerLabel;
  std::unique_ptr<JSPRITE> m_leftCorner;
  std::unique_ptr<JSPRITE> m_rightCorner;
  std::unique_ptr<JBUTTON> m_playerButton;
  std::unique_ptr<BUTTONACT> m_settingsButton, m_scoreButton, m_playButton, m_cutButton, m_exitButton,
      m_trophyButton, m_topButton;
  std::unique_ptr<VAK::PARTIC> m_trail;
  std::unique_ptr<VAK::PARTIC> m_click;
  std::unique_ptr<PROFILE> m_profile;
  std::unique_ptr<PLAY_PANEL> m_playPanel;
  std::unique_ptr<FAQ_SCREEN> m_hint;
  PUZZLE_PACK* m_currentPack = nullptr;
  std::unique_ptr<SavePanel> m_saves;
  std::unique_ptr<PUZZLE_CHANGE_SCREEN> m_changeScreen;
  std::unique_ptr<JSPRITE> m_settingsWindow;
  std::unique_ptr<PUZZLE_BOOK> m_book;
  std::unique_ptr<PUZZLE_OPTIONS_GAME> m_options;
  std::unique_ptr<LIDER_BOARD> m_liderBoard;
  std::unique_ptr<SCORE_BOARD> m_scoreBoard;
  std::unique_ptr<VAK::TROFEI_PANEL> m_trophyPanel;
  std::unique_ptr<PUZZLE_SAVE_QUEST> m_saveQuest;
  std::unique_ptr<PUZZLE_QUIT_QUEST> m_quitQuest;
  std::unique_ptr<PUZZLE_MESSAGE_WRITE> m_writeMessage;
  WRITE_MESSAGE m_writeMessagePurpose = WRITE_MESSAGE::STORE;
  // A player's file could not be written: the notice is due, and shown once per run.
  bool m_storeFailed = false;
  bool m_storeNoticeShown = false;
  // The strings key of the notice due for a picture whose end was not written, "" for none. Every such
  // end is told: the player has just lost a finished picture.
  std::string m_notCountedNotice;
  // Ctrl and Q are down: one press, one quit (a refused quit is not asked again while they stay down).
  bool m_quitKeysDown = false;
};

void SetSoundVolume(float volume);
void SetMusicVolume(float volume);

}  // namespace GAME
