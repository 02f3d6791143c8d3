// The settings window of the main menu: music and effects volume, the game cursor, fast collecting,
// the screen-mode dialog and the credits window, OK and Cancel. Volume and cursor changes are reported
// at once for the game object to preview; the player's settings record is written only on OK, so after
// Cancel the game object re-applies the untouched record and the preview is undone exactly.
//
// The game object owns it in its settings slot, polls it first in its chain and, by result code:
//   kAccepted, kCancelled: PUZZLE::SetPrefences, then PUZZLE::CloseSettings (deletes it);
//   kMusic: music volume := GetMusicVolume(); kSound: effects volume := GetSoundVolume();
//   kCursor: the cursor look of GetCursor(); kFastCollector, kFullScreenToggled: nothing;
//   kModeChanged: PUZZLE::SetPrefences (switches to the record's mode), then Update(kRelayout, 0).
//
// Depends on the engine widgets, the game's tables and fonts. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ST/render/JSPRITE.h"

class BITMAP_FONT;
class JBUTTONCHK;
class JBUTTONMAP4;
struct PUZZLE_PLAYER_PROFILE;

namespace GAME {

class PUZZLE_AUTHORS;
class PUZZLE_RESOLUTION;
class SETTINGS_CONTROLS;

class PUZZLE_SETTINGS : public JSPRITE {
 public:
  static constexpr int kAccepted = 1;
  static constexpr int kCancelled = -1;
  static constexpr int kMusic = 5;
  static constexpr int kSound = 6;
  static constexpr int kCursor = 7;
  static constexpr int kFastCollector = 8;
  static constexpr int kFullScreenToggled = 3;
  static constexpr int kModeChanged = -15;
  // The screen-mode dialog closed with its new mode kept: the record is to be stored now.
  static constexpr int kModeKept = 16;
  // The argument of Update after a mode change: lay out again first.
  static constexpr int kRelayout = 15;

  // Built under the gui pack, which the caller sets; the constructor clears the pack when done.
  // Neither the font nor the record is owned.
  PUZZLE_SETTINGS(const std::string& checkBoxImage, BITMAP_FONT* font, PUZZLE_PLAYER_PROFILE* record);
  ~PUZZLE_SETTINGS() override;
  PUZZLE_SETTINGS(const PUZZLE_SETTINGS&) = delete;
  PUZZLE_SETTINGS& operator=(const PUZZLE_SETTINGS&) = delete;

  // While the credits window or the screen-mode dialog is open, only it is polled (Enter and Escape
  // reach only it) and the result is 0, or the dialog's kFullScreenToggled / kModeChanged.
  int Update(int arg, float) override;
  int Draw(int) override;
  void Layout();

  [[nodiscard]] bool GetCursor() const;
  [[nodiscard]] float GetMusicVolume() const;
  [[nodiscard]] float GetSoundVolume() const;
  [[nodiscard]] bool GetFastCollector() const { return m_fastCollector; }

  SETTINGS_CONTROLS& GetControls() { return *m_controls; }
  JBUTTONCHK* GetFastCollectorCheck() { return m_fastCheck.get(); }
  JBUTTONMAP4* GetModeButton() { return m_modeButton.get(); }
  JBUTTONMAP4* GetCreditsButton() { return m_creditsButton.get(); }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }
  JBUTTONMAP4* GetCancelButton() { return m_cancel.get(); }
  PUZZLE_AUTHORS* GetCredits() { return m_credits.get(); }
  PUZZLE_RESOLUTION* GetModeDialog() { return m_modeDialog.get(); }

 private:
  // The sub-window's frame: its result as this window passes it on.
  int UpdateSubWindow();
  void OpenSubWindows();

  PUZZLE_PLAYER_PROFILE* m_record = nullptr;
  BITMAP_FONT* m_font = nullptr;
  std::unique_ptr<SETTINGS_CONTROLS> m_controls;
  std::unique_ptr<JBUTTONCHK> m_fastCheck;
  std::unique_ptr<JBUTTONMAP4> m_modeButton;
  std::unique_ptr<JBUTTONMAP4> m_creditsButton;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JBUTTONMAP4> m_cancel;
  std::unique_ptr<PUZZLE_AUTHORS> m_credits;
  std::unique_ptr<PUZZLE_RESOLUTION> m_modeDialog;
  bool m_fastCollector = false;
};

}  // namespace GAME
