/*
 * Records one finished picture. ApplyFinishedPicture adds the board's counters to the player's
 * lifetime counters with clamping instead of overflow, recomputes the seven trophy levels through
 * the level and store helpers, and fills a PUZZLE_RESULT with the date, the play time and each
 * trophy whose level changed. Each counter is updated before its level is read, so a level always
 * reflects this picture.
 */
#include "GAME/board/PUZZLE_RESULT.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <span>

#include "GAME/startup/GAME_CONFIG.h"

namespace GAME {

namespace {

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();

// Adds in 64 bits and clamps to the int32 range. For example, a = INT32_MAX - 5 and b = 10 give
// INT32_MAX, not a wrapped negative.
int32_t SaturatingAdd(int32_t a, int64_t b) { return static_cast<int32_t>(std::clamp(int64_t{a} + b, kIntMin, kIntMax)); }

// Counts how many thresholds the counter reaches. The thresholds need not be sorted. With {10, 50,
// 100} and counter 60, the level is 2.
int LevelSigned(int32_t counter, std::span<const int32_t> thresholds) {
  int level = 0;
  for (const int32_t t : thresholds) level += counter >= t ? 1 : 0;
  return level;
}

// Counter and thresholds compared as unsigned 32-bit numbers.
int LevelUnsigned(int32_t counter, std::span<const int32_t> thresholds) {
  int level = 0;
  // A negative threshold reads as above every non-negative counter. For example, -1 becomes
  // 4294967295.
  for (const int32_t t : thresholds) level += static_cast<uint32_t>(counter) >= static_cast<uint32_t>(t) ? 1 : 0;
  return level;
}

// The stored level follows the counter; the result tells the new level when it changed (0 for a fall
// to 0).
void SetExact(PUZZLE_PLAYER_PROFILE& record, PUZZLE_RESULT& result, TROPHY trophy, int level) {
  // The result is written only on a change, so a fall to a lower level is reported too. A fall to
  // 0 reports 0, which NewTrophyCount does not count.
  uint8_t& stored = record.trophies[trophy];
  if (level == stored) return;
  stored = static_cast<uint8_t>(level);
  result.trophies[trophy] = level;
}

void Raise(PUZZLE_PLAYER_PROFILE& record, PUZZLE_RESULT& result, TROPHY trophy, int level) {
  uint8_t& stored = record.trophies[trophy];
  // Keeps the higher stored level, so the result stays 0 unless this picture beats it.
  if (level <= stored) return;
  stored = static_cast<uint8_t>(level);
  result.trophies[trophy] = level;
}

}  // namespace

int PUZZLE_RESULT::NewTrophyCount() const {
  return static_cast<int>(std::count_if(trophies.begin(), trophies.end(), [](int32_t l) { return l != 0; }));
}

TROPHY_THRESHOLDS TROPHY_THRESHOLDS::FromConfig() {
  using C = GAME_CONFIG;
  TROPHY_THRESHOLDS t;
  t.collector = {C::collector_1, C::collector_2, C::collector_3, C::collector_4, C::collector_5};
  t.mozzleMaster = {C::mozzle_master_1, C::mozzle_master_2, C::mozzle_master_3};
  t.endurence = {C::endurence_1, C::endurence_2, C::endurence_3, C::endurence_4};
  t.meditation = {C::meditation_1, C::meditation_2, C::meditation_3, C::meditation_4};
  t.inconstancy = {C::inconstancy_1, C::inconstancy_2, C::inconstancy_3, C::inconstancy_4};
  t.sage = {C::sage_1, C::sage_2, C::sage_3, C::sage_4, C::sage_5, C::sage_6};
  return t;
}

// Falls back to the default date (1/1/1970) when the local time cannot be read. tm_mon counts from
// 0 and tm_year from 1900, hence the +1 and +1900.
LOCAL_DATE LOCAL_DATE::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

int32_t WholeSeconds(float seconds) {
  // The negated test also catches NaN, which fails every comparison.
  if (!(seconds > 0.0f)) return 0;
  // The float of INT32_MAX rounds up to 2^31, so any time at or above it returns INT32_MAX instead
  // of making an out-of-range cast.
  if (seconds >= static_cast<float>(kIntMax)) return static_cast<int32_t>(kIntMax);
  return static_cast<int32_t>(seconds);
}

PUZZLE_RESULT ApplyFinishedPicture(const FINISHED_BOARD& board, PUZZLE_PLAYER_PROFILE& record,
                                   const TROPHY_THRESHOLDS& thresholds, const LOCAL_DATE& date) {
  PUZZLE_RESULT result;
  // The product is taken in 64 bits, then clamped. For example, 100000 x 100000 gives INT32_MAX,
  // and a negative side gives 0.
  const int64_t pieces = std::clamp(int64_t{board.columns} * board.rows, int64_t{0}, kIntMax);
  const int32_t played = WholeSeconds(board.regTa);

  record.collectorCounter = SaturatingAdd(record.collectorCounter, board.regFinishP);
  SetExact(record, result, COLLECTOR, LevelUnsigned(record.collectorCounter, thresholds.collector));

  record.totalScore = SaturatingAdd(record.totalScore, board.regSc);
  SetExact(record, result, MOZZLE_MASTER, LevelUnsigned(record.totalScore, thresholds.mozzleMaster));

  Raise(record, result, ENDURENCE, LevelSigned(static_cast<int32_t>(pieces), thresholds.endurence));

  record.secondsPlayed = SaturatingAdd(record.secondsPlayed, played);
  SetExact(record, result, MEDITATION, LevelSigned(record.secondsPlayed, thresholds.meditation));

  record.picturesFinished = SaturatingAdd(record.picturesFinished, 1);
  SetExact(record, result, INCONSTANCY, LevelSigned(record.picturesFinished, thresholds.inconstancy));

  Raise(record, result, SAGE, LevelSigned(board.regFastGlue, thresholds.sage));

  // Lord requires at least kLordPieces pieces and no hint, pocket or sort tool. Raise with 0 never
  // removes a lord earned earlier.
  const bool lord = pieces >= kLordPieces && board.regH == 0 && board.regGVN == 0 && board.regGVN2 == 0;
  Raise(record, result, LORD, lord ? 1 : 0);

  result.day = date.day;
  result.month = date.month;
  result.year = date.year;
  result.SetPlayTime(played);
  result.pieces = static_cast<int32_t>(pieces);
  result.score = board.regSc;
  result.speedSum = board.regPf;
  result.hints = board.regH;
  result.rotation = board.rotation ? 1 : 0;
  return result;
}

}  // namespace GAME
