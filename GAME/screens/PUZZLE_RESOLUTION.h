// The screen-mode dialog of the settings window: the three fixed logical resolutions (each offered
// only when the desktop is larger both ways, so a windowed mode always fits on the desktop with its
// frame), the desktop's own mode (always full screen) and a full-screen check for the offered fixed
// modes. The chosen
// mode is written into the player's settings record at once; on OK a changed mode is reported for
// the game object to apply, and must then be kept in the countdown confirmation, or it is reverted.
//
// Mode codes are the logical pixel counts as the settings record stores them, 0 for the desktop.
//
// Depends on the engine shell (desktop size, full-screen flag), the engine widgets and the game's
// tables and fonts. Main thread only; owned by the settings window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/render/JSPRITE.h"

class BITMAP_FONT;
class BUTTONACT;
class JBUTTONMAP4;

namespace GAME {

class APPLY_RESOLUTION;
class RESOLUTION_ITEM;

class PUZZLE_RESOLUTION : public JSPRITE {
 public:
  static constexpr int32_t kModeXga = 786432;       // 1024 x 768
  static constexpr int32_t kModeMacAir = 1296000;   // 1440 x 900
  static constexpr int32_t kModeFullHd = 2073600;   // 1920 x 1080
  static constexpr int32_t kModeDesktop = 0;
  static constexpr int kFixedModes = 3;
  static constexpr std::array<int32_t, kFixedModes> kFixedCodes{kModeXga, kModeMacAir, kModeFullHd};

  // Update results.
  static constexpr int kUnchanged = 1;        // OK with the mode as it was: close me
  static constexpr int kClosed = -1;          // Cancel or Escape: close me
  static constexpr int kKept = 2;             // the new mode was kept in the confirmation: store it, close me
  static constexpr int kApply = -15;          // the record holds another mode: apply it
  static constexpr int kFullScreenToggled = 3;

  // Built under the gui pack, which the settings window sets. Neither argument is owned.
  PUZZLE_RESOLUTION(BITMAP_FONT* font, PUZZLE_PLAYER_PROFILE* record);
  ~PUZZLE_RESOLUTION() override;
  PUZZLE_RESOLUTION(const PUZZLE_RESOLUTION&) = delete;
  PUZZLE_RESOLUTION& operator=(const PUZZLE_RESOLUTION&) = delete;

  int Update(int, float) override;
  int Draw(int) override;
  // Places everything (and an open confirmation) for the current logical screen.
  void Layout();

  // Checks the line of the mode (none when that mode is not offered); the desktop's code checks the
  // desktop line and shows the engine's full-screen flag.
  void SetChecksForMode(int32_t mode);
  // Unchecks the mode lines, not the full-screen line.
  void UncheckModes();

  // The line of a fixed mode (0 to 2 in kFixedCodes order), null when not offered.
  RESOLUTION_ITEM* GetModeLine(int i) { return m_modes[static_cast<size_t>(i)].get(); }
  RESOLUTION_ITEM* GetDesktopLine() { return m_desktop.get(); }
  RESOLUTION_ITEM* GetFullScreenLine() { return m_fullScreen.get(); }
  APPLY_RESOLUTION* GetConfirmation() { return m_confirmation.get(); }
  BUTTONACT* GetOkButton() { return m_ok.get(); }
  JBUTTONMAP4* GetCancelButton() { return m_cancel.get(); }

 private:
  void RestoreOldMode();
  // One of the offered fixed modes is checked: the only modes that may be shown in a window.
  [[nodiscard]] bool WindowedModeChosen() const;

  PUZZLE_PLAYER_PROFILE* m_record = nullptr;
  PUZZLE_PLAYER_PROFILE m_old{};  // only its screen and full-screen fields are used
  std::unique_ptr<JSPRITE> m_picture;
  std::array<std::unique_ptr<RESOLUTION_ITEM>, kFixedModes> m_modes;
  std::unique_ptr<RESOLUTION_ITEM> m_desktop;
  std::unique_ptr<RESOLUTION_ITEM> m_fullScreen;
  std::unique_ptr<APPLY_RESOLUTION> m_confirmation;
  BITMAP_FONT* m_font = nullptr;
  std::unique_ptr<BUTTONACT> m_ok;
  std::unique_ptr<JBUTTONMAP4> m_cancel;
};

}  // namespace GAME
