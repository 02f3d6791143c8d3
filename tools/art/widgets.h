// The shared look of the game's controls and windows: candy-like round and pill buttons in four
// states, check boxes, plaques and the cream-and-wood window panel. Depends on canvas.h, icons.h.
#pragma once

#include "canvas.h"

#include <functional>
#include <string>

namespace art {

// Button colours of the whole game.
namespace palette {
const Color ORANGE = Hex(0xF7943A);
const Color GREEN = Hex(0x55BB4C);
const Color RED = Hex(0xE8584F);
const Color BLUE = Hex(0x3FA3D6);
const Color PURPLE = Hex(0x9A6AD0);
const Color GOLD = Hex(0xF4C13D);
const Color CREAM = Hex(0xFFF3DC);
const Color PAPER = Hex(0xFFF7E8);
const Color WOOD = Hex(0xC9783C);
const Color WOOD_DARK = Hex(0x8E4E24);
const Color NAVY = Hex(0x2E4577);
}  // namespace palette

enum State { NORMAL = 0, HOVER = 1, PRESSED = 2, DISABLED = 3 };

// An image of four equal cells side by side, each drawn by `cell` for its state.
void FourStates(Image& img, const std::function<void(Image& cell, State state)>& cell);

// A glossy round button of radius r centred in the cell, with a white pictogram.
void RoundButton(Image& cell, State state, Color base, const std::string& icon, double r, double cx = -1,
                 double cy = -1, double iconScale = 1.0);
// A glossy pill (rounded bar) filling the rectangle, with a pictogram or nothing.
void PillButton(Image& cell, State state, Color base, double x, double y, double w, double h,
                const std::string& icon = "", double iconSize = 0);

// The outline of a panel or tab hanging from `top` (above the image when negative): straight sides
// `inset` in from the left and right edges, rounded lower corners of `radius`, its bottom `bottom`
// above the image's lower edge.
void HangingPath(cairo_t* c, double w, double h, double inset, double bottom, double radius, double top = -30);
// Paints `texture` (an image of the same size) inside the path.
void PaintInside(Image& img, const PathFn& path, const Image& texture);

// Soft dark shadow under a shape.
void DropShadow(Image& img, const PathFn& path, double blur = 6, double dy = 3, double alpha = 0.35);
// A white pictogram with a soft shadow.
void WhiteIcon(Image& img, const std::string& icon, double cx, double cy, double s, double alpha = 1.0);

// The window panel: a warm wooden frame around cream paper, with its shadow, filling the image. The
// windows print their row labels and titles close to the image's edges (38 pixels in from the sides,
// 45 down from the top), so the frame stays slim and the stitched seam hugs the paper's edge.
void WindowPanel(Image& img, double margin = 12, double frame = 10, double radius = 26);
// A wooden board with rounded top corners that runs off the bottom edge of the image (the menu shelf,
// the play panel): wood of `planks` planks from `seed`, lit from the top, with its shadow.
struct WOODEN_BOARD {
  double inset;      // left and right margin
  double top;        // top edge
  double radius;     // top corners
  int planks;
  unsigned seed;
  double shadowBlur;
  double shadowDy;
  double bottomShade;  // darkening towards the bottom edge
};
void WoodenBoard(Image& img, const WOODEN_BOARD& board);
// A small plaque (title board) with a wooden rim filling the rectangle.
void Plaque(Image& img, double x, double y, double w, double h, Color fill, double radius = 18);
// A ribbon banner across the rectangle, its ends folded back.
void Ribbon(Image& img, double x, double y, double w, double h, Color fill);

}  // namespace art
