// One check-box line of the screen-mode dialog: a check box with its label to the right.
//
// Depends on JBUTTONCHK and BITMAP_FONT. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ST/shell/VECTOR2.h"

class BITMAP_FONT;
class JBUTTONCHK;

namespace GAME {

class RESOLUTION_ITEM {
 public:
  // The check box image is the gui group's check_box, from the current pack. The font is not owned.
  RESOLUTION_ITEM(std::string label, BITMAP_FONT* font);
  ~RESOLUTION_ITEM();
  RESOLUTION_ITEM(const RESOLUTION_ITEM&) = delete;
  RESOLUTION_ITEM& operator=(const RESOLUTION_ITEM&) = delete;

  // Centre of the check box.
  void Place(int x, int y);
  // 1 when a press toggled the check box, else 0.
  int Update();
  // The check box, then the label in the font's current colour, left edge 30 pixels right of it.
  void Draw();

  [[nodiscard]] bool IsChecked() const;
  void SetChecked(bool checked);
  [[nodiscard]] const std::string& GetLabel() const { return m_label; }
  [[nodiscard]] VECTOR2I GetPosition() const { return m_position; }

 private:
  BITMAP_FONT* m_font = nullptr;
  std::unique_ptr<JBUTTONCHK> m_check;
  std::string m_label;
  VECTOR2I m_position{0, 0};
};

}  // namespace GAME
