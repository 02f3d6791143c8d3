// The verbosity switch for diagnostic lines written on every pass (per-frame renderer lines, the game's
// "update"): off by default so that standard output is not flooded at 90 lines a second. Set the
// environment variable ST_VERBOSE to anything but "" or "0" to switch it on. Any thread may ask.
#pragma once

namespace platform {

// True when per-frame diagnostic lines are wanted.
[[nodiscard]] bool Verbose();

// Overrides the environment (tests, tools).
void SetVerbose(bool on);

}  // namespace platform
