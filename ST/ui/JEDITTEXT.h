// JEDITTEXT: an earlier one-line entry kept beside JTEXTBOX; nothing in the game creates it. It keeps,
// for each key that typed a character, the key's virtual-key code as a one-character label (so it
// spells what was pressed, not what the layout typed) and draws each label in its own place. Same box,
// focus, blink and click-to-caret rules as JTEXTBOX; at most 10 labels, fewer when the width holds
// fewer places.
//
// The font is borrowed, never freed. Depends on JTEXTBOX (the shared box rules), JSPRITE, BITMAP_FONT and
// the engine shell. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ST/render/JSPRITE.h"
#include "ST/shell/ST.h"

class BITMAP_FONT;
class INPUT_STATE;

class JEDITTEXT : public JST::ST {
 public:
  static constexpr int MAX_LABELS = 10;
  static constexpr int MARGIN = 20;

  JEDITTEXT(const std::string& backgroundImage, BITMAP_FONT* font);
  ~JEDITTEXT() override;
  JEDITTEXT(const JEDITTEXT&) = delete;
  JEDITTEXT& operator=(const JEDITTEXT&) = delete;

  // 0 nothing typed or full, 1 a label added, 2 Backspace, 3 Delete.
  int Update(int, float) override;
  int Draw(int) override;

  // The labels, printable ASCII.
  [[nodiscard]] const std::string& GetText() const { return m_text; }
  void Clear();
  void SetWidth(int width);
  void SetHeight(int height);
  void SetPosition(float x, float y);

  [[nodiscard]] int GetCaret() const { return m_caret; }
  [[nodiscard]] int GetLimit() const { return m_limit; }
  [[nodiscard]] bool HasFocus() const { return m_focus; }

 private:
  void Relayout();

  float m_x = 0.0f;
  float m_y = 0.0f;
  float m_width = 200.0f;
  float m_height = 0.0f;
  int m_limit = MAX_LABELS;
  bool m_focus = true;
  int m_cell = 1;
  std::string m_text;
  INPUT_STATE* m_input = nullptr;
  std::unique_ptr<JSPRITE> m_background;
  BITMAP_FONT* m_font = nullptr;  // borrowed
  bool m_caretVisible = true;
  int m_caret = 0;
  float m_blinkTimer = 0.0f;
};
