// The player's files: set.bin through the record codec and through the game's reader of the stored
// file (a short file ends in a new player's values, one with bytes left over once the record is
// filled is refused untouched), and LC.pzl through the game's reading of the last player's name.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "GAME/startup/PLAYER_NAME.h"
#include "GAME/startup/PROFILE.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/files/SYS_UTILS.h"
#include "fuzz_util.h"

namespace {

// What Sanitize promises, and a stable round trip after it.
void CheckSanitized(const PUZZLE_PLAYER_PROFILE& record) {
  if (!(record.musicVolume >= 0.0f && record.musicVolume <= 1.0f && record.soundVolume >= 0.0f &&
        record.soundVolume <= 1.0f)) {
    __builtin_trap();
  }
  for (int i = 0; i < PUZZLE_PLAYER_PROFILE::kTrophyCount; ++i) {
    if (record.trophies[size_t(i)] > PUZZLE_PLAYER_PROFILE::kTrophyMax[size_t(i)]) __builtin_trap();
  }
  if (record.secondsPlayed < 0 || record.picturesFinished < 0 || record.totalScore < 0 || record.collectorCounter < 0) {
    __builtin_trap();
  }
  if (PUZZLE_PLAYER_PROFILE::FromBytes(record.ToBytes()).ToBytes() != record.ToBytes()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> bytes{};
  std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
  PUZZLE_PLAYER_PROFILE record = PUZZLE_PLAYER_PROFILE::FromBytes(bytes);
  (void)record.ProfileNameText();
  record.Sanitize();
  CheckSanitized(record);

  // The same bytes as a stored set.bin: read as a record only when it can be one.
  const std::string setBin = fuzz::WriteFile(PROFILE::kSettingsFile, data, size);
  PUZZLE_PLAYER_PROFILE stored;
  stored.totalScore = 12345;  // the mark of an untouched record
  const int read = PROFILE::ReadRecordFile(setBin, stored);
  // More than the record's stored form: bytes left over once the record is filled.
  size_t used = 0;
  std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> decoded{};
  const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, 2 * decoded.size()));
  (void)SYS_UTILS::DecodeStoredBlock(text, decoded.data(), decoded.size(), &used);
  const bool tooLong = used < size;
  if ((read == SYS_UTILS::kBlockTooLong) != tooLong) __builtin_trap();
  if (read == SYS_UTILS::kBlockTooLong && stored.totalScore != 12345) __builtin_trap();
  if (read == SYS_UTILS::kBlockRead || read == SYS_UTILS::kBlockShort) CheckSanitized(stored);

  const std::string path = fuzz::WriteFile("LC.pzl", data, size);
  static SYS_UTILS utils;
  if (const std::optional<std::string> text = utils.ReadTextFile(path, kMaxLastPlayerFileBytes)) {
    if (const std::optional<std::string> name = LastPlayerName(*text); name && !IsValidPlayerName(*name)) {
      __builtin_trap();
    }
  }
  return 0;
}
