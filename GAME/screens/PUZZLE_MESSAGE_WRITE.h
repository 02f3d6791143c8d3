// The message the game shows when the player's files cannot be written (a full disk, a read-only
// folder), in the look of the resolution message: the small window with its centred text and the
// buttons below. As a question (a puzzle that could not be saved) it has OK and Cancel, 1 and -1; as a
// notice it has OK alone, 1. 0 while open. It reacts to no key, so that leaving without saving is
// never a stray Enter. The game object creates it with the gui pack current, polls, draws and deletes it.
//
// Depends on JSPRITE, BUTTONACT, the shared font, dimming plane and sounds, and the tables. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ST/render/JSPRITE.h"

class BUTTONACT;

namespace GAME {

class PUZZLE_MESSAGE_WRITE : public JSPRITE {
 public:
  static constexpr int kOk = 1;
  static constexpr int kCancel = -1;

  // textKey: the strings key of the text; question: with the Cancel button.
  PUZZLE_MESSAGE_WRITE(std::string textKey, bool question);
  ~PUZZLE_MESSAGE_WRITE() override;
  PUZZLE_MESSAGE_WRITE(const PUZZLE_MESSAGE_WRITE&) = delete;
  PUZZLE_MESSAGE_WRITE& operator=(const PUZZLE_MESSAGE_WRITE&) = delete;

  [[nodiscard]] int Update(int, float) override;
  int Draw(int) override;
  // Centres the window on the screen and places the buttons.
  void Layout();

  [[nodiscard]] const std::string& GetTextKey() const { return m_textKey; }
  [[nodiscard]] BUTTONACT* GetOkButton() { return m_ok.get(); }
  // Null for a notice.
  [[nodiscard]] BUTTONACT* GetCancelButton() { return m_cancel.get(); }

 private:
  std::string m_textKey;
  std::unique_ptr<BUTTONACT> m_ok;
  std::unique_ptr<BUTTONACT> m_cancel;
};

}  // namespace GAME
