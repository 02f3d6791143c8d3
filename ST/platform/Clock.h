// The millisecond clock that the frame timers read: a free-running unsigned 32-bit counter, like the
// system timer the game was designed for. Tests replace it to drive frames deterministically.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds from a monotonic clock (or from the clock installed by SetClock).
uint32_t Ticks();

// Installs a replacement clock; an empty function restores the real one. Not thread-safe: install it
// before the threads that read the clock start.
void SetClock(std::function<uint32_t()> clock);

// Sleeps the calling thread.
void SleepMs(uint32_t ms);

}  // namespace platform
