// The confirmation of a new screen mode: a small window counting down the configured seconds
// (time_for_reset_video_mode). OK keeps the new mode; Cancel or the end of the countdown reverts it.
// It looks at no key, so a player who cannot see the new mode gets the old one back by waiting.
//
// Depends on the engine widgets, the engine's frame time and the game's tables and fonts. Main thread
// only; owned by the screen-mode dialog.
#pragma once

#include <memory>

#include "ST/render/JSPRITE.h"

class JBUTTONMAP4;

namespace GAME {

class APPLY_RESOLUTION : public JSPRITE {
 public:
  static constexpr int kKeep = 1;
  static constexpr int kRevert = -15;

  // Built under the gui pack, which the dialog sets.
  APPLY_RESOLUTION();
  ~APPLY_RESOLUTION() override;
  APPLY_RESOLUTION(const APPLY_RESOLUTION&) = delete;
  APPLY_RESOLUTION& operator=(const APPLY_RESOLUTION&) = delete;

  // Counts down by the engine's frame time; kRevert once nothing is left or on Cancel, kKeep on OK.
  int Update(int, float) override;
  int Draw(int) override;
  int GetKind(int) override { return 1; }
  // Centres it and its buttons on the current logical screen.
  void Layout();

  [[nodiscard]] float GetSecondsLeft() const { return m_secondsLeft; }
  // The number shown: the seconds left rounded half up.
  [[nodiscard]] int GetShownSeconds() const { return static_cast<int>(m_secondsLeft + 0.5f); }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }
  JBUTTONMAP4* GetCancelButton() { return m_cancel.get(); }

 private:
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JBUTTONMAP4> m_cancel;
  float m_secondsLeft = 0.0f;
};

}  // namespace GAME
