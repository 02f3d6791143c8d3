// PUZZLE_CHANGE_SCREEN: the panel along the bottom of the cut-setup screen, under the preview of the
// selected picture: the number of pieces along the short side (3 to 15), the edge distortion (0 to
// 100), whether pieces are turned, OK and Cancel. Every change is reported at once so that the game
// object cuts the preview again; OK plays the picture as previewed, Cancel goes back to the menu.
//
// Depends on the engine widgets (sliders, check box, buttons), the game's tables and fonts. Owned by
// the game object while the cut setup runs. Main thread only.
#pragma once

#include <memory>

class JBUTTONCHK;
class JBUTTONMAP4;
class JSPRITE;

namespace VAK {
class JSLIDER_E;
}

namespace GAME {

class PUZZLE_CHANGE_SCREEN {
 public:
  // Update results.
  static constexpr int kNothing = 0;
  static constexpr int kOk = 1;       // OK or Enter
  static constexpr int kCancel = -1;  // Cancel or Escape, after the click sound
  static constexpr int kChanged = -2;  // one of the three controls changed

  static constexpr int kMinCount = 3, kMaxCount = 15;

  // Built under the gui pack, which the caller sets; laid out for the logical screen.
  PUZZLE_CHANGE_SCREEN();
  ~PUZZLE_CHANGE_SCREEN();
  PUZZLE_CHANGE_SCREEN(const PUZZLE_CHANGE_SCREEN&) = delete;
  PUZZLE_CHANGE_SCREEN& operator=(const PUZZLE_CHANGE_SCREEN&) = delete;

  // At most one control changes per update: the count slider, else the distortion slider, else the
  // rotation check.
  int Update();
  // The panel with the preview's own numbers: its distortion in percent and its pieces.
  void Draw(int distortionPercent, int pieceCount);
  void Layout();

  [[nodiscard]] int GetCount() const;
  [[nodiscard]] int GetDistortion() const;  // 0..100
  [[nodiscard]] bool GetRotation() const;
  [[nodiscard]] int GetPanelHeight() const;
  // The distortion percent the last Draw showed.
  [[nodiscard]] int GetShownDistortion() const { return m_shownDistortion; }

  VAK::JSLIDER_E* GetCountSlider() { return m_count.get(); }
  VAK::JSLIDER_E* GetDistortionSlider() { return m_distortion.get(); }
  JBUTTONCHK* GetRotationCheck() { return m_rotation.get(); }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }
  JBUTTONMAP4* GetCancelButton() { return m_cancel.get(); }
  JSPRITE* GetPanel() { return m_panel.get(); }
  JSPRITE* GetPanelFoot() { return m_foot.get(); }
  JSPRITE* GetRotationText() { return m_rotationText.get(); }

 private:
  // The panel is the top third of the window image, closed at the bottom by the image's own lower
  // edge: the top part down to the foot, then the foot (the image's last rows).
  std::unique_ptr<JSPRITE> m_panel;
  std::unique_ptr<JSPRITE> m_foot;
  int m_panelHeight = 0;
  std::unique_ptr<VAK::JSLIDER_E> m_count;
  std::unique_ptr<VAK::JSLIDER_E> m_distortion;
  std::unique_ptr<JBUTTONCHK> m_rotation;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JBUTTONMAP4> m_cancel;
  std::unique_ptr<JSPRITE> m_rotationText;
  int m_shownDistortion = 0;
};

}  // namespace GAME
