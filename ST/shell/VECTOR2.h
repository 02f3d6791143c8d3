// Plain 2D vectors of floats and ints, copied freely.
#pragma once

// Comparison is the defaulted exact memberwise equality of floats, so a sum such as (0.1f + 0.2f,
// 0) need not equal (0.3f, 0), and a NaN component makes a vector unequal to itself.
struct VECTOR2F {
  float x = 0.0f;
  float y = 0.0f;

  constexpr VECTOR2F() = default;
  constexpr VECTOR2F(float px, float py) : x(px), y(py) {}

  // Assigning one number sets both components.
  constexpr VECTOR2F& operator=(float v) {
    // The chain assigns v to y first, then that y to x, so both always end up equal.
    x = y = v;
    return *this;
  }
  constexpr VECTOR2F& operator/=(float d) {
    x /= d;
    y /= d;
    return *this;
  }
  constexpr VECTOR2F operator/(float d) const { return {x / d, y / d}; }
  constexpr VECTOR2F& operator-=(const VECTOR2F& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr VECTOR2F operator-(const VECTOR2F& o) const { return {x - o.x, y - o.y}; }
  constexpr bool operator==(const VECTOR2F&) const = default;
};

// Only construction and exact equality; there is no arithmetic on the int form.
struct VECTOR2I {
  int x = 0;
  int y = 0;

  constexpr VECTOR2I() = default;
  constexpr VECTOR2I(int px, int py) : x(px), y(py) {}
  constexpr bool operator==(const VECTOR2I&) const = default;
};
