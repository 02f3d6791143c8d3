/*
 * Floating preview frame: builds its four buttons, turns mouse input into update codes, and keeps
 * the frame and buttons laid out. Update checks the zoom buttons, then the close button, then the
 * shown rectangle, and keeps a drag going across calls through m_dragging. Place, MoveBy, SetZoom
 * and SetPictureSize each end in Layout, so position, shown size and button positions change
 * together.
 */
#include "GAME/board/FLUING_FRAME.h"

#include <cstdio>

#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

FLUING_FRAME::FLUING_FRAME(int pictureWidth, int pictureHeight) : m_picture{pictureWidth, pictureHeight} {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  if (!shell) std::printf("nAX\n");
  m_input = shell->GetInput();
  m_buttons[0] = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::fly_frame::x1);
  m_buttons[1] = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::fly_frame::x2);
  m_buttons[2] = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::fly_frame::x3);
  m_buttons[3] = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::fly_frame::close);
}

// A click on zoom button i returns i + 1, which matches ZOOM_1 to ZOOM_3; the zoom buttons take
// precedence over the close button when both report in one update.
int FLUING_FRAME::Update(int, float) {
  for (int i = 0; i < 3; ++i) {
    if (m_buttons[i]->Update(0, 0.0f) != 0) return i + 1;
  }
  if (m_buttons[3]->Update(0, 0.0f) != 0) return CLOSE;
  // While the close button is not in its normal state the frame reports HOVER, so no drag starts
  // under it.
  if (m_buttons[3]->GetState() != JBUTTONMAP4::STATE_NORMAL) return HOVER;
  // Leaving the shown rectangle ends any drag, even with a mouse button still held.
  if (!m_input->MouseInRect(int(position.x), int(position.y), m_shown.x, m_shown.y)) {
    m_dragging = false;
    return NOTHING;
  }
  const int left = m_input->GetLeftButton();
  const int right = m_input->GetRightButton();
  // A press on a zoom button is the button's: a drag starting under it would move the frame away from
  // the mouse (when the pointer arrived in the same update), and the click would never complete.
  const bool onZoomButton = m_buttons[0]->IsMouseInside() || m_buttons[1]->IsMouseInside() ||
                            m_buttons[2]->IsMouseInside();
  if ((left == 1 || right == 1) && !m_dragging && !onZoomButton) {
    m_dragging = true;
    return DRAG;
  }
  // A drag already under way continues while left is above 1 or right is 2 or more; any other
  // state ends it and reports HOVER.
  if (m_dragging && (left > 1 || right >= 2)) return DRAG;
  m_dragging = false;
  return HOVER;
}

int FLUING_FRAME::Draw(int) {
  for (auto& b : m_buttons) b->Draw(0);
  return 1;
}

void FLUING_FRAME::Place(int x, int y) {
  position = {float(x), float(y)};
  Layout();
}

void FLUING_FRAME::MoveBy(int dx, int dy) {
  position.x += float(dx);
  position.y += float(dy);
  Layout();
}

void FLUING_FRAME::SetZoom(int z) {
  for (int i = 0; i < 3; ++i) m_buttons[i]->SetEnabled(true);
  // A z outside 1..3 leaves every zoom button enabled but still sets the zoom, e.g. 0 gives a
  // shown size of 0 x 0.
  if (z >= 1 && z <= 3) m_buttons[z - 1]->SetEnabled(false);
  m_zoom = float(z) * 0.3f;
  Layout();
}

void FLUING_FRAME::Layout() {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  if (position.x < 0.0f) position.x = 0.0f;
  if (position.y < 0.0f) position.y = 0.0f;
  if (position.x > float(shell->GetWidth() - m_shown.x)) position.x = float(shell->GetWidth() - m_shown.x);
  if (position.y > float(shell->GetHeight() - m_shown.y)) position.y = float(shell->GetHeight() - m_shown.y);
  // Shown size follows the clamp above: zoom 2 (0.6) on an 800 x 600 picture gives 480 x 360.
  m_shown = {int(float(m_picture.x) * m_zoom), int(float(m_picture.y) * m_zoom)};
  const int w1 = m_buttons[0]->GetWidth(), w2 = m_buttons[1]->GetWidth(), w3 = m_buttons[2]->GetWidth();
  const float x = position.x;
  const float y = position.y;
  // With all three zoom buttons 64 wide they sit at x + 8, x + 24 and x + 40.
  m_buttons[0]->SetPosition(int(x + float(w1) / 8.0f), int(y + float(m_buttons[0]->GetHeight()) / 2.0f));
  m_buttons[1]->SetPosition(int(x + float(w1) / 4.0f + float(w2) / 8.0f),
                            int(y + float(m_buttons[1]->GetHeight()) / 2.0f));
  m_buttons[2]->SetPosition(int(x + float(w1) / 4.0f + float(w2) / 4.0f + float(w3) / 8.0f),
                            int(y + float(m_buttons[2]->GetHeight()) / 2.0f));
  // The close button's left edge sits on the shown picture's right edge, at its top.
  m_buttons[3]->SetPosition(int(x + float(m_shown.x)), int(y));
}

}  // namespace GAME
