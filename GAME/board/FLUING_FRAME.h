// The floating preview of the whole picture: its zoom buttons (0.3, 0.6, 0.9 of the picture's size)
// along the top edge and the close button on the top-right corner. The picture itself is drawn by the
// board just before the frame's buttons; the frame keeps the geometry and answers the mouse.
//
// The buttons' images come from the current pack, which the board sets around construction. Widgets
// read the engine's INPUT_STATE. Main thread only.
#pragma once

#include <memory>

#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST.h"
#include "ST/shell/VECTOR2.h"

class INPUT_STATE;

namespace GAME {

class FLUING_FRAME : public JST::STO {
 public:
  // Update codes.
  static constexpr int ZOOM_1 = 1, ZOOM_2 = 2, ZOOM_3 = 3, DRAG = 4, CLOSE = 5, HOVER = -3, NOTHING = 0;

  FLUING_FRAME(int pictureWidth, int pictureHeight);

  int Update(int, float) override;
  // The four buttons; returns 1.
  int Draw(int) override;
  int GetKind(int) override { return 1; }

  void Place(int x, int y);
  void MoveBy(int dx, int dy);
  // 1, 2 or 3: that button shows disabled, the zoom becomes z x 0.3.
  void SetZoom(int z);
  // Keeps the frame on the screen (by the size shown before this call), then places the buttons.
  void Layout();
  // The picture shown is cut at another size than it was loaded at.
  void SetPictureSize(int width, int height) {
    m_picture = {width, height};
    Layout();
  }

  [[nodiscard]] float GetZoom() const { return m_zoom; }
  [[nodiscard]] VECTOR2I GetShownSize() const { return m_shown; }
  [[nodiscard]] VECTOR2I GetPictureSize() const { return m_picture; }
  [[nodiscard]] bool IsDragging() const { return m_dragging; }
  // 0..2 the zoom buttons, 3 the close button.
  [[nodiscard]] JBUTTONMAP4& Button(int i) { return *m_buttons[size_t(i)]; }

 private:
  INPUT_STATE* m_input = nullptr;
  std::unique_ptr<JBUTTONMAP4> m_buttons[4];
  VECTOR2I m_picture{0, 0};
  VECTOR2I m_shown{0, 0};
  float m_zoom = 0.0f;
  bool m_dragging = false;
};

}  // namespace GAME
