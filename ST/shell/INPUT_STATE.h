// The engine's picture of the mouse and keyboard between two updates. The platform's event translator
// (ST/platform/EventPump) feeds it; widgets, dialogs and the board poll it through ST_GAME::GetInput.
// Pure: no platform headers, so any sequence of events can be replayed in a test.
//
// Counters (buttons and keys): 0 up, 1 went down since the previous update, 2 and more held (counting
// updates), -1 released since the previous update. Keys are indexed by Windows virtual-key code.
// Mouse positions are logical screen pixels; points in the letterbox bars lie outside the screen.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ST/shell/VECTOR2.h"

// The renderer's letterbox fit of the logical screen into the back buffer: logical (x, y) is drawn at
// back-buffer pixel (x * scaled / logical + shift).
struct SCREEN_FIT {
  int logicalWidth = 0;
  int logicalHeight = 0;
  int scaledWidth = 0;
  int scaledHeight = 0;
  int shiftX = 0;
  int shiftY = 0;
};

class INPUT_STATE {
 public:
  static constexpr int KEY_COUNT = 256;
  // Most UTF-16 units one key press may type.
  static constexpr size_t MAX_TYPED_UNITS = 15;
  // Most text edits kept between two updates; later ones are dropped.
  static constexpr size_t MAX_TEXT_EDITS = 64;

  static constexpr int KEY_BACKSPACE = 8;
  static constexpr int KEY_TAB = 9;
  static constexpr int KEY_ENTER = 13;
  static constexpr int KEY_SHIFT = 16;
  static constexpr int KEY_CONTROL = 17;
  static constexpr int KEY_ALT = 18;
  // Stands for Caps Lock while Shift is held, so that the key-state table types capitals.
  static constexpr int KEY_CAPS_LOCK = 20;
  static constexpr int KEY_ESCAPE = 27;
  static constexpr int KEY_LEFT = 37;
  static constexpr int KEY_RIGHT = 39;
  static constexpr int KEY_DELETE = 46;

  // One edit of a text entry: a press of an editing key (Backspace, Delete, Left, Right), auto-repeats
  // included, or the text a key press typed. Two keys within one update leave the counters and the
  // typed text with the latest alone; the edits keep every one, in the order they were made.
  struct TEXT_EDIT {
    int key = 0;          // the editing key, 0 for typed text
    std::u16string text;  // what was typed (key 0)
  };

  INPUT_STATE() { Reset(); }

  // ---- Feeding (the event translator only) ----

  void OnMouseMove(int x, int y);
  void SetLeftButton(bool down) { SetButton(m_leftButton, m_leftReleasePending, down); }
  void SetRightButton(bool down) { SetButton(m_rightButton, m_rightReleasePending, down); }
  // A key went down (also each auto-repeat). Empties the typed text: the text of this press, if any,
  // follows through OnTextInput.
  void OnKeyDown(int key);
  void OnKeyUp(int key);
  // Text typed by the latest key press, UTF-8 as the platform delivers it (layout and IME aware).
  // Control characters are dropped; at most MAX_TYPED_UNITS UTF-16 units are kept.
  void OnTextInput(std::string_view utf8);

  // ---- Per update ----

  // Ages the counters at the end of an update; returns 1.
  int Update();
  void Reset();
  void ClearButtons();

  // ---- Queries ----

  void GetMousePos(float& x, float& y) const;
  void GetMousePosInt(int& x, int& y) const;
  [[nodiscard]] int GetMouseX() const { return m_mouse.x; }
  [[nodiscard]] int GetMouseY() const { return m_mouse.y; }
  [[nodiscard]] VECTOR2I GetPreviousMouse() const { return m_previousMouse; }
  void GetMouseDelta(int& x, int& y) const;
  [[nodiscard]] int GetLeftButton() const { return m_leftButton; }
  [[nodiscard]] int GetRightButton() const { return m_rightButton; }
  // The counter of a virtual-key code; 0 for codes outside 0..255.
  [[nodiscard]] int8_t GetKey(int key) const;
  [[nodiscard]] const int8_t* GetKeyArray() const { return m_keys.data(); }
  [[nodiscard]] int GetLastKey() const { return m_lastKey; }
  [[nodiscard]] bool IsCharReady() const { return m_charReady; }
  // The low byte of the key code whose press typed a character in this update, else 0.
  [[nodiscard]] int GetTypedKey() const { return m_charReady ? m_lastKeyByte : 0; }
  // The characters typed by the latest key press (kept across updates until the next press).
  [[nodiscard]] const std::u16string& GetTypedText() const { return m_typedText; }
  [[nodiscard]] std::string GetTypedTextUtf8() const;
  // The edits since the previous update, oldest first.
  [[nodiscard]] const std::vector<TEXT_EDIT>& GetTextEdits() const { return m_textEdits; }
  // Strictly inside: the border does not count.
  [[nodiscard]] bool MouseInRect(int x, int y, int width, int height) const;
  [[nodiscard]] bool MouseInCircle(float cx, float cy, float radius) const;

  // A client point of the back buffer in logical pixels: the inverse of the letterbox fit. Points in
  // the bars map outside 0..width-1 and 0..height-1; without a fit the point is only shifted.
  [[nodiscard]] static VECTOR2I ClientToLogical(const SCREEN_FIT& fit, int sx, int sy);
  // Keys whose press never types a character: Backspace, Enter, Ctrl, End, Home, the arrows, Insert,
  // Delete and the numeric-pad plus.
  [[nodiscard]] static bool IsNonTypingKey(int key);
  [[nodiscard]] static bool IsEditingKey(int key);

 private:
  static void SetButton(int32_t& counter, bool& releasePending, bool down);
  void AddTextEdit(int key, std::u16string text);

  VECTOR2I m_mouse;
  VECTOR2I m_previousMouse;
  VECTOR2I m_mouseDelta;
  int32_t m_leftButton = 0;
  int32_t m_rightButton = 0;
  // A release that arrives before the update has seen its press waits for the next update.
  bool m_leftReleasePending = false;
  bool m_rightReleasePending = false;
  std::array<int8_t, KEY_COUNT> m_keys{};
  std::array<bool, KEY_COUNT> m_keyUpPending{};
  int32_t m_lastKey = 0;
  uint8_t m_lastKeyByte = 0;
  bool m_charReady = false;
  std::u16string m_typedText;
  std::vector<TEXT_EDIT> m_textEdits;
};
