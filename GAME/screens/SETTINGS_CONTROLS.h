// The controls that the menu's settings window and the in-game options share: the music and effects
// volume sliders with the violin and fortepiano beside them, the game-cursor check box, the gear
// beside the title, and the pending values they edit. The pending values start as the record's and
// reach it only through WriteInto, which the windows call on OK.
//
// Depends on the engine widgets and the game's tables and fonts. Main thread only.
#pragma once

#include <memory>
#include <string>

class BITMAP_FONT;
class JBUTTONCHK;
class JSPRITE;
struct PUZZLE_PLAYER_PROFILE;

namespace VAK {
class JSLIDER_E;
}

namespace GAME {

class SETTINGS_CONTROLS {
 public:
  // Results of Update, the windows' own codes for these changes.
  static constexpr int kMusic = 5;
  static constexpr int kSound = 6;
  static constexpr int kCursor = 7;

  // Images from the current pack. The sliders show the record's volumes as whole percents.
  SETTINGS_CONTROLS(const std::string& checkBoxImage, const PUZZLE_PLAYER_PROFILE& record);
  ~SETTINGS_CONTROLS();
  SETTINGS_CONTROLS(const SETTINGS_CONTROLS&) = delete;
  SETTINGS_CONTROLS& operator=(const SETTINGS_CONTROLS&) = delete;

  // For a window centred at (x, y) of size w x h, with the title text beside which the gear stands
  // gearGap pixels away.
  void Layout(float x, float y, float w, float h, const std::string& title, float gearGap);
  // The first change in the order music, sound (with the selection sound), cursor; 0 for none.
  int Update();
  // The gear, violin and fortepiano.
  void DrawPictures();
  // Each label left of its control, then the control: music, sound, cursor.
  void DrawControls(float labelX);
  // The one factor by which the labels starting at labelX shrink so that none runs under the picture
  // or check box beside it (1 when they fit); other labels of the window take it too.
  [[nodiscard]] float LabelScale(float labelX) const;
  // The pending volumes and cursor flag into the record.
  void WriteInto(PUZZLE_PLAYER_PROFILE& record) const;

  [[nodiscard]] float GetMusicVolume() const { return m_musicVolume; }
  [[nodiscard]] float GetSoundVolume() const { return m_soundVolume; }
  [[nodiscard]] bool GetCursor() const { return m_cursor; }
  VAK::JSLIDER_E* GetMusicSlider() { return m_music.get(); }
  VAK::JSLIDER_E* GetSoundSlider() { return m_sound.get(); }
  JBUTTONCHK* GetCursorCheck() { return m_cursorCheck.get(); }

 private:
  std::unique_ptr<VAK::JSLIDER_E> m_music;
  std::unique_ptr<VAK::JSLIDER_E> m_sound;
  std::unique_ptr<JBUTTONCHK> m_cursorCheck;
  std::unique_ptr<JSPRITE> m_gear;
  std::unique_ptr<JSPRITE> m_fortepiano;
  std::unique_ptr<JSPRITE> m_violin;
  float m_musicVolume = 0.0f;
  float m_soundVolume = 0.0f;
  bool m_cursor = false;
};

}  // namespace GAME
