// The draw record of a sprite (held by JSPRITE and the widgets built on it) and the particle draw
// record (filled by the particle emitters). Plain data; Grafix draws them.
#pragma once

#include <cstdint>

#include "ST/render/VAKTEX.h"

// One corner of a sprite quad: position in sprite pixels relative to the sprite's top-left corner,
// and texture coordinates ((0, 0) is the top-left texel of the image).
struct QUAD_CORNER {
  float x = 0.0f;
  float y = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
};

struct SPRITE_QUAD {
  // Corner order of every quad in the engine.
  static constexpr int TOP_LEFT = 0;
  static constexpr int BOTTOM_LEFT = 1;
  static constexpr int BOTTOM_RIGHT = 2;
  static constexpr int TOP_RIGHT = 3;

  // Only the width (top-right x - top-left x) and height (bottom-left y - top-left y) of the positions
  // matter to drawing.
  QUAD_CORNER v[4];
  VAKTEX tex = nullptr;
  int blend = 1;                   // 0 to 5, see Grafix::SetBlend
  int depth = 0;                   // percent, clamped to 0..100 when drawn
  uint32_t color = 0xFFFFFFFF;     // ARGB, multiplied with the texture
};

// What Grafix::DrawParticles needs of an emitter besides its particles.
struct PARTICLE_DRAW {
  float sizeFactor = 1.0f;  // point size = size factor x texture height
  int textureHeight = 0;
  VAKTEX texture = nullptr;
  int blend = 5;
};

// One particle as the renderer sees it; an emitter with a list of its own uses the list overload of
// Grafix::DrawParticles instead.
struct PARTICLE_POINT {
  bool alive = true;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  uint32_t color = 0xFFFFFFFF;
};
