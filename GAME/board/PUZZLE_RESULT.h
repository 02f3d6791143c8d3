// The record of one finished picture: when it was finished, how long it took, its size and score, and
// the trophy levels it reached. The board fills it when a picture is won; the score board fills the
// same record from the progress history (where only score, pieces and the time are known).
#pragma once

#include <array>
#include <cstdint>

struct PUZZLE_RESULT {
  static constexpr int kTrophyCount = 7;

  int32_t day = 0;
  int32_t month = 0;
  int32_t year = 0;
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  int32_t pieces = 0;
  int32_t score = 0;
  int32_t speedSum = 0;
  int32_t hints = 0;
  int32_t rotation = 0;
  // The level each trophy reached with this picture, 0 where it did not change; in the order
  // collector, mozzle_master, endurence, meditation, inconstancy, sage, lord.
  std::array<int32_t, kTrophyCount> trophies{};

  void Clear() { *this = PUZZLE_RESULT{}; }
  // Hours, minutes and seconds of a play time in whole seconds (0 and up).
  void SetPlayTime(int32_t totalSeconds) {
    hours = totalSeconds / 3600;
    minutes = totalSeconds / 60 % 60;
    seconds = totalSeconds % 60;
  }
};
