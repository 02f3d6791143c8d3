// JSLIDER_TRACK: the state and arithmetic that the horizontal slider (VAK::JSLIDER) and the vertical
// scroll bar (VAK::JVSLIDER) share: where the track lies, the knob on it, the percent (the knob's place,
// 0 to 100) and the value (min to max, what owners read), the knob drag and the one-unit steps.
//
// The knob rule, along the slider's axis with start the track's start and W the slider image's full
// width (four columns: start cap, track, end cap, knob):
//   knob    = start + W/8 + percent x (length - W/4) / 100
//   percent = (knob - start - W/8) / ((length - W/4) / 100)
//   value   = (max - min) / 100 x percent + min
//   percent = 100 / (max - min) x (value - min)
// A track no longer than its caps (length <= W/4) or an empty range (max == min) has nowhere to put
// the knob: the percent is then 0 instead of a division by zero.
//
// Depends on INPUT_STATE (read, never written). Main thread only.
#pragma once

#include "ST/render/SPRITE_QUAD.h"
#include "ST/shell/VECTOR2.h"

class INPUT_STATE;

namespace VAK {

class JSLIDER_TRACK {
 public:
  enum class AXIS { HORIZONTAL, VERTICAL };

  // Track start (100, 100), length W/4 + 100, range 0 to 100, percent 0, value min, knob at the
  // track's low end, knob radius H/2.
  JSLIDER_TRACK(AXIS axis, float imageWidth, float imageHeight);

  // A drag, when one goes on or a press on the knob starts one: 1 when it moved the percent, else 0.
  // -1 when no drag goes on (the caller goes on with its steps); the drag has then ended.
  [[nodiscard]] int Drag(const INPUT_STATE& input);
  // One unit towards min (max), stopping at the bound: 0 when the value was at the bound already
  // (nothing changes), else 1. With log set, the value before and after are written.
  int StepDown(bool log);
  int StepUp(bool log);
  // The slider's own update: a drag, else a press on the start (end) circle steps down (up) with log.
  // 1 when the knob or the value moved, else 0.
  [[nodiscard]] int Update(const INPUT_STATE& input);
  // The left button went down in this frame strictly inside the circle of radius H/2 around the
  // track's start (end).
  [[nodiscard]] bool PressedOnStart(const INPUT_STATE& input) const;
  [[nodiscard]] bool PressedOnEnd(const INPUT_STATE& input) const;

  // Track start; the knob follows the percent.
  void SetStart(float x, float y);
  // The knob is not moved.
  void SetLength(float length) { m_length = length; }
  // A value beyond the new maximum is brought back to it (and the knob with it), so that owners never
  // read a value outside the range.
  void SetMax(float max);
  // min := it and value := it; the percent and the knob stay.
  void SetMin(float min);
  void SetRange(float min, float max);
  // Clamped to 0..100; value and knob follow.
  void SetPercent(float percent);
  // Clamped to the range; percent and knob follow.
  void SetValue(float value);

  [[nodiscard]] AXIS GetAxis() const { return m_axis; }
  [[nodiscard]] float GetX() const { return m_x; }
  [[nodiscard]] float GetY() const { return m_y; }
  [[nodiscard]] float GetLength() const { return m_length; }
  [[nodiscard]] float GetMin() const { return m_min; }
  [[nodiscard]] float GetMax() const { return m_max; }
  [[nodiscard]] float GetPercent() const { return m_percent; }
  [[nodiscard]] float GetValue() const { return m_value; }
  [[nodiscard]] bool IsDragging() const { return m_dragging; }
  [[nodiscard]] float GetImageWidth() const { return m_imageWidth; }
  [[nodiscard]] float GetImageHeight() const { return m_imageHeight; }
  [[nodiscard]] float GetKnobX() const { return m_knobX; }
  [[nodiscard]] float GetKnobY() const { return m_knobY; }
  [[nodiscard]] float GetKnobRadius() const { return m_knobRadius; }
  // Drawing: part 0 start cap, 1 track, 2 end cap, 3 knob, each one column of the image. The point the
  // sprite is drawn at (its pivot, the image centre, lands there; the vertical slider turns each part
  // by a quarter turn about it) and the part's size along the axis (W/4, the track's W/4 shorter than
  // the length).
  [[nodiscard]] VECTOR2F GetPartPosition(int part) const;
  [[nodiscard]] float GetPartLength(int part) const;
  // Shows one column of the image in the quad, sized (length, H) before any turn.
  void ShapePart(SPRITE_QUAD& quad, int part) const;

  // The track's start coordinate along the axis.
  [[nodiscard]] float GetStart() const { return m_axis == AXIS::HORIZONTAL ? m_x : m_y; }
  // Where the knob may stand along the axis: start + W/8 to start + length - W/8 (never below the low
  // end, however short the track).
  [[nodiscard]] float GetKnobLow() const;
  [[nodiscard]] float GetKnobHigh() const;

 private:
  float& KnobAlong() { return m_axis == AXIS::HORIZONTAL ? m_knobX : m_knobY; }
  void PlaceKnob();
  void PercentFromKnob();
  void ValueFromPercent();
  void PercentFromValue();

  AXIS m_axis;
  float m_x = 100.0f;
  float m_y = 100.0f;
  float m_length = 0.0f;
  float m_min = 0.0f;
  float m_max = 100.0f;
  float m_percent = 0.0f;
  float m_value = 0.0f;
  bool m_dragging = false;
  float m_imageWidth = 0.0f;
  float m_imageHeight = 0.0f;
  float m_knobX = 0.0f;
  float m_knobY = 0.0f;
  float m_knobRadius = 0.0f;
};

}  // namespace VAK
