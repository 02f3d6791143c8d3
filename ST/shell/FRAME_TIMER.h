// Measures the step between two updates in seconds from the millisecond clock, clamped to a maximum
// (0 = no bound). The shell owns one with a maximum of 0.18 s; the loading screen owns one without.
#pragma once

#include <cstdint>

class FRAME_TIMER {
 public:
  void Init(float maxStep);
  void Reset();
  int Tick();
  [[nodiscard]] float GetStep() const { return m_step; }
  [[nodiscard]] uint32_t GetTime() const { return m_currentTick; }
  // The shell overrides the step for the hooks of a drawn frame (time since the last drawn frame).
  void SetStep(float step) { m_step = step; }

 private:
  float m_step = 0.0f;
  uint32_t m_currentTick = 0;
  uint32_t m_previousTick = 0;
  float m_maxStep = 0.0f;
};
