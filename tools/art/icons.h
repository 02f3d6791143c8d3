// The pictograms of the game's buttons and badges, drawn in the current cairo source colour into a
// square of side `s` centred on (cx, cy). Depends on canvas.h.
#pragma once

#include "canvas.h"

#include <string>

namespace art {

// Known names: play, scissors, cup, podium, scroll, door, gear, left, right, trash, check, cross,
// plus, minus, ghost, bulb, picture, sort, magnifier, frame, pouch, person, note, speaker, monitor,
// star, heart, crown, hourglass, mountain, pictures, bolt, piece, rotate, norotate, replay, people,
// save.
void DrawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double s);

}  // namespace art
