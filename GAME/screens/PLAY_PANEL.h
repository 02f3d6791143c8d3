// PLAY_PANEL: the tool bar at the bottom of the screen while a picture is played: eight tool buttons
// that grow and lift like a dock when the mouse comes near. Its update reports the clicked tool as a
// code; the game object switches the board's tool and shows a switched-on tool's button latched
// (pressed in) until the tool goes off.
//
// Depends on JSPRITE (the background), BUTTONACT (the tools, with hints in the main font), the shell's
// input and the resource, configuration and string tables. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ST/render/JSPRITE.h"

class BUTTONACT;
class INPUT_STATE;

namespace GAME {

class PLAY_PANEL : public JSPRITE {
 public:
  // Update codes: the tool clicked.
  static constexpr int kNothing = 0;
  static constexpr int kGhost = 1;
  static constexpr int kExit = 2;  // also Escape
  static constexpr int kBorder = 3;
  static constexpr int kHint = 4;
  static constexpr int kImage = 5;
  static constexpr int kSort = 6;
  static constexpr int kMagnifier = 7;
  static constexpr int kSettings = 8;
  // The left button is held on a tool: the board must not see the press.
  static constexpr int kHeld = -3;

  // The background and the tools come from the level pack; the current-pack pair is cleared after.
  explicit PLAY_PANEL(const std::string& background);
  ~PLAY_PANEL() override;

  // A tool code; kNothing while hidden.
  int Update(int, float) override;
  // Background then tools. Returns 1.
  int Draw(int) override;
  // The hint boxes, drawn after everything else. Returns 1.
  int DrawHints();
  // The panel centre; lays the tools out at their resting places.
  void SetPosition(int x, int y);
  // The tools at their resting places and size in their normal look (a latched tool keeps its
  // pressed-in look), as the panel shows while it takes no input; the next update lifts them again.
  void Settle();
  // The top edge of the panel as drawn: it covers the screen from there down.
  [[nodiscard]] int GetTop() const;
  // The tool's pressed-in look (codes 1 to 7) and back; other codes do nothing.
  void LatchButton(int code);
  void ReleaseButton(int code);
  void Hide() { m_shown = false; }
  void Show() { m_shown = true; }
  [[nodiscard]] bool IsShown() const { return m_shown; }

  // The tool of a code 1 to 8, null for another.
  [[nodiscard]] BUTTONACT* GetButton(int code) const;
  // The x offset of a tool's resting place from the panel centre.
  [[nodiscard]] static float GetOffset(int code);

 private:
  void Layout();
  // Grows and lifts the tool by the mouse's closeness and pushes its neighbours aside.
  void Magnify(int code, int mouseX, int mouseY);

  std::array<std::unique_ptr<BUTTONACT>, 8> m_buttons;  // by code - 1
  INPUT_STATE* m_input = nullptr;
  bool m_shown = true;
};

}  // namespace GAME
