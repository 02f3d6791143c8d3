// Small pieces shared by the game's modal windows: where the screen's centre is, whether Enter or
// Escape was pressed in this update, the OK / Cancel pair at the bottom of a dialog, the dimming plane
// and printing table texts and names literally with a one-shot alignment.
//
// Depends on the engine shell (centre, input), the game's globals (plane, sounds) and BITMAP_FONT.
// Main thread only.
#pragma once

#include <string_view>

#include "ST/shell/VECTOR2.h"

class BITMAP_FONT;
class JBUTTONMAP4;

namespace GAME {

// The logical screen's centre, where every dialog stands.
[[nodiscard]] VECTOR2I ScreenCentre();
// The key's counter is 1: pressed since the previous update.
[[nodiscard]] bool KeyPressed(int key);
[[nodiscard]] bool EnterPressed();
[[nodiscard]] bool EscapePressed();
// Side by side at height y: OK at x - an eighth of its full image width, Cancel at x + an eighth.
void PlaceOkCancel(JBUTTONMAP4& ok, JBUTTONMAP4& cancel, float x, float y);
// The shared translucent plane over the whole screen, when it exists.
void DrawDimmer();
// The text as it is (never as a format), with the one-shot alignment code; coordinates truncated.
void PrintAt(BITMAP_FONT* font, int alignment, float x, float y, std::string_view text);

// The widest line of the text in logical pixels at the font's present scale.
[[nodiscard]] float TextBlockWidth(const BITMAP_FONT* font, std::string_view text);
// The factor (at most 1) by which the text must shrink to be no wider than width.
[[nodiscard]] float FitScale(const BITMAP_FONT* font, std::string_view text, float width);
// PrintAt with the font scaled by the factor for this print only. Texts of several lines are centred
// on y as a whole for the vertically centred codes 7 and 8 (the font itself centres the first line).
void PrintScaled(BITMAP_FONT* font, int alignment, float x, float y, std::string_view text, float factor);
// The text shrunk, when needed, to fit the width (texts of several lines centred as in PrintScaled).
void PrintFitted(BITMAP_FONT* font, int alignment, float x, float y, std::string_view text, float width);

}  // namespace GAME
