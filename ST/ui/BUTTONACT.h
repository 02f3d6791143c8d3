// BUTTONACT: an image button (JBUTTONMAP4) that runs callbacks on a click, plays a sound when the mouse
// comes over it, and shows a hint box with a text above itself while hovered.
//
// Owners draw all their buttons first and then call DrawHint on each, so that a hint lies over the
// other buttons. A hint needs both a text and a font; the widget never sets the font's colour.
//
// Depends on JBUTTONMAP4, BITMAP_FONT (hint), SOUND_SAMPLE (hover sound), Grafix (hint box) and the
// shell's frame time. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ST/ui/JBUTTONMAP4.h"

class BITMAP_FONT;
class SOUND_SAMPLE;

class BUTTONACT : public JBUTTONMAP4 {
 public:
  using Action = std::function<void()>;
  using DataAction = std::function<void(void*)>;

  static constexpr uint32_t HINT_BACK_COLOR = 0x88000000;
  static constexpr uint32_t HINT_BORDER_COLOR = 0xFFFFCC00;

  // Runs action on a click (may be empty: the owner reads the update's result instead).
  BUTTONACT(const std::string& name, Action action);
  // Runs action (userData) on a click.
  BUTTONACT(const std::string& name, DataAction action, void* userData);
  // Runs action (this button) on a click; the callback reads the extra value with GetExtra.
  BUTTONACT(const std::string& name, DataAction action, intptr_t extra);

  // 1 after running the callbacks of a click (also while disabled), else 0.
  int Update(int, float) override;
  // The current column, as JSPRITE::Draw.
  int Draw(int) override;
  // The hint box and its text, while the hint is showing.
  void DrawHint();

  void SetSound(SOUND_SAMPLE* sound) { m_hoverSound = sound; }
  void SetHintFont(BITMAP_FONT* font) { m_hintFont = font; }
  void SetHintText(std::string text) { m_hintText = std::move(text); }
  [[nodiscard]] const std::string& GetHintText() const { return m_hintText; }
  void SetHintColors(uint32_t back, uint32_t border) {
    m_hintBackColor = back;
    m_hintBorderColor = border;
  }
  [[nodiscard]] uint32_t GetHintBackColor() const { return m_hintBackColor; }
  [[nodiscard]] uint32_t GetHintBorderColor() const { return m_hintBorderColor; }
  [[nodiscard]] bool IsHintShowing() const { return m_hintShowing; }
  [[nodiscard]] intptr_t GetExtra() const { return m_extra; }
  void SetExtra(intptr_t extra) { m_extra = extra; }

 private:
  void UpdateHint();

  intptr_t m_extra = 0;
  SOUND_SAMPLE* m_hoverSound = nullptr;
  BITMAP_FONT* m_hintFont = nullptr;
  bool m_hoverSoundPlayed = false;
  Action m_action;
  DataAction m_dataAction;
  void* m_userData = nullptr;
  float m_hintTimer = 0.0f;
  std::string m_hintText;
  bool m_hintShowing = false;
  uint32_t m_hintBackColor = HINT_BACK_COLOR;
  uint32_t m_hintBorderColor = HINT_BORDER_COLOR;
};
