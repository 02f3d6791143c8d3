// libFuzzer harness of the saved-puzzle reader: any bytes as a .pzl file must give either no record or
// one the board can play (a data-relative picture path, a Min the cutter accepts, finite positions,
// turns 0..3, a cut size of two positive sides or none), without a crash, a leak or undefined
// behaviour.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "GAME/board/SAVED_PUZZLE.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)fuzz::Folder();
  const auto record = GAME::ParseSavedPuzzle(std::span<const uint8_t>(data, size));
  if (!record) return 0;
  if (!GAME::IsDataRelativePath(record->ImgAdr)) std::abort();
  if (record->Min < GAME::kSavedMinLow || record->Min > GAME::kSavedMinHigh) std::abort();
  const bool noCutSize = record->cutW == 0 && record->cutH == 0;
  if (!noCutSize && (record->cutW < 1 || record->cutH < 1)) std::abort();
  for (const auto& piece : record->pieces) {
    if (!std::isfinite(piece.posx) || !std::isfinite(piece.posy)) std::abort();
    if (piece.trt < 0 || piece.trt > 3 || piece.nstr < 0) std::abort();
  }
  return 0;
}
