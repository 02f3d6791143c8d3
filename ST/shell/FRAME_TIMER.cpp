#include "ST/shell/FRAME_TIMER.h"

#include "ST/platform/Clock.h"

void FRAME_TIMER::Init(float maxStep) {
  m_currentTick = m_previousTick = platform::Ticks();
  m_maxStep = maxStep;
  m_step = 0.0f;
}

void FRAME_TIMER::Reset() {
  m_currentTick = m_previousTick = platform::Ticks();
  m_step = 0.0f;
}

int FRAME_TIMER::Tick() {
  const uint32_t now = platform::Ticks();
  m_currentTick = now;
  // Unsigned difference: a wrap of the 32-bit clock still gives the true small step.
  m_step = static_cast<float>(static_cast<double>(now - m_previousTick) / 1000.0);
  m_previousTick = now;
  if (m_maxStep != 0.0f && m_step > m_maxStep) m_step = m_maxStep;
  if (m_step < 0.0f) m_step = 0.0f;
  return 0;
}
