// The game's top object. It owns the current player (PROFILE) and, each update, gives the input to
// the first open window or else to the current screen; windows report through their update results
// and only this object applies and deletes them.
//
// Made by the start-up thread at the end of loading, under the process-wide lock; updated and drawn on
// the main thread by the engine's hooks. This is the start-up subset: the player and the player
// selection, the background, the mouse trail and click burst, the player's preferences (screen mode,
// cursor, volumes). The menu, book, galleries and board join it with the game screens; until then the
// operations they bring (SelectCategory, StartNow, SetPzlOpt, OpenQuitQuest) do only what needs
// nothing of them.
#pragma once

#include <memory>
#include <string>

#include "ST/ST.h"

class JBUTTON;
class JSPRITE;
class PROFILE;

namespace VAK {
class PARTIC;
}

namespace GAME {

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

  void SetPrefences();
  void CloseSettings();
  void Reset(int code);
  void Reload();
  int UpdateScoreButton();
  void QuitNow();

  // Called by the book's category buttons and the menu's play, cut and exit buttons.
  void SelectCategory(int category);
  void StartNow();
  void SetPzlOpt();
  void OpenQuitQuest();

  [[nodiscard]] int GetState() const { return m_state; }
  [[nodiscard]] int GetCategory() const { return m_category; }
  PROFILE* GetProfile() { return m_profile.get(); }
  [[nodiscard]] int GetResolutionCode() const { return m_resolutionCode; }
  [[nodiscard]] bool IsSettingsOpen() const { return m_settingsWindow != nullptr; }
  JBUTTON* GetPlayerButton() { return m_playerButton.get(); }
  VAK::PARTIC* GetTrailEmitter() { return m_trail.get(); }
  VAK::PARTIC* GetClickEmitter() { return m_click.get(); }

 private:
  void LayoutBackground(int width, int height);

  int m_state = kMenu;
  int m_screenHeight = 0;
  int m_screenWidth = 0;
  int m_category = 1;
  bool m_savesExist = false;
  std::string m_pictureFolder;
  int m_resolutionCode = 480000;
  std::unique_ptr<JSPRITE> m_background;
  std::unique_ptr<JBUTTON> m_playerButton;
  std::unique_ptr<VAK::PARTIC> m_trail;
  std::unique_ptr<VAK::PARTIC> m_click;
  std::unique_ptr<PROFILE> m_profile;
  std::unique_ptr<JSPRITE> m_settingsWindow;
};

void SetSoundVolume(float volume);
void SetMusicVolume(float volume);

}  // namespace GAME
