// JBUTTONMAP4: an image button whose image holds four equal columns (normal, hover, pressed,
// disabled). Its update reports a completed click: the left button released over the button after a
// press that began on it and never left it. A disabled button shows its fourth column but still
// reports clicks; owners for which a disabled button must do nothing test IsEnabled themselves.
//
// The hit rectangle is one column centred on the position; the drawing scale does not enter it.
//
// Depends on JSPRITE and the shell's INPUT_STATE (taken at construction). Main thread only.
#pragma once

#include <string>

#include "ST/render/JSPRITE.h"
#include "ST/shell/VECTOR2.h"

class INPUT_STATE;

class JBUTTONMAP4 : public JSPRITE {
 public:
  static constexpr int STATE_NORMAL = 0;
  static constexpr int STATE_HOVER = 1;
  static constexpr int STATE_PRESSED = 2;
  static constexpr int STATE_DISABLED = 3;

  // The image from the current pack when one is set, else from a file.
  explicit JBUTTONMAP4(const std::string& name);

  // 1 for a completed click (in that frame the column shown stays the pressed one), else 0.
  int Update(int, float) override;
  // The scale of one column: the whole image is drawn at (x / 4, y).
  void SetScale(float x, float y) override;
  void SetScale(float s) { SetScale(s, s); }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool IsEnabled() const { return m_enabled; }
  [[nodiscard]] int GetState() const { return m_state; }
  // A press that began on the button is still held on it, whatever column is shown (a disabled button
  // never shows the pressed one).
  [[nodiscard]] bool IsPressHeld() const { return m_pressLatch; }
  // Shows column 0 to 3.
  void SelectFrame(int column);
  // The drawn quad's width over 4, truncated.
  [[nodiscard]] int GetCellWidth() const { return GetQuadWidth() / 4; }
  [[nodiscard]] VECTOR2I GetCellSize() const { return m_cellSize; }
  [[nodiscard]] bool IsMouseInside() const;

 protected:
  VECTOR2I m_cellSize{0, 0};
  bool m_enabled = true;
  bool m_pressLatch = false;
  int m_state = STATE_NORMAL;
  INPUT_STATE* m_input = nullptr;
};
