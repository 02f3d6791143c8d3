/*
 * Drives the frame timer from a fake clock whose reading each test sets by hand, then checks the
 * step in seconds after one Tick, with and without a maximum.
 */
#include "ST/shell/FRAME_TIMER.h"

#include <gtest/gtest.h>

#include "ST/platform/Clock.h"

namespace {

struct FakeClock {
  uint32_t now = 0;
  FakeClock() {
    platform::SetClock([this] { return now; });
  }
  ~FakeClock() { platform::SetClock({}); }
};

}  // namespace

TEST(FrameTimer, StepIsClampedOnlyWithAMaximum) {
  FakeClock clock;
  clock.now = 1000;
  FRAME_TIMER clamped;
  FRAME_TIMER unbounded;
  clamped.Init(0.18f);
  unbounded.Init(0.0f);
  clock.now += 250;
  clamped.Tick();
  unbounded.Tick();
  EXPECT_FLOAT_EQ(clamped.GetStep(), 0.18f);
  EXPECT_FLOAT_EQ(unbounded.GetStep(), 0.25f);
  EXPECT_EQ(clamped.GetTime(), 1250u);
}

TEST(FrameTimer, ClockWrapGivesTheTrueStep) {
  FakeClock clock;
  // This is 16 ms before the 32-bit counter wraps, so the tick at 0x10 comes 16 + 16 = 32 ms
  // later.
  clock.now = 0xFFFFFFF0u;
  FRAME_TIMER timer;
  timer.Init(0.0f);
  clock.now = 0x10u;  // 32 ms later, across the wrap
  timer.Tick();
  EXPECT_FLOAT_EQ(timer.GetStep(), 0.032f);
}
