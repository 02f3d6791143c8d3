// The three tables as the game loads them. The first byte picks the table that the rest replaces;
// the other two stay as their defaults were written on the first run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "GAME/startup/LOAD_RESOURCES.h"
#include "GAME/startup/TABLE_FILES.h"
#include "fuzz_util.h"

namespace {

constexpr std::array<const char*, 3> kTables = {TABLE_FILES::kResourceFile, TABLE_FILES::kConfigFile,
                                                TABLE_FILES::kStringsFile};

std::string Read(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)fuzz::Folder();
  // The default tables, as the first run writes them.
  static const std::array<std::string, 3> defaults = [] {
    LoadResources(nullptr);
    return std::array<std::string, 3>{Read(kTables[0]), Read(kTables[1]), Read(kTables[2])};
  }();
  if (size == 0) return 0;
  const size_t picked = data[0] % 3;
  for (size_t i = 0; i < kTables.size(); ++i) {
    if (i == picked) {
      (void)fuzz::WriteFile(kTables[i], data + 1, size - 1);
    } else {
      (void)fuzz::WriteFile(kTables[i], reinterpret_cast<const uint8_t*>(defaults[i].data()), defaults[i].size());
    }
  }
  LoadResources(nullptr);
  return 0;
}
