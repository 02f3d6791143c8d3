// JTEXTBOX: the engine's one-line text entry. A background image with the characters drawn one after
// another at their own widths, a blinking caret between them set by the mouse and the arrow keys,
// Backspace and Delete, room that follows from the box width, an optional bound in UTF-8 bytes, and
// refused characters. The player-selection dialog uses the text as the name of a player's folder, so
// the characters that a folder name or the game's files cannot carry (path separators, wildcards,
// quotes, spaces, control characters ...) never enter it, and its byte bound keeps a name within what
// a folder name may hold.
//
// Room: the box always takes as many characters as its width holds cells (the limit, one cell per
// character and one spare), and beyond that as many as still end, drawn at their own widths, a margin
// before its right edge. The cell is the font's line height, which is far wider than most letters:
// without the second rule a 400-pixel box would hold seven letters of the game's large font.
//
// The text is kept as UTF-16; the caret, the limit and the places count characters, so a character
// beyond U+FFFF (a surrogate pair) is one character and is never split. GetText hands out UTF-8.
//
// The font is the owner's (often a font the whole game draws with): the box only borrows it and never
// frees it; it must outlive the box. Depends on JSPRITE (background), BITMAP_FONT, UTF and the engine
// shell (screen centre, frame time, input). Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ST/render/JSPRITE.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST.h"

class BITMAP_FONT;

class JTEXTBOX : public JST::ST {
 public:
  // Update results.
  static constexpr int RESULT_NONE = 0;
  static constexpr int RESULT_CHARACTER = 1;  // a character key was handled: inserted or refused
  static constexpr int RESULT_BACKSPACE = 2;
  static constexpr int RESULT_DELETE = 3;

  static constexpr int MARGIN = 20;
  static constexpr float BLINK_PERIOD = 1.0f;

  // Top-left corner at the shell's screen centre, width 200, height 1.7 cells, focused, empty. The cell
  // (the room the limit allows each character, and the text's height) is the font's line height times
  // its scale, at least 1 pixel, so a font that failed to load (or none) still gives a usable box.
  JTEXTBOX(const std::string& backgroundImage, BITMAP_FONT* font);
  ~JTEXTBOX() override;
  JTEXTBOX(const JTEXTBOX&) = delete;
  JTEXTBOX& operator=(const JTEXTBOX&) = delete;

  // Takes every edit since the previous update in order (INPUT_STATE::GetTextEdits); the result is
  // that of the last one that has one: 0 nothing typed, 1 a character key (inserted or refused),
  // 2 Backspace, 3 Delete. The arrows move the caret without a result of their own.
  int Update(int, float) override;
  int Draw(int) override;

  // The text without trailing spaces (they are removed from the box's text too), UTF-8; empty when
  // there is no text.
  [[nodiscard]] std::string GetText();
  void Clear();
  // Background resized; the limit and the room follow the new width (text already longer is kept).
  void SetWidth(int width);
  void SetHeight(int height);
  void SetPosition(float x, float y);
  void SetFocus(bool focus) { m_focus = focus; }
  // The most bytes the text may take as UTF-8; 0 (the default) bounds nothing.
  void SetMaxBytes(size_t bytes) { m_maxBytes = bytes; }

  [[nodiscard]] const std::u16string& GetTextW() const { return m_text; }
  // Characters (not UTF-16 units).
  [[nodiscard]] int GetLength() const;
  [[nodiscard]] int GetCaret() const { return m_caret; }
  // The characters the box takes whatever their widths (see Room above).
  [[nodiscard]] int GetLimit() const { return m_limit; }
  [[nodiscard]] int GetCell() const { return m_cell; }
  [[nodiscard]] bool HasFocus() const { return m_focus; }
  [[nodiscard]] bool IsCaretVisible() const { return m_caretVisible; }
  [[nodiscard]] float GetX() const { return m_x; }
  [[nodiscard]] float GetY() const { return m_y; }
  [[nodiscard]] float GetWidth() const { return m_width; }
  [[nodiscard]] float GetHeight() const { return m_height; }
  [[nodiscard]] BITMAP_FONT* GetFont() const { return m_font; }

  // Characters a name never holds: the refused punctuation, the space and every control character.
  [[nodiscard]] static bool IsRefusedChar(char32_t c);

  // The box rules JEDITTEXT shares.
  // The cell: the font's line height times its scale, at least 1 pixel (JEDITTEXT's fixed places).
  [[nodiscard]] static int CellOf(const BITMAP_FONT* font);
  // The timer grows by dt: the caret shows below half a period, hides up to a period, and at a period
  // or more the timer returns to 0 with the phase left as it was.
  static void Blink(float dt, float& timer, bool& visible);
  // A press with the mouse at the box (x, y, width, height, truncated): false when outside it, the
  // caret untouched; else true with the caret set from the mouse over the places of length characters.
  [[nodiscard]] static bool CaretFromMouse(const INPUT_STATE& input, float x, float y, float width, float height,
                                           int margin, int cell, int length, int& caret);
  // The same over places of their own widths: edges holds, from the box's left edge, where each
  // character's place begins and, last, where the last one ends. A press on a character puts the caret
  // after it, one on the margin or the first character's left half before the first character, one
  // right of the text at its end.
  [[nodiscard]] static bool CaretFromMouse(const INPUT_STATE& input, float x, float y, float width, float height,
                                           const std::vector<float>& edges, int& caret);

  // From the box's left edge: where each character's place begins, then where the last one ends.
  // A place is the glyph's width and the font's spacing at the font's scale; a character the font
  // lacks still takes half a cell, so that the caret moves over it.
  [[nodiscard]] std::vector<float> PlaceEdges() const { return PlaceEdges(m_text); }
  [[nodiscard]] std::vector<float> PlaceEdges(std::u16string_view text) const;
  // Where the caret is drawn from the box's left edge: centred on the boundary before the character
  // right of it; after the last character, starting where that character's drawn extent ends.
  [[nodiscard]] float CaretOffset(const std::vector<float>& edges) const;

 private:
  // One edit; result is what the update has so far and is kept by the arrows.
  int Apply(const INPUT_STATE::TEXT_EDIT& edit, int result);
  // The text of one key press, refused whole when it holds a refused character.
  int Type(const std::u16string& typed);
  // Inserts as much of the typed text as the room and the byte bound leave, whole characters only; 1.
  int Insert();
  // The text fits the room (see Room above) and the byte bound.
  [[nodiscard]] bool Admits(std::u16string_view text) const;
  void PlaceBackground();
  void UpdateLimit();

  float m_x = 0.0f;
  float m_y = 0.0f;
  float m_width = 200.0f;
  float m_height = 0.0f;
  int m_limit = 0;
  size_t m_maxBytes = 0;
  bool m_focus = true;
  int m_cell = 1;
  int m_margin = MARGIN;
  std::u16string m_typed;
  std::u16string m_text;
  INPUT_STATE* m_input = nullptr;
  std::unique_ptr<JSPRITE> m_background;
  BITMAP_FONT* m_font = nullptr;  // borrowed
  bool m_caretVisible = true;
  int m_caret = 0;
  float m_blinkTimer = 0.0f;
};
