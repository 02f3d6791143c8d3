// The pack reader on any file: the ZIP directory, the entry headers, decryption with both passwords,
// inflating and the CRC check, through the whole-entry reader and the step-by-step one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ST/files/SYS_UTILS.h"
#include "ST/files/ZIP_CRYPTO.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string pack = fuzz::WriteFile("pack", data, size);
  // The entry names of the seed packs.
  for (const char* name : {"editions.xml", "a.txt", "piece.png"}) {
    for (const char* password : {SYS_UTILS::kPackPassword, SYS_UTILS::kMusicPackPassword}) {
      std::vector<uint8_t> out;
      (void)SYS_UTILS::ReadFromPack(pack.c_str(), name, password, out);
    }
  }
  static SYS_UTILS utils;
  if (utils.OpenPack(pack.c_str()) == 1) {
    if (utils.FindInPack("editions.xml") == 1 && utils.ReadPackEntry(SYS_UTILS::kPackPassword) == 1) {
      utils.FreePackBuffer();
    }
    utils.ClosePack();
  }
  // The cipher alone on the bytes, header check included.
  if (size >= ZIP_CRYPTO::kHeaderSize) {
    std::vector<uint8_t> copy(data, data + size);
    ZIP_CRYPTO cipher(SYS_UTILS::kPackPassword);
    (void)cipher.DecryptHeader(copy.data(), copy.back());
    cipher.Decrypt(copy.data() + ZIP_CRYPTO::kHeaderSize, copy.size() - ZIP_CRYPTO::kHeaderSize);
  }
  return 0;
}
