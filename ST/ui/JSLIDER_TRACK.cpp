// JSLIDER_TRACK: knob rule, drag and steps shared by the sliders. Depends on INPUT_STATE.
#include "ST/ui/JSLIDER_TRACK.h"

#include <algorithm>
#include <cstdio>

#include "ST/shell/INPUT_STATE.h"

namespace VAK {

// Example: an image 256 x 32 gives length 64 + 100 = 164 and a knob radius of 16.
JSLIDER_TRACK::JSLIDER_TRACK(AXIS axis, float imageWidth, float imageHeight)
    : m_axis(axis),
      m_length(imageWidth / 4.0f + 100.0f),
      m_imageWidth(imageWidth),
      m_imageHeight(imageHeight),
      m_knobRadius(imageHeight / 2.0f) {
  m_value = m_min;
  PlaceKnob();
}

float JSLIDER_TRACK::GetKnobLow() const { return GetStart() + m_imageWidth / 8.0f; }

// The max() keeps high >= low, which the std::clamp in Drag needs.
float JSLIDER_TRACK::GetKnobHigh() const {
  return std::max(GetKnobLow(), GetStart() + m_length - m_imageWidth / 8.0f);
}

// Example: start 100, W 256, length 164, percent 50 give span 100 and a knob at 100 + 32 + 50 =
// 182; across the axis the knob takes the track's coordinate.
void JSLIDER_TRACK::PlaceKnob() {
  const float span = std::max(0.0f, m_length - m_imageWidth / 4.0f);
  KnobAlong() = GetStart() + m_imageWidth / 8.0f + m_percent * span / 100.0f;
  if (m_axis == AXIS::HORIZONTAL) {
    m_knobY = m_y;
  } else {
    m_knobX = m_x;
  }
}

// The inverse of PlaceKnob; a track no longer than its caps gives 0.
void JSLIDER_TRACK::PercentFromKnob() {
  const float span = m_length - m_imageWidth / 4.0f;
  if (span <= 0.0f) {
    m_percent = 0.0f;
    return;
  }
  const float knob = m_axis == AXIS::HORIZONTAL ? m_knobX : m_knobY;
  m_percent = (knob - GetStart() - m_imageWidth / 8.0f) / (span / 100.0f);
}

// Values are not rounded: range 0 to 7 at 50 percent gives 3.5.
void JSLIDER_TRACK::ValueFromPercent() { m_value = (m_max - m_min) / 100.0f * m_percent + m_min; }

void JSLIDER_TRACK::PercentFromValue() {
  if (m_max == m_min) {
    m_percent = 0.0f;
    return;
  }
  m_percent = 100.0f / (m_max - m_min) * (m_value - m_min);
}

// A drag starts only on the press frame (counter 1) inside the knob circle, and goes on while the
// counter is non-zero.
int JSLIDER_TRACK::Drag(const INPUT_STATE& input) {
  const int left = input.GetLeftButton();
  if (left == 1 && input.MouseInCircle(m_knobX, m_knobY, m_knobRadius)) m_dragging = true;
  // The update of the release frame (counter -1) still drags.
  if (!m_dragging || left == 0) {
    m_dragging = false;
    return -1;
  }
  const float before = m_percent;
  const float mouse = float(m_axis == AXIS::HORIZONTAL ? input.GetMouseX() : input.GetMouseY());
  // A mouse beyond either end pins the knob there.
  KnobAlong() = std::clamp(mouse, GetKnobLow(), GetKnobHigh());
  PercentFromKnob();
  ValueFromPercent();
  if (m_value > m_max) m_value = m_max;
  return m_percent == before ? 0 : 1;
}

// The drag comes first; a press on a circle steps only when no drag goes on.
int JSLIDER_TRACK::Update(const INPUT_STATE& input) {
  const int dragged = Drag(input);
  if (dragged >= 0) return dragged;
  if (PressedOnStart(input)) return StepDown(true);
  if (PressedOnEnd(input)) return StepUp(true);
  return 0;
}

// Example: range 0 to 100 with value 0.4 steps to 0 and returns 1; at 0 it returns 0.
int JSLIDER_TRACK::StepDown(bool log) {
  if (log) std::printf("--b v=%g rv=%g\n", double(m_percent), double(m_value));
  if (!(m_value > m_min)) return 0;
  m_value = std::max(m_value - 1.0f, m_min);
  if (log) std::printf("--a v=%g rv=%g\n", double(m_percent), double(m_value));
  PercentFromValue();
  PlaceKnob();
  // Keeps the knob from standing below the track's low end.
  KnobAlong() = std::max(KnobAlong(), GetKnobLow());
  return 1;
}

int JSLIDER_TRACK::StepUp(bool log) {
  if (log) std::printf("++b v=%g rv=%g\n", double(m_percent), double(m_value));
  if (!(m_value < m_max)) return 0;
  m_value = std::min(m_value + 1.0f, m_max);
  if (log) std::printf("++a v=%g rv=%g\n", double(m_percent), double(m_value));
  PercentFromValue();
  PlaceKnob();
  KnobAlong() = std::min(KnobAlong(), GetKnobHigh());
  return 1;
}

bool JSLIDER_TRACK::PressedOnStart(const INPUT_STATE& input) const {
  return input.GetLeftButton() == 1 && input.MouseInCircle(m_x, m_y, m_imageHeight / 2.0f);
}

bool JSLIDER_TRACK::PressedOnEnd(const INPUT_STATE& input) const {
  const float ex = m_axis == AXIS::HORIZONTAL ? m_x + m_length : m_x;
  const float ey = m_axis == AXIS::HORIZONTAL ? m_y : m_y + m_length;
  return input.GetLeftButton() == 1 && input.MouseInCircle(ex, ey, m_imageHeight / 2.0f);
}

void JSLIDER_TRACK::SetStart(float x, float y) {
  m_x = x;
  m_y = y;
  PlaceKnob();
}

// With an inverted range (max below min), the value is left as it is.
void JSLIDER_TRACK::SetMax(float max) {
  m_max = max;
  if (m_max >= m_min && m_value > m_max) {
    m_value = m_max;
    PercentFromValue();
    PlaceKnob();
  }
}

// The percent and the knob keep their old place, so they match the new value only after a later
// step, drag or setter.
void JSLIDER_TRACK::SetMin(float min) {
  m_min = min;
  m_value = min;
}

// Neither the percent nor the knob is recomputed.
void JSLIDER_TRACK::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  m_value = min;
}

