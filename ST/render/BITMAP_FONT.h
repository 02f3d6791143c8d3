// BITMAP_FONT: text drawn glyph by glyph from one glyph sheet, described by a .fnt XML glyph table.
// All interface text goes through it: UTF-8 in, UTF-16 glyph codes, line breaks, and a one-shot
// alignment code that the caller sets just before a draw and that every draw resets to top-left.
//
// Three ways to print:
// - Print: a printf format written in the code (the compiler checks its arguments);
// - PrintText: a text printed as it is (table texts without numbers, player names);
// - PrintFormat: a table text that carries numbers, formatted only when its conversions match the
//   arguments given (TEXT_FORMAT); a damaged text is printed literally and logged under its key.
// Each cuts the result to TEXT_BYTES bytes without splitting a character. Text of any length is
// converted and measured; nothing is formatted into a fixed buffer.
//
// Depends on pugixml (the .fnt file), JSPRITE (the glyph sprite, whose sheet comes from the current
// pack when one is set), UTF and TEXT_FORMAT.
//
// Threads: loaded on the loading thread, used on the main thread afterwards; one font must not draw on
// two threads at once (the glyph sprite is shared state). Colour, scale, spacing, line height and the
// alignment code are shared by every caller, which sets what it needs before printing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ST/render/JSPRITE.h"
#include "ST/files/TEXT_FORMAT.h"

// One glyph of the sheet: its UTF-16 code, its rectangle in the sheet as fractions of the sheet's size,
// its size in pixels and its offsets (only the vertical one is used in drawing).
struct BITMAP_FONT_CHAR {
  int id = 0;
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
  int width = 0;
  int height = 0;
  int xoffset = 0;
  int yoffset = 0;
};

class BITMAP_FONT {
 public:
  // Formatted text is cut to this many bytes.
  static constexpr size_t TEXT_BYTES = 595;

  BITMAP_FONT() = default;
  ~BITMAP_FONT();
  BITMAP_FONT(const BITMAP_FONT&) = delete;
  BITMAP_FONT& operator=(const BITMAP_FONT&) = delete;

  // Reads the .fnt file and makes the glyph sprite from the sheet it names (the int is passed on to the
  // sprite and has no effect). A file that cannot be parsed is logged and leaves a font of size 0 with
  // no glyphs, which draws nothing. False when the file could not be parsed.
  bool Load(const std::string& path, int unused = 0);
  // Drops the glyph sprite (and its sheet) and every glyph.
  void Free();

  // printf-style; for formats written in the code only.
  void Print(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
  // The text as it is, cut like a formatted text.
  void PrintText(int x, int y, std::string_view text);
  // A table text with numbers: format is used only when its conversions are exactly signature (see
  // TEXT_FORMAT: "d" an int, "f" a float, "s" a text) and the arguments match; otherwise it is printed
  // literally, "%%" as "%", and a log line names key.
  template <class... A>
  void PrintFormat(int x, int y, std::string_view key, std::string_view format, std::string_view signature,
                   const A&... args) {
    PrintText(x, y, TEXT_FORMAT::Format(key, format, signature, args...));
  }

  void DrawText(int x, int y, std::string_view utf8);
  // Draws with the alignment code, then resets the code to 1 (top-left).
  void DrawTextW(int x, int y, std::u16string_view text);
  // One glyph with its top-left corner at (x, y + its vertical offset), scaled about that corner;
  // returns its width, or 0 (drawing nothing) when the font has no such glyph.
  int DrawChar(int code, int x, int y);

  // Width of the first line: every glyph's width plus the spacing, the spacing after the last included.
  [[nodiscard]] int GetTextWidth(std::string_view utf8) const;
  [[nodiscard]] int GetTextWidthW(std::u16string_view text) const;
  // A text of one line as it fits width logical pixels at the present scale: whole when it fits, else
  // cut after a whole character and ended with "..." (only "..." when not even one character fits).
  // For texts such as player names, which must not run out of the place they are drawn in.
  [[nodiscard]] std::string CutToWidth(std::string_view utf8, float width) const;
  // (line breaks + 1) x line height.
  [[nodiscard]] int GetTextHeight(std::string_view utf8) const;
  // 0 when the font has no such glyph.
  [[nodiscard]] int GetCharWidth(int code) const;
  [[nodiscard]] const BITMAP_FONT_CHAR* FindChar(int code) const;
  [[nodiscard]] int GetCharCount() const { return int(m_glyphs.size()); }

  [[nodiscard]] uint32_t GetColor() const;
  void SetColor(uint32_t argb);
  // The glyph sprite's horizontal scale; setting scales both ways.
  [[nodiscard]] float GetScale() const;
  void SetScale(float scale);

  // One-shot: applies to the next draw only (codes 0, 2, 4, 7, 8; anything else is top-left).
  void SetAlignment(int code) { m_alignment = code; }
  [[nodiscard]] int GetAlignment() const { return m_alignment; }
  [[nodiscard]] int GetSize() const { return m_size; }
  [[nodiscard]] int GetLineHeight() const { return m_lineHeight; }
  void SetLineHeight(int height) { m_lineHeight = height; }
  void ResetLineHeight() { m_lineHeight = m_size; }
  // Pixels after every glyph; may be negative.
  [[nodiscard]] int GetSpacing() const { return m_spacing; }
  void SetSpacing(int spacing) { m_spacing = spacing; }
  // The glyph sprite, null before Load and after Free.
  [[nodiscard]] JSPRITE* GetSprite() const { return m_sprite.get(); }

 private:
  int m_size = 0;
  int m_lineHeight = 0;
  int m_spacing = 0;
  std::unique_ptr<JSPRITE> m_sprite;
  std::vector<BITMAP_FONT_CHAR> m_glyphs;    // in file order
  std::unordered_map<int, size_t> m_byCode;  // the last glyph of each code
  int m_alignment = 1;
};

