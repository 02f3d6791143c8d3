// The help screens shown to a player whose settings record still asks for help: at the start of a
// puzzle how to move (and, with turned pieces, turn) pieces with the mouse, and at the first grab of a
// piece where the pocket is. The start help appears only after 3 seconds of play and lets the puzzle
// run until then; the pocket help appears at once and holds the game until it is closed.
//
// Depends on the engine widgets, the game's tables, fonts and the engine's frame time. Main thread only.
#pragma once

#include <memory>

#include "ST/render/JSPRITE.h"

class JBUTTONMAP4;
class PROFILE;

namespace GAME {

class FAQ_SCREEN : public JSPRITE {
 public:
  static constexpr int kTurnedPieces = 0;
  static constexpr int kUnturnedPieces = 1;
  static constexpr int kPocket = 2;
  static constexpr int kClosed = 1;
  // The start help stays hidden this long.
  static constexpr float kHiddenSeconds = 3.0f;

  // Built under the gui pack, which the caller sets.
  explicit FAQ_SCREEN(int type);
  ~FAQ_SCREEN() override;
  FAQ_SCREEN(const FAQ_SCREEN&) = delete;
  FAQ_SCREEN& operator=(const FAQ_SCREEN&) = delete;

  // Advances the timer by the engine's frame time; kClosed on OK or Enter (also while still hidden),
  // after the click sound; else 0.
  int Update(int, float) override;
  // Nothing while hidden; the first visible draw makes the window modal.
  int Draw(int) override;

  // While this is true and the window is open, the game object lets nothing beneath it update.
  [[nodiscard]] bool IsModal() const { return m_modal; }
  [[nodiscard]] int GetType() const { return m_type; }
  [[nodiscard]] float GetTimer() const { return m_timer; }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }
  JSPRITE* GetPicture(int i) { return i == 0 ? m_picture1.get() : m_picture2.get(); }

 private:
  // The explanations, in the main font, below the title drawn at titleY.
  void DrawTexts(float titleY) const;

  bool m_modal = false;
  float m_timer = 0.0f;
  int m_type = 0;
  std::unique_ptr<JSPRITE> m_picture1;
  std::unique_ptr<JSPRITE> m_picture2;
  std::unique_ptr<JBUTTONMAP4> m_ok;
};

// What the game object opens for a help request: request 1 (a puzzle starts) gives the start help for
// turned or unturned pieces, any other request the pocket help, which is the last help a player ever
// sees: it clears the record's help flag and saves the record. Nothing once the flag is cleared (an
// open help window then stays as it is). Sets and clears the gui pack around the construction.
[[nodiscard]] std::unique_ptr<FAQ_SCREEN> ShowFaq(int request, bool rotation, PROFILE& profile);

}  // namespace GAME
