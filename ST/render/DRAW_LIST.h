// What a frame drew, as the renderer recorded it: every quad, triangle, line and particle with its
// texture, blend mode and vertices in logical coordinates, plus the world transforms in force.
// Grafix appends to it; the GL back end batches and executes it; tests read it (headless too).
#pragma once

#include <cstdint>
#include <vector>

#include "ST/render/VAKTEX.h"
#include "ST/shell/VECTOR2.h"

// One vertex as drawn: logical position, depth 0..1, ARGB colour, texture coordinates.
struct DRAW_VERTEX {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  uint32_t color = 0;
  float u = 0.0f;
  float v = 0.0f;
};

// The world transform: logical (x, y) lands on back-buffer pixel (a x + c y + tx, b x + d y + ty).
struct WORLD_TRANSFORM {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  [[nodiscard]] VECTOR2F Apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  // Back-buffer point to logical; the identity when the transform cannot be inverted.
  [[nodiscard]] VECTOR2F Invert(float x, float y) const;
  bool operator==(const WORLD_TRANSFORM&) const = default;
};

enum class DRAW_KIND : uint8_t {
  QUAD,      // v[0..3]: top-left, bottom-left, bottom-right, top-right
  TRIANGLE,  // v[0..2]
  LINE,      // v[0..1], one back-buffer pixel wide
  POINT,     // a particle, already built as a quad in v[0..3] (centred, sized as a point sprite)
};

// Which target an item was drawn into.
enum class DRAW_PASS : uint8_t {
  NONE,     // drawn while no pass was open: recorded (headless), never executed
  SCENE,    // pass 1, the render target
  OVERLAY,  // pass 2 and the overlay, the back buffer
};

struct DRAW_ITEM {
  DRAW_KIND kind = DRAW_KIND::QUAD;
  DRAW_PASS pass = DRAW_PASS::NONE;
  VAKTEX texture = nullptr;  // null: untextured (samples as opaque white)
  int blend = 8;             // the current blend mode; 8 = none set yet (the device default: opaque)
  bool colorAdd = false;     // vertex colour added to the texture colour instead of multiplied
  bool smooth = false;       // linear filtering instead of point sampling
  uint32_t transform = 0;    // index into DRAW_LIST::transforms
  uint32_t call = 0;         // which immediate draw call made it (a particle call makes up to 500 items)
  DRAW_VERTEX v[4];

  [[nodiscard]] uint32_t Color() const { return v[0].color; }
  [[nodiscard]] float Depth() const { return v[0].z; }
};

struct DRAW_LIST {
  std::vector<DRAW_ITEM> items;
  std::vector<WORLD_TRANSFORM> transforms;

  void Clear() {
    items.clear();
    transforms.clear();
  }
  [[nodiscard]] const WORLD_TRANSFORM& TransformOf(const DRAW_ITEM& item) const { return transforms[item.transform]; }
};
