/*
 * Converts between packed 0xAARRGGBB colours and four floats, and adds, subtracts and scales
 * componentwise without clamping. Only packing clamps: each channel goes to 0..255, rounded to
 * nearest.
 */
#include "ST/render/FLOAT_COLOR.h"

namespace {

constexpr float kByteToUnit = 1.0f / 255.0f;

uint32_t PackComponent(float c) {
  if (c >= 1.0f) return 255;
  // A NaN fails every comparison; it packs to 0 rather than to whatever the cast would make of it.
  if (!(c > 0.0f)) return 0;
  // Adding 0.5 before truncation rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  return static_cast<uint32_t>(c * 255.0f + 0.5f);
}

}  // namespace

// Alpha sits in the top byte, then red, green and blue, each scaled to 0..1.
FLOAT_COLOR::FLOAT_COLOR(uint32_t v)
    : r(static_cast<float>((v >> 16) & 0xFF) * kByteToUnit),
      g(static_cast<float>((v >> 8) & 0xFF) * kByteToUnit),
      b(static_cast<float>(v & 0xFF) * kByteToUnit),
      a(static_cast<float>((v >> 24) & 0xFF) * kByteToUnit) {}

uint32_t FLOAT_COLOR::ToArgb() const {
  return (PackComponent(a) << 24) | (PackComponent(r) << 16) | (PackComponent(g) << 8) | PackComponent(b);
}

FLOAT_COLOR FLOAT_COLOR::Sub(const FLOAT_COLOR& p, const FLOAT_COLOR& q) {
  FLOAT_COLOR c;
  c.Set(p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a);
  return c;
}

FLOAT_COLOR FLOAT_COLOR::Scale(const FLOAT_COLOR& p, float f) {
  FLOAT_COLOR c;
  c.Set(p.r * f, p.g * f, p.b * f, p.a * f);
  return c;
}

FLOAT_COLOR FLOAT_COLOR::Add(const FLOAT_COLOR& p, const FLOAT_COLOR& q) {
  FLOAT_COLOR c;
  c.Set(p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a);
  return c;
}