void JSLIDER_TRACK::SetPercent(float percent) {
  m_percent = std::clamp(percent, 0.0f, 100.0f);
  ValueFromPercent();
  PlaceKnob();
}

// An inverted range stores the value unclamped.
void JSLIDER_TRACK::SetValue(float value) {
  m_value = m_max >= m_min ? std::clamp(value, m_min, m_max) : value;
  PercentFromValue();
  PlaceKnob();
}

// Example with W 256: W/2 - W/8 = 96, so part 0 is at start + 96, part 1 at start + 160, part 2 at
// start + length + 96 and the knob at knob + 96.
VECTOR2F JSLIDER_TRACK::GetPartPosition(int part) const {
  const float w = m_imageWidth;
  // With the pivot at the image centre, an offset of W/2 - W/8 puts a column's centre on its point.
  float along = 0.0f;
  switch (part) {
    case 0: along = GetStart() + w / 2 - w / 8; break;
    case 1: along = GetStart() + w / 2 - w / 8 + w / 4; break;
    case 2: along = GetStart() + m_length - w / 8 + w / 2; break;
    default: along = (m_axis == AXIS::HORIZONTAL ? m_knobX : m_knobY) + w / 2 - w / 8; break;
  }
  if (m_axis == AXIS::HORIZONTAL) return {along, part == 3 ? m_knobY : m_y};
  return {part == 3 ? m_knobX : m_x, along};
}

float JSLIDER_TRACK::GetPartLength(int part) const {
  if (part == 1) return std::max(0.0f, m_length - m_imageWidth / 4);
  return m_imageWidth / 4;
}

// u0 = part / 4 picks the part's column; the top-left corner is kept and the other three corners
// are rebuilt from it, H tall.
void JSLIDER_TRACK::ShapePart(SPRITE_QUAD& quad, int part) const {
  const float u0 = 0.25f * float(part);
  const float u1 = u0 + 0.25f;
  const float length = GetPartLength(part);
  const float x0 = quad.v[SPRITE_QUAD::TOP_LEFT].x;
  const float y0 = quad.v[SPRITE_QUAD::TOP_LEFT].y;
  quad.v[SPRITE_QUAD::TOP_LEFT] = {x0, y0, u0, 0.0f};
  quad.v[SPRITE_QUAD::BOTTOM_LEFT] = {x0, y0 + m_imageHeight, u0, 1.0f};
  quad.v[SPRITE_QUAD::BOTTOM_RIGHT] = {x0 + length, y0 + m_imageHeight, u1, 1.0f};
  quad.v[SPRITE_QUAD::TOP_RIGHT] = {x0 + length, y0, u1, 0.0f};
}

}  // namespace VAK
