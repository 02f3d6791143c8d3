/*
 * Converts a player's settings record to and from its fixed 76-byte little-endian layout, fills a
 * new player's defaults, maps fixed screen codes to sizes and repairs values the game cannot use.
 * Small helpers write and read 32-bit integers one byte at a time, low byte first, and floats
 * through their bit pattern, so the file does not depend on the machine's byte order or struct
 * padding. ToBytes and FromBytes mirror each other offset by offset; the unused bytes 6-7, 19,
 * 50-51 and 73-75 are written as zero and ignored on read.
 */
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Low byte first: 0x01020304 is stored as 04 03 02 01 and -1 as FF FF FF FF; going through
// uint32_t keeps the shifts defined for negative values.
void PutI32(std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize>& b, size_t at, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

// Rebuilds the value from four bytes, low byte first, so FF FF FF FF read back gives -1 again.
int32_t GetI32(const std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize>& b, size_t at) {
  uint32_t u = 0;
  for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// The float's bit pattern is copied with memcpy and stored like an integer; NaN or out-of-range
// volumes pass through unchanged and are left to Sanitize.
void PutF32(std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize>& b, size_t at, float v) {
  uint32_t u = 0;
  std::memcpy(&u, &v, sizeof u);
  PutI32(b, at, static_cast<int32_t>(u));
}

float GetF32(const std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize>& b, size_t at) {
  const uint32_t u = static_cast<uint32_t>(GetI32(b, at));
  float v = 0.0f;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// Any nonzero byte becomes 1, e.g. 7 gives 1, so a flag read from a damaged file is still 0 or 1.
uint8_t Flag(uint8_t v) { return v != 0 ? 1 : 0; }

}  // namespace

// A fixed mode's code is its width times height, e.g. 1440 * 900 = 1296000 gives {1440, 900}; 0
// and every other code match no entry.
std::optional<std::pair<int, int>> PUZZLE_PLAYER_PROFILE::FixedModeSize(int32_t code) {
  for (const std::pair<int, int>& size : {std::pair{1024, 768}, std::pair{1440, 900}, std::pair{1920, 1080}}) {
    if (code == size.first * size.second) return size;
  }
  return std::nullopt;
}

// Clear runs first so trophies, counters, name and reserved fields all start at zero; color -1 is
// stored as 0xFFFFFFFF.
void PUZZLE_PLAYER_PROFILE::SetDefaults(int32_t screenCode, bool full) {
  Clear();
  screen = screenCode;
  fullScreen = full ? 1 : 0;
  cursor = 1;
  grabHelpPending = 1;
  musicVolume = kDefaultVolume;
  soundVolume = kDefaultVolume;
  color = -1;
}

std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> PUZZLE_PLAYER_PROFILE::ToBytes() const {
  // Value-initialised, so the unused bytes between fields are always written as zero.
  std::array<uint8_t, kSize> b{};
  PutI32(b, 0, screen);
  b[4] = fullScreen;
  b[5] = fastCollector;
  PutI32(b, 8, color);
  for (int i = 0; i < kTrophyCount; ++i) b[12 + static_cast<size_t>(i)] = trophies[static_cast<size_t>(i)];
  PutF32(b, 20, musicVolume);
  PutF32(b, 24, soundVolume);
  // All 20 name bytes are copied, zeros included; the field needs no terminator.
  std::memcpy(&b[28], profileName.data(), profileName.size());
  b[48] = cursor;
  b[49] = grabHelpPending;
  PutI32(b, 52, secondsPlayed);
  PutI32(b, 56, picturesFinished);
  PutI32(b, 60, totalScore);
  PutI32(b, 64, collectorCounter);
  PutI32(b, 68, reserved68);
  b[72] = reserved72;
  return b;
}

// Takes every byte as it is, with no range checks; callers run Sanitize on the result when the
// data came from a file.
PUZZLE_PLAYER_PROFILE PUZZLE_PLAYER_PROFILE::FromBytes(const std::array<uint8_t, kSize>& b) {
  PUZZLE_PLAYER_PROFILE r;
  r.screen = GetI32(b, 0);
  r.fullScreen = b[4];
  r.fastCollector = b[5];
  r.color = GetI32(b, 8);
  for (int i = 0; i < kTrophyCount; ++i) r.trophies[static_cast<size_t>(i)] = b[12 + static_cast<size_t>(i)];
  r.musicVolume = GetF32(b, 20);
  r.soundVolume = GetF32(b, 24);
  std::memcpy(r.profileName.data(), &b[28], r.profileName.size());
  r.cursor = b[48];
  r.grabHelpPending = b[49];
  r.secondsPlayed = GetI32(b, 52);
  r.picturesFinished = GetI32(b, 56);
  r.totalScore = GetI32(b, 60);
  r.collectorCounter = GetI32(b, 64);
  r.reserved68 = GetI32(b, 68);
  r.reserved72 = b[72];
  return r;
}

void PUZZLE_PLAYER_PROFILE::Sanitize() {
  for (float* v : {&musicVolume, &soundVolume}) {
    // Written as a negated range test because every comparison with NaN is false, so NaN also
    // falls back to the default.
    if (!(*v >= 0.0f && *v <= 1.0f)) *v = kDefaultVolume;
  }
  for (size_t i = 0; i < trophies.size(); ++i) {
    // Each level is checked against the maximum at the same index, e.g. a trophies[6] of 2 exceeds
    // its maximum of 1 and becomes 0.
    if (trophies[i] > kTrophyMax[i]) trophies[i] = 0;
  }
  // The lifetime counters only ever grow from 0: a negative one is damage, and would pass for a huge
  // value where the trophies compare it unsigned.
  for (int32_t* counter : {&secondsPlayed, &picturesFinished, &totalScore, &collectorCounter}) {
    if (*counter < 0) *counter = 0;
  }
  fullScreen = Flag(fullScreen);
  fastCollector = Flag(fastCollector);
  cursor = Flag(cursor);
  grabHelpPending = Flag(grabHelpPending);
}

std::string PUZZLE_PLAYER_PROFILE::ProfileNameText() const {
  // strnlen stops at the field's size, so a name that fills all 20 bytes with no zero still yields
  // 20 characters.
  return std::string(profileName.data(), strnlen(profileName.data(), profileName.size()));
}

void PUZZLE_PLAYER_PROFILE::Dump() const {
  std::printf("float%gscreen %d\nFull? %d\nFastCollector%d\nMusicVolum %g\nSound %g\nCursor %d\nColor %d\ntrofei:",
              1.054, screen, fullScreen, fastCollector, static_cast<double>(musicVolume),
              static_cast<double>(soundVolume), cursor, color);
  for (uint8_t t : trophies) std::printf("%d\n", t);
}
