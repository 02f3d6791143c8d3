// The options window during play: music and effects volume, the game cursor and the board's
// background colour, OK and Cancel. Every change is reported at once for the game object to preview;
// the player's settings record is written only on OK, so after Cancel the game object re-applies the
// untouched record (volumes, cursor and colour come back exactly).
//
// The game object opens it on the play panel's settings code and, by result code:
//   kAccepted, kCancelled: PUZZLE::SetPrefences, board background := the record's colour, then close;
//   kMusic, kSound, kCursor: as for the settings window (GetMusicVolume, GetSoundVolume, GetCursor);
//   kColor: board background := GetColor().
//
// Depends on the engine widgets and the game's tables and fonts. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ST/render/JSPRITE.h"

class JBUTTONMAP4;
struct PUZZLE_PLAYER_PROFILE;

namespace GAME {

class COLOR_PICKER;
class SETTINGS_CONTROLS;

class PUZZLE_OPTIONS_GAME : public JSPRITE {
 public:
  static constexpr int kAccepted = 1;
  static constexpr int kCancelled = -1;
  static constexpr int kMusic = 5;
  static constexpr int kSound = 6;
  static constexpr int kCursor = 7;
  static constexpr int kColor = 8;

  // Built under the gui pack, which the caller sets; the pack is cleared when it is done. The record
  // is not owned.
  explicit PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* record);
  ~PUZZLE_OPTIONS_GAME() override;
  PUZZLE_OPTIONS_GAME(const PUZZLE_OPTIONS_GAME&) = delete;
  PUZZLE_OPTIONS_GAME& operator=(const PUZZLE_OPTIONS_GAME&) = delete;

  int Update(int, float) override;
  int Draw(int) override;

  [[nodiscard]] bool GetCursor() const;
  [[nodiscard]] float GetMusicVolume() const;
  [[nodiscard]] float GetSoundVolume() const;
  [[nodiscard]] uint32_t GetColor() const { return m_color; }

  SETTINGS_CONTROLS& GetControls() { return *m_controls; }
  COLOR_PICKER& GetColorPicker() { return *m_picker; }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }
  JBUTTONMAP4* GetCancelButton() { return m_cancel.get(); }

 private:
  PUZZLE_PLAYER_PROFILE* m_record = nullptr;
  std::unique_ptr<SETTINGS_CONTROLS> m_controls;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JBUTTONMAP4> m_cancel;
  std::unique_ptr<COLOR_PICKER> m_picker;
  uint32_t m_color = 0;
};

}  // namespace GAME
