// The player's files: set.bin through the record codec (a short or long file is cut or zero-filled
// to the record as the reader does), and LC.pzl through the text reader and the name check.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "GAME/startup/PLAYER_NAME.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/files/SYS_UTILS.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> bytes{};
  std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
  PUZZLE_PLAYER_PROFILE record = PUZZLE_PLAYER_PROFILE::FromBytes(bytes);
  (void)record.ProfileNameText();
  record.Sanitize();
  // What Sanitize promises, and a stable round trip after it.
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

  const std::string path = fuzz::WriteFile("LC.pzl", data, size);
  static SYS_UTILS utils;
  if (const std::optional<std::string> name = utils.ReadTextFile(path)) (void)IsValidPlayerName(*name);
  return 0;
}
