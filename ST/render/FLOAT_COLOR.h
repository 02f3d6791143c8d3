// RGBA colour of four floats, nominally 0..1, for colour arithmetic. Everywhere else colours are
// packed 0xAARRGGBB. Arithmetic never clamps; ToArgb does.
#pragma once

#include <cstdint>

struct FLOAT_COLOR {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  FLOAT_COLOR() = default;
  // Each byte is multiplied by the single-precision constant 1/255 (not divided by 255), so the
  // round trip through ToArgb is exact for every packed value.
  explicit FLOAT_COLOR(uint32_t argb);

  static FLOAT_COLOR FromArgb(uint32_t argb) { return FLOAT_COLOR(argb); }
  [[nodiscard]] uint32_t ToArgb() const;
  void Set(float pr, float pg, float pb, float pa) {
    r = pr;
    g = pg;
    b = pb;
    a = pa;
  }
  void Clear() { r = g = b = a = 0.0f; }
  [[nodiscard]] bool AnyRgb() const { return r > 0.0f || g > 0.0f || b > 0.0f; }

  static FLOAT_COLOR Sub(const FLOAT_COLOR& p, const FLOAT_COLOR& q);
  static FLOAT_COLOR Scale(const FLOAT_COLOR& p, float f);
  static FLOAT_COLOR Add(const FLOAT_COLOR& p, const FLOAT_COLOR& q);

  FLOAT_COLOR operator-(const FLOAT_COLOR& q) const { return Sub(*this, q); }
  FLOAT_COLOR operator+(const FLOAT_COLOR& q) const { return Add(*this, q); }
  FLOAT_COLOR operator*(float f) const { return Scale(*this, f); }
};
