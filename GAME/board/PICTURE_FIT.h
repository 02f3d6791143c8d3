// The size a picture is cut at, and the down-scaling that brings a picture to it.
//
// A solved picture lies centred on the screen. The smallest screen mode (1024 x 768) leaves the least
// room: its play rectangle (50, 50)-(974, 718) less the score plate at the top (78 high) and the play
// panel at the bottom (its visible top near 666). Every larger mode only adds room around the centre.
// So every picture is cut at a size that fits that room, whatever the mode it is played in: the size
// depends on the picture and the piece count alone, and a save made in one mode cuts to the same
// pieces in every other.
//
// The pieces of a solved picture take whole cells from the picture's top-left corner on, and the
// cells are the picture's size over the grid rounded to whole pixels: columns times cell width can
// pass the picture's width by up to half a pixel per column (and rows the height likewise). Pieces
// resting there must still lie where the player reaches them, or the board pushes them off their
// places. Where the grid of a count passes that room, the picture is cut a few pixels smaller.
//
// Pure code over plain pixels; no renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ST/render/PIXEL_OPS.h"
#include "ST/shell/VECTOR2.h"

namespace GAME {

// The room a picture is cut to fit.
inline constexpr int kPictureFitWidth = 920;
inline constexpr int kPictureFitHeight = 552;

// The room the grid of a solved picture may take, centred on the picture's centre: the smallest mode's
// play rectangle is 924 wide, and its play panel starts 280 below the screen's centre.
inline constexpr int kGridFitWidth = 924;
inline constexpr int kGridFitHeight = 560;

// The picture's own size when it fits the room, else the largest size of its aspect that does (each
// side rounded to the nearest pixel, at least 1). Sizes of 0 or less stay as they are.
[[nodiscard]] VECTOR2I FittedPictureSize(int width, int height);

// The size a fitted picture is cut at with that piece count: its own size when the grid, laid from
// its top-left corner, stays within the grid's room; else the largest smaller size of its aspect
// (the short side rounded) where the grid does with the same columns, rows and count, or, where the
// cells are at their smallest already, with the count the cutter takes at that size.
[[nodiscard]] VECTOR2I CutPictureSize(int width, int height, int Min);

// The size a saved game's picture, fitted, is cut at again with the save's count: the size the save
// records when it is the size the picture is cut at now (CutPictureSize) or the fitted size itself,
// where every picture was cut before some were cut smaller; the fitted size for a save that records
// none (0 x 0), which comes from those times. None for any other size: the pieces it was saved with
// cannot be cut again.
[[nodiscard]] std::optional<VECTOR2I> SavedCutSize(VECTOR2I fitted, int Min, VECTOR2I recorded);

// The picture scaled down to width x height (neither larger than the source) by averaging the source
// area under each new pixel, colours weighted by their alpha so that transparent pixels lend no colour.
// Exact integer arithmetic: the same picture always gives the same pixels. ARGB 0xAARRGGBB, row-major.
[[nodiscard]] std::vector<uint32_t> ScalePixelsDown(const PIXEL_GRID& source, int width, int height);

}  // namespace GAME
