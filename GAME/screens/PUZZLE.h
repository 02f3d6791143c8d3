// The game's top object. It owns the current player (PROFILE) and, each update, gives the input to
// the first open window or else to the current screen; windows report through their update results
// and only this object applies and deletes them.
//
// Made by the start-up thread at the end of loading, under the process-wide lock; updated and drawn on
// the main thread by the engine's hooks. This is the start-up subset: the player and the player
// selection, the background, the player's preferences (screen mode, cursor, volumes). The menu, book,
// galleries and board join it with the game screens.
#pragma once

#include <memory>

#include "ST/ST.h"

class JSPRITE;
class PROFILE;

namespace GAME {

// A window slot's placeholder: no image, every update answers "accepted", draws nothing. The game
// object starts with one in the settings slot, so that its first update applies the player's
// preferences along the settings window's accepted path.
class PUZZLE_FAKE;

class PUZZLE : public JST::ST {
 public:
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

  [[nodiscard]] int GetState() const { return m_state; }
  PROFILE* GetProfile() { return m_profile.get(); }
  [[nodiscard]] int GetResolutionCode() const { return m_resolutionCode; }

 private:
  int m_state = 0;
  int m_screenHeight = 0;
  int m_screenWidth = 0;
  int m_resolutionCode = 480000;
  std::unique_ptr<JSPRITE> m_background;
  std::unique_ptr<PROFILE> m_profile;
  std::unique_ptr<JSPRITE> m_settingsWindow;
};

void SetSoundVolume(float volume);
void SetMusicVolume(float volume);

}  // namespace GAME
