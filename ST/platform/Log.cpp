/*
 * Holds one atomic verbosity flag, read from the environment on the first Verbose or SetVerbose
 * call.
 */
#include "ST/platform/Log.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool FromEnvironment() {
  const char* value = std::getenv("ST_VERBOSE");
  return value && *value && std::strcmp(value, "0") != 0;
}

std::atomic<bool>& Flag() {
  // The function-local static makes this first-use initialisation thread-safe.
  static std::atomic<bool> flag{FromEnvironment()};
  return flag;
}

}  // namespace

bool Verbose() { return Flag().load(std::memory_order_relaxed); }

void SetVerbose(bool on) { Flag().store(on, std::memory_order_relaxed); }

}  // namespace platform
