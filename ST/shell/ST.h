// Roots of everything that is updated and drawn once per frame. Owners poll their children: first the
// update (whose integer result the owner acts on), then the draw. Update is called with (0, 0.0) and
// Draw with 0; the arguments carry nothing, an object that needs the frame step asks the engine shell.
#pragma once

#include <cstdint>

#include "ST/shell/VECTOR2.h"

namespace JST {

class ST {
 public:
  ST() = default;
  // Virtual so that owners may delete children through this root.
  virtual ~ST() = default;
  virtual int Update(int, float) = 0;
  virtual int Draw(int) = 0;
};

// A placed frame object: position in logical pixels, angle in radians (clockwise), drawing scale.
class STO : public ST {
 public:
  STO() = default;
  int Update(int, float) override { return 0; }
  int Draw(int) override { return 0; }
  virtual int GetKind(int) { return 0; }
  virtual void SetScale(float x, float y) {
    scale.x = x;
    scale.y = y;
  }

  VECTOR2F position{0.0f, 0.0f};
  float angle = 0.0f;
  VECTOR2F scale{1.0f, 1.0f};
};

// Short-lived effect. Update returns 0 while alive and -1 when finished; the owner then deletes it.
class STE {
 public:
  STE() = default;
  virtual ~STE() = default;
  virtual int64_t Update() { return 0; }
  virtual void Draw() {}

  VECTOR2F position{0.0f, 0.0f};
};

}  // namespace JST
