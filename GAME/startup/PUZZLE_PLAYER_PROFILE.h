// The settings record of one player: screen mode, volumes, cursor, board colour, trophy levels and
// lifetime counters. Stored as set.bin, 76 bytes little-endian, so its byte layout is a file format:
// it is serialised field by field at fixed offsets, never copied as a struct.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

struct PUZZLE_PLAYER_PROFILE {
  static constexpr size_t kSize = 76;
  static constexpr int kTrophyCount = 7;
  // Highest level of each trophy, in record order: collector, mozzle_master, endurence, meditation,
  // inconstancy, sage, lord.
  static constexpr std::array<uint8_t, kTrophyCount> kTrophyMax{5, 3, 4, 4, 4, 6, 1};
  static constexpr float kDefaultVolume = 0.3f;

  // The width and height of the three fixed screen modes by their code; none for the desktop's code
  // 0 or any other code.
  [[nodiscard]] static std::optional<std::pair<int, int>> FixedModeSize(int32_t code);

  int32_t screen = 0;           // 0 desktop size, else width x height of the mode
  uint8_t fullScreen = 0;       // "Full?"
  uint8_t fastCollector = 0;
  int32_t color = 0;            // board background 0xAARRGGBB
  std::array<uint8_t, kTrophyCount> trophies{};
  float musicVolume = 0.0f;
  float soundVolume = 0.0f;
  std::array<char, 20> profileName{};  // never filled by the game; logged when loading
  uint8_t cursor = 0;           // 1 the game's cursor, 0 the system cursor
  uint8_t grabHelpPending = 0;  // 1 until the in-play help about grabbing pieces has been shown
  int32_t secondsPlayed = 0;
  int32_t picturesFinished = 0;
  int32_t totalScore = 0;
  int32_t collectorCounter = 0;
  int32_t reserved68 = 0;
  uint8_t reserved72 = 0;

  void Clear() { *this = PUZZLE_PLAYER_PROFILE{}; }
  // The defaults of a new player, for the given screen code and full-screen flag.
  void SetDefaults(int32_t screenCode, bool full);

  [[nodiscard]] std::array<uint8_t, kSize> ToBytes() const;
  static PUZZLE_PLAYER_PROFILE FromBytes(const std::array<uint8_t, kSize>& bytes);

  // Replaces values that a damaged or edited file could hold and the game cannot use: volumes that
  // are NaN or outside 0..1 become the default, trophy levels above their maxima become 0 (a level no
  // picture can give proves nothing; the next finished picture that earns it gives it again), flags
  // 0/1, negative lifetime counters 0.
  void Sanitize();

  // The profile name field as text, up to its first zero.
  [[nodiscard]] std::string ProfileNameText() const;

  void Dump() const;
};
