// libFuzzer harness of the finish marker (finish.xml, the end of a picture cut short): any bytes as the
// marker are read, written back and acted on by the next start's recovery in a player folder of their
// own, without a crash, a leak or a file touched outside that folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "GAME/screens/PICTURE_END.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = fuzz::Folder() + "/player/";
  // Each input in an empty folder: damaged markers moved aside would pile up otherwise.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder);
  (void)GAME::FinishMarkerFuzz(data, size);
  (void)fuzz::WriteFile("player/finish.xml", data, size);
  GAME::PICTURE_END end(folder, "Progress.xml");
  (void)end.CountedSaves();
  (void)end.Recover();
  return 0;
}
