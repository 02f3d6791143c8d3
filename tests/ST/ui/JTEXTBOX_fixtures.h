// Helpers shared by the slider, text-entry, list-box and name-dialog tests: a font whose glyphs can be
// told apart in the draw list, and keyboard and mouse updates scripted through the shell's INPUT_STATE.
#pragma once

#include <string>
#include <string_view>

#include "ST/render/JSPRITE_fixtures.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST.h"
#include "ST/shell/ST_GAME.h"
#include "test_util.h"

namespace widgettest {

inline INPUT_STATE& Keys() { return spritetest::Input(); }

// A font of size 20 (so a text box cell of 20 pixels) with the glyphs A, B, '|', Zhe, ya and the digits
// 1 to 4, each at its own place of a 64 x 64 sheet: CodeAt tells them apart in the draw list.
inline std::string CellFont() {
  const std::string sheet = spritetest::WritePng("cell.png", 64, 64);
  const std::string path = testutil::MakeTempDir() + "/cell.fnt";
  testutil::WriteFile(path,
                      "<font><info size='20'/><pages><page file='" + sheet +
                          "'/></pages><chars count='9'>"
                          "<char id='65' x='0' y='0' width='10' height='20'/>"
                          "<char id='66' x='10' y='0' width='10' height='20'/>"
                          "<char id='124' x='20' y='0' width='4' height='20'/>"
                          "<char id='1046' x='30' y='0' width='14' height='20'/>"
                          "<char id='1103' x='44' y='0' width='10' height='20'/>"
                          "<char id='49' x='0' y='20' width='10' height='20'/>"
                          "<char id='50' x='10' y='20' width='10' height='20'/>"
                          "<char id='51' x='20' y='20' width='10' height='20'/>"
                          "<char id='52' x='30' y='20' width='10' height='20'/>"
                          "</chars></font>");
  return path;
}

// The glyph code of a CellFont font that a draw-list item shows, or -1 (also for other textures).
inline int CodeAt(const BITMAP_FONT& font, const DRAW_ITEM& item) {
  if (!font.GetSprite() || item.texture != font.GetSprite()->GetTexture()) return -1;
  static constexpr struct {
    int code;
    float x, y;
  } GLYPHS[] = {{65, 0, 0},  {66, 10, 0},  {124, 20, 0}, {1046, 30, 0}, {1103, 44, 0},
                {49, 0, 20}, {50, 10, 20}, {51, 20, 20}, {52, 30, 20}};
  for (const auto& g : GLYPHS) {
    if (item.v[0].u == g.x / 64.0f && item.v[0].v == g.y / 64.0f) return g.code;
  }
  return -1;
}

// One update of the widget in which the key went down and typed text (empty: a key that types
// nothing); the key is released and the counters aged afterwards, as between two frames.
inline int Type(JST::ST& widget, int key, std::string_view text = {}) {
  INPUT_STATE& in = Keys();
  in.OnKeyDown(key);
  if (!text.empty()) in.OnTextInput(text);
  const int result = widget.Update(0, 0.0f);
  in.Update();
  in.OnKeyUp(key);
  in.Update();
  return result;
}

// Typing a character: the key code does not matter to the text, only that it is a typing key.
inline int TypeText(JST::ST& widget, std::string_view text) { return Type(widget, 'A', text); }

// One update with the mouse at (x, y) and the left button changed: 'd' down, 'u' up, '-' unchanged.
inline int Mouse(JST::ST& widget, int x, int y, char left = '-') { return spritetest::Frame(widget, x, y, left); }

// A press and release on (x, y), two updates.
inline void Click(JST::ST& widget, int x, int y) {
  Mouse(widget, x, y, 'd');
  Mouse(widget, x, y, 'u');
}

}  // namespace widgettest
