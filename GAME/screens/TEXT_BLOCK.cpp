/*
 * Splits a text at each '\n' and visits the lines in order, so a block can be measured by its
 * widest line and printed one line at a time, each centred on its own; ForEachLine drives both
 * WidestLineWidth and PrintLinesCentred.
 */
#include "GAME/screens/TEXT_BLOCK.h"

#include <algorithm>

#include "ST/render/BITMAP_FONT.h"

namespace GAME {

namespace {

template <class F>
void ForEachLine(std::string_view text, F&& f) {
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    // A trailing newline gives one last empty line, and empty text gives a single empty line,
    // which matches LineCount's newline count plus one.
    f(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace

int WidestLineWidth(const BITMAP_FONT& font, std::string_view text) {
  int widest = 0;
  ForEachLine(text, [&](std::string_view line) { widest = std::max(widest, font.GetTextWidth(line)); });
  return widest;
}

int LineCount(std::string_view text) { return int(std::count(text.begin(), text.end(), '\n')) + 1; }

void PrintLinesCentred(BITMAP_FONT& font, int x, int y, std::string_view text) {
  // Rows are spaced by the line height times the sprite's vertical scale; for example, line height
  // 20 at scale 1.5 puts rows 30 pixels apart.
  const float step = float(font.GetLineHeight()) * (font.GetSprite() ? font.GetSprite()->scale.y : 1.0f);
  int row = 0;
  ForEachLine(text, [&](std::string_view line) {
    font.SetAlignment(0);
    font.PrintText(x, y + int(step * float(row++)), line);
  });
}

}  // namespace GAME
