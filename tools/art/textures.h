// Procedural surfaces of the art generator: each fills an area with a texture built from periodic
// noise, so that an image filled edge to edge tiles without a seam. Depends on canvas.h.
#pragma once

#include "canvas.h"

namespace art {

// Warm wooden planks running across, `planks` per tile height.
void FillWood(Image& img, int planks, unsigned seed);
// Cream paper with a faint fibre, the page and window colour.
void FillPaper(Image& img, Color base, double grain, unsigned seed);
// A light, neutral linen weave (the board background, tinted by the player's colour).
void FillLinen(Image& img, unsigned seed);
// Soft denim for the pocket.
void FillDenim(Image& img, unsigned seed);
// Leather for the book's cover, `tone` its colour.
void FillLeather(Image& img, Color tone, unsigned seed);

}  // namespace art
