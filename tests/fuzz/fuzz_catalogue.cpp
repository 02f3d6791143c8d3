// libFuzzer harness of the picture catalogue reader: any bytes as pzls.xml must give at most nine
// packs of plain records, without a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "GAME/screens/PUZZLE_PACK.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)fuzz::Folder();
  const auto packs = GAME::ReadCatalogue({reinterpret_cast<const char*>(data), size});
  if (packs.size() > size_t(GAME::kMaxPicturePacks)) std::abort();
  return 0;
}
