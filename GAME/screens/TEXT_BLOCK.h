// Texts of several lines (table texts with line breaks) drawn with every line centred, and measured by
// their widest line. The font's own centring moves every line by the first line's half width, which
// lets a longer later line run out of the box or window drawn for it.
//
// Depends on BITMAP_FONT. Main thread only.
#pragma once

#include <string_view>

class BITMAP_FONT;

namespace GAME {

// The width of the widest line, as the font measures a line.
[[nodiscard]] int WidestLineWidth(const BITMAP_FONT& font, std::string_view text);
[[nodiscard]] int LineCount(std::string_view text);
// Every line centred on x, the first line's middle at y and each next one a line height lower, printed
// as it is (no formatting).
void PrintLinesCentred(BITMAP_FONT& font, int x, int y, std::string_view text);

}  // namespace GAME
