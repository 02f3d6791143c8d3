// The pocket's look: the four tiled parts of the slide-out panel, its shadow and its button. Where the
// pocket stands (its inner corner point, open or sliding) is the board logic's; this view hangs its
// parts on that point and answers the button.
//
// Images come from pocket_pack, made current here for the construction. Main thread only.
#pragma once

#include <memory>

#include "ST/ui/JBUTTONMAP4.h"
#include "ST/render/JSPRITE.h"
#include "ST/shell/VECTOR2.h"

namespace GAME {

// The pocket's button, which also tells whether a press that began on it is still down.
class POCKET_BUTTON : public JBUTTONMAP4 {
 public:
  using JBUTTONMAP4::JBUTTONMAP4;
  [[nodiscard]] bool IsPressLatched() const { return m_pressLatch; }
};

class PUZZLE_POCKET {
 public:
  PUZZLE_POCKET();

  // Lays the parts out again for the current screen size (nothing is loaded).
  void Reset();
  // 1 the button was clicked, -2 a press on it is held, 0 otherwise.
  [[nodiscard]] int UpdateButton();
  // Shows the button as the open pocket has it (disabled look) or as the closed one.
  void SetOpen(bool open) { m_button->SetEnabled(!open); }
  // The shadow and the four parts hung on the inner corner point.
  void Draw(float x, float y);
  void DrawButton() { m_button->Draw(0); }

  [[nodiscard]] VECTOR2I GetOpenSize() const { return m_openSize; }
  [[nodiscard]] VECTOR2I GetCornerSize() const { return {m_corner->GetWidth(), m_corner->GetHeight()}; }
  [[nodiscard]] POCKET_BUTTON& Button() { return *m_button; }

 private:
  std::unique_ptr<POCKET_BUTTON> m_button;
  std::unique_ptr<JSPRITE> m_corner, m_bottom, m_right, m_body;
  VECTOR2I m_openSize{0, 0};
};

}  // namespace GAME
