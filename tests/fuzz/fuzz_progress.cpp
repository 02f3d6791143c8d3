// libFuzzer harness of the progress history reader: any bytes as Progress.xml are read into score-board
// rows without a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>

#include "GAME/screens/PROGRESS_HISTORY.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)fuzz::Folder();
  return GAME::ProgressReaderFuzz(data, size);
}
