// The message the board shows when a saved puzzle was made in another screen mode: the text and two
// buttons, play on (1) or leave (-1); 0 while open. It reacts to no key. The board creates it with the
// gui pack current, calls its update and draw directly, and deletes it on a non-zero result.
//
// Depends on JSPRITE, BUTTONACT, the shared font and sounds, and the tables. Main thread only.
#pragma once

#include <memory>

#include "ST/render/JSPRITE.h"

class BUTTONACT;

namespace GAME {

class PUZZLE_MESSAGE_RESOLUTION : public JSPRITE {
 public:
  static constexpr int kPlayOn = 1;
  static constexpr int kLeave = -1;

  PUZZLE_MESSAGE_RESOLUTION();
  ~PUZZLE_MESSAGE_RESOLUTION() override;
  PUZZLE_MESSAGE_RESOLUTION(const PUZZLE_MESSAGE_RESOLUTION&) = delete;
  PUZZLE_MESSAGE_RESOLUTION& operator=(const PUZZLE_MESSAGE_RESOLUTION&) = delete;

  [[nodiscard]] int Update(int, float) override;
  int Draw(int) override;
  // Centres the window on the screen and places the buttons.
  void Layout();

  [[nodiscard]] BUTTONACT* GetPlayOnButton() { return m_playOn.get(); }
  [[nodiscard]] BUTTONACT* GetLeaveButton() { return m_leave.get(); }

 private:
  std::unique_ptr<BUTTONACT> m_playOn;
  std::unique_ptr<BUTTONACT> m_leave;
};

}  // namespace GAME
