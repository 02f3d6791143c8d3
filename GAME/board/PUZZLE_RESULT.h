// The end of a picture: the result record of one finished picture, and the update of the player's
// lifetime counters and seven trophy levels that produces it. Pure code over plain data: the board hands
// in its counters, the player's settings record and the thresholds, and gets the record back.
//
// What the caller does around it, in this order: ApplyFinishedPicture; save the settings record
// (PROFILE::SaveSettings); only then delete the save the game was loaded from, so that a failure between
// the two never loses the trophies of a picture whose save is gone.
//
// Depends on PUZZLE_PLAYER_PROFILE and GAME_CONFIG (the thresholds). Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"

namespace GAME {

// Eighteen 32-bit ints in this order; the score board fills the same record from the progress file.
struct PUZZLE_RESULT {
  int32_t day = 0;  // of the month
  int32_t month = 0;
  int32_t year = 0;
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  int32_t pieces = 0;
  int32_t score = 0;
  int32_t speedSum = 0;
  int32_t hints = 0;
  int32_t rotation = 0;  // 1 when rotation was on
  // The level each trophy reached with this picture when it changed, else 0; record order (collector,
  // mozzle_master, endurence, meditation, inconstancy, sage, lord).
  std::array<int32_t, PUZZLE_PLAYER_PROFILE::kTrophyCount> trophies{};

  void Clear() { *this = PUZZLE_RESULT{}; }
  // Hours, minutes and seconds of a play time in whole seconds (0 and up).
  void SetPlayTime(int32_t totalSeconds) {
    hours = totalSeconds / 3600;
    minutes = totalSeconds / 60 % 60;
    seconds = totalSeconds % 60;
  }
  // Trophies with a new level, 0..7.
  [[nodiscard]] int NewTrophyCount() const;
};
static_assert(sizeof(PUZZLE_RESULT) == 18 * sizeof(int32_t));

// Trophy indexes, in record order.
enum TROPHY : int { COLLECTOR, MOZZLE_MASTER, ENDURENCE, MEDITATION, INCONSTANCY, SAGE, LORD };

// The board's counters at the end of a picture.
struct FINISHED_BOARD {
  float regT = 0.0f;   // seconds since the last join
  float regTa = 0.0f;  // seconds played
  int regH = 0;        // hints used
  int regCg = 0;       // joins
  int regSc = 0;       // score
  int regPf = 0;       // sum of the speed factors
  int regBr = 0;
  int regF = 0;
  int regGVN = 0;      // the pocket was used
  int regGVN2 = 0;     // the sort tool was used
  int regFastGlue = 0; // fast joins
  int regFinishP = 0;  // pieces joined to the frame once the border was complete
  int columns = 0;
  int rows = 0;
  bool rotation = false;
  int Min = 0;
};

// A level is reached when the counter is at least its threshold.
struct TROPHY_THRESHOLDS {
  std::array<int32_t, 5> collector{};
  std::array<int32_t, 3> mozzleMaster{};
  std::array<int32_t, 4> endurence{};
  std::array<int32_t, 4> meditation{};
  std::array<int32_t, 4> inconstancy{};
  std::array<int32_t, 6> sage{};

  // The values of the configuration table.
  [[nodiscard]] static TROPHY_THRESHOLDS FromConfig();
};

struct LOCAL_DATE {
  int day = 1;
  int month = 1;
  int year = 1970;

  // Today by the local clock.
  [[nodiscard]] static LOCAL_DATE Today();
};

// The least number of pieces for the lord trophy.
inline constexpr int kLordPieces = 200;

// Adds the picture to the record's lifetime counters (saturating instead of overflowing), recomputes
// the trophy levels and returns the picture's result. Collector, mozzle_master, meditation and
// inconstancy follow their counters exactly (they may fall when thresholds change); endurence, sage and
// lord only ever rise.
[[nodiscard]] PUZZLE_RESULT ApplyFinishedPicture(const FINISHED_BOARD& board, PUZZLE_PLAYER_PROFILE& record,
                                                 const TROPHY_THRESHOLDS& thresholds, const LOCAL_DATE& date);

// The whole seconds of a play time, 0 for a negative or NaN time and at most INT32_MAX.
[[nodiscard]] int32_t WholeSeconds(float seconds);

}  // namespace GAME
