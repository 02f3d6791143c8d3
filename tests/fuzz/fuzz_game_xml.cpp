// game.xml, the engine's screen settings, through its reader.
#include <cstddef>
#include <cstdint>

#include "ST/shell/ST_GAME.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto stored = VAK::ST_GAME::ReadConfigFile(fuzz::WriteFile("game.xml", data, size));
  if (stored && (stored->resX <= 0 || stored->resY <= 0)) __builtin_trap();
  return 0;
}
