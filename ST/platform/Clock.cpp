/*
 * Supplies the millisecond counter: an installed function when one is set, otherwise
 * CLOCK_MONOTONIC truncated to 32 bits.
 */
#include "ST/platform/Clock.h"

#include <chrono>
#include <thread>
#include <time.h>

namespace platform {

namespace {
std::function<uint32_t()>& InstalledClock() {
  static std::function<uint32_t()> clock;
  return clock;
}
}  // namespace

uint32_t Ticks() {
  if (const auto& clock = InstalledClock()) return clock();
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Whole milliseconds; the cast below keeps the low 32 bits, so the value wraps to 0 after 2^32
  // ms, about 49.7 days.
  const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

void SetClock(std::function<uint32_t()> clock) { InstalledClock() = std::move(clock); }

void SleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace platform
