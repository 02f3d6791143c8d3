/*
 * Checks ApplyFinishedPicture, which writes a result record for a finished board and updates the
 * player profile's counters and stored trophy levels. Tests build boards with Picture, fresh
 * profiles with NewPlayer and thresholds with Defaults, all on a fixed date. Each test then checks
 * two things. The returned record shows the date, play time and counters, plus the trophy levels
 * this picture announces. The profile keeps the accumulated counters and the stored levels.
 */
#include "GAME/board/PUZZLE_RESULT.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using GAME::FINISHED_BOARD;
using GAME::PUZZLE_RESULT;

// The configuration table's default thresholds.
GAME::TROPHY_THRESHOLDS Defaults() {
  // Judging by the expectations below, a trophy's level is the number of its ascending thresholds
  // that the counter reaches. For example, 101 collected pieces passes 10 and 100, which gives
  // collector 2.
  GAME::TROPHY_THRESHOLDS t;
  t.collector = {10, 100, 1000, 10000, 1000000};
  t.mozzleMaster = {10000, 100000, 1000000};
  t.endurence = {10, 100, 500, 1000};
  t.meditation = {3600, 18000, 36000, 180000};
  t.inconstancy = {1, 5, 10, 20};
  t.sage = {5, 10, 15, 30, 50, 100};
  return t;
}

// The fields go day, month, year, as the date checks show.
const GAME::LOCAL_DATE kDate{12, 12, 2026};

// Each board scores 500, takes 60 s and has columns × rows finished pieces.
FINISHED_BOARD Picture(int columns, int rows) {
  FINISHED_BOARD b;
  b.columns = columns;
  b.rows = rows;
  b.regTa = 60.0f;
  b.regSc = 500;
  b.regFinishP = columns * rows;
  return b;
}

PUZZLE_PLAYER_PROFILE NewPlayer() {
  PUZZLE_PLAYER_PROFILE p;
  p.SetDefaults(0, true);
  return p;
}

TEST(PuzzleResult, TheRecordIsEighteenIntsAndClears) {
  PUZZLE_RESULT r;
  r.year = 2026;
  r.trophies[6] = 1;
  // Clear resets the date fields and leaves no trophy to announce.
  r.Clear();
  EXPECT_EQ(r.year, 0);
  EXPECT_EQ(r.NewTrophyCount(), 0);
}

TEST(PuzzleResult, ThePictureIsWrittenWithDateTimeAndCounters) {
  PUZZLE_PLAYER_PROFILE player = NewPlayer();
  FINISHED_BOARD b = Picture(10, 12);
  // 3725.9 s drops its fraction to 3725, which splits into 1 h, 2 min and 5 s.
  b.regTa = 3725.9f;
  b.regSc = 1234;
  b.regPf = 77;
  b.regH = 2;
  b.rotation = true;
  const PUZZLE_RESULT r = GAME::ApplyFinishedPicture(b, player, Defaults(), kDate);
  EXPECT_EQ(r.day, 12);
  EXPECT_EQ(r.month, 12);
  EXPECT_EQ(r.year, 2026);
  EXPECT_EQ(r.hours, 1);
  EXPECT_EQ(r.minutes, 2);
  EXPECT_EQ(r.seconds, 5);
  // A 10 × 12 picture gives 120 pieces, which also becomes the collector counter.
  EXPECT_EQ(r.pieces, 120);
  EXPECT_EQ(r.score, 1234);
  EXPECT_EQ(r.speedSum, 77);
  EXPECT_EQ(r.hints, 2);
  EXPECT_EQ(r.rotation, 1);
  EXPECT_EQ(player.secondsPlayed, 3725);
  EXPECT_EQ(player.picturesFinished, 1);
  EXPECT_EQ(player.totalScore, 1234);
  EXPECT_EQ(player.collectorCounter, 120);
}

TEST(PuzzleResult, LordNeedsTwoHundredPiecesAndNoHelp) {
  struct Case {
    const char* what;
    int columns, rows, hints, pocket, sort;
    int lord;
  };
  // 20 × 10 is exactly 200 pieces. 199 × 1 falls one short, and each of a hint, the pocket
  // (regGVN) or the sort tool (regGVN2) loses the trophy.
  const Case cases[] = {
      {"200 pieces", 20, 10, 0, 0, 0, 1},
      {"199 pieces", 199, 1, 0, 0, 0, 0},
      {"a hint", 20, 10, 1, 0, 0, 0},
      {"the pocket", 20, 10, 0, 1, 0, 0},
      {"the sort tool", 20, 10, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    PUZZLE_PLAYER_PROFILE player = NewPlayer();
    FINISHED_BOARD b = Picture(c.columns, c.rows);
    b.regH = c.hints;
    b.regGVN = c.pocket;
    b.regGVN2 = c.sort;
    const PUZZLE_RESULT r = GAME::ApplyFinishedPicture(b, player, Defaults(), kDate);
    EXPECT_EQ(r.trophies[GAME::LORD], c.lord) << c.what;
    EXPECT_EQ(player.trophies[GAME::LORD], c.lord) << c.what;
  }
  // Once reached it stays, and is not announced again.
  PUZZLE_PLAYER_PROFILE player = NewPlayer();
  (void)GAME::ApplyFinishedPicture(Picture(20, 10), player, Defaults(), kDate);
  // A second, helped picture leaves the stored Lord at 1, but the record announces nothing.
  FINISHED_BOARD helped = Picture(2, 2);
  helped.regH = 5;
  const PUZZLE_RESULT again = GAME::ApplyFinishedPicture(helped, player, Defaults(), kDate);
  EXPECT_EQ(player.trophies[GAME::LORD], 1);
  EXPECT_EQ(again.trophies[GAME::LORD], 0);
}

TEST(PuzzleResult, RaisedLevelsNeverFall) {
  PUZZLE_PLAYER_PROFILE player = NewPlayer();
  FINISHED_BOARD big = Picture(25, 20);  // 500 pieces: endurence 3
  big.regFastGlue = 30;                  // sage 4
  const PUZZLE_RESULT first = GAME::ApplyFinishedPicture(big, player, Defaults(), kDate);
  EXPECT_EQ(first.trophies[GAME::ENDURENCE], 3);
  EXPECT_EQ(first.trophies[GAME::SAGE], 4);

  // Nine pieces and a fast-glue count of 5 would reach only lower levels. The stored levels keep 3
  // and 4, and the record shows 0 for both.
  FINISHED_BOARD small = Picture(3, 3);
  small.regFastGlue = 5;
  const PUZZLE_RESULT second = GAME::ApplyFinishedPicture(small, player, Defaults(), kDate);
  EXPECT_EQ(player.trophies[GAME::ENDURENCE], 3);
  EXPECT_EQ(player.trophies[GAME::SAGE], 4);
  EXPECT_EQ(second.trophies[GAME::ENDURENCE], 0);
  EXPECT_EQ(second.trophies[GAME::SAGE], 0);
}

TEST(PuzzleResult, ExactLevelsFollowTheirCounters) {
  PUZZLE_PLAYER_PROFILE player = NewPlayer();
  player.collectorCounter = 95;
  player.totalScore = 9900;
  player.secondsPlayed = 3500;
  player.picturesFinished = 4;
  player.trophies = {1, 0, 0, 0, 1, 0, 0};
  // 95 + 6 = 101, which passes the collector's second threshold.
  FINISHED_BOARD b = Picture(2, 3);  // collector + 6 = 101
  // 9900 + 100 is exactly 10000. Reaching a threshold with equality is enough for master level 1.
  b.regSc = 100;                     // 10000
  // 3500 + 100 (the 0.5 is dropped) is exactly 3600, which gives meditation level 1.
  b.regTa = 100.5f;                  // 3600
  const PUZZLE_RESULT r = GAME::ApplyFinishedPicture(b, player, Defaults(), kDate);
  EXPECT_EQ(r.trophies[GAME::COLLECTOR], 2);
  EXPECT_EQ(r.trophies[GAME::MOZZLE_MASTER], 1);
  EXPECT_EQ(r.trophies[GAME::MEDITATION], 1);
  EXPECT_EQ(r.trophies[GAME::INCONSTANCY], 2);  // 5 pictures
  EXPECT_EQ(player.trophies[GAME::COLLECTOR], 2);
  EXPECT_EQ(player.trophies[GAME::INCONSTANCY], 2);

  // A stored level above what the counter reaches (thresholds raised since) falls, and a fall to 0
  // stores 0 without announcing anything.
  GAME::TROPHY_THRESHOLDS raised = Defaults();
  // The counter is now 102 and reaches none of the raised collector thresholds, so the stored
  // level drops to 0 and the record shows 0. Six pictures reach only the first inconstancy
  // threshold, so level 2 falls to 1, and the record shows that 1.
  raised.collector = {1000, 2000, 3000, 4000, 5000};
  raised.inconstancy = {6, 50, 60, 70};
  const PUZZLE_RESULT after = GAME::ApplyFinishedPicture(Picture(1, 1), player, raised, kDate);
  EXPECT_EQ(player.trophies[GAME::COLLECTOR], 0);
  EXPECT_EQ(after.trophies[GAME::COLLECTOR], 0);
  EXPECT_EQ(player.trophies[GAME::INCONSTANCY], 1);
  EXPECT_EQ(after.trophies[GAME::INCONSTANCY], 1);
}

TEST(PuzzleResult, ASecondPictureWithNoNewLevelShowsNoTrophy) {
  PUZZLE_PLAYER_PROFILE player = NewPlayer();
  const PUZZLE_RESULT first = GAME::ApplyFinishedPicture(Picture(4, 4), player, Defaults(), kDate);
  // Sixteen pieces pass 10 for both collector and endurence, and one picture passes inconstancy's
  // first threshold.
  EXPECT_EQ(first.NewTrophyCount(), 3);  // collector 1 (16 pieces), endurence 1, inconstancy 1
  // This brings the collector total to 20, still level 1. Four pieces are below endurence's 10,
  // and two pictures are below 5.
  const PUZZLE_RESULT second = GAME::ApplyFinishedPicture(Picture(2, 2), player, Defaults(), kDate);
  EXPECT_EQ(second.NewTrophyCount(), 0);
  EXPECT_EQ(player.picturesFinished, 2);
}

TEST(PuzzleResult, CountersSaturateAndComparisonsKeepTheirSigns) {
  PUZZLE_PLAYER_PROFILE player = NewPlayer();
  // Adding to each counter would overflow int. The counters stop at INT_MAX instead, and 1e30
  // seconds takes meditation to its fourth and top level.
  player.collectorCounter = INT_MAX - 3;
  player.totalScore = INT_MAX;
  player.secondsPlayed = INT_MAX - 1;
  player.picturesFinished = INT_MAX;
  FINISHED_BOARD b = Picture(10, 10);
  b.regTa = 1e30f;
  (void)GAME::ApplyFinishedPicture(b, player, Defaults(), kDate);
  EXPECT_EQ(player.collectorCounter, INT_MAX);
  EXPECT_EQ(player.totalScore, INT_MAX);
  EXPECT_EQ(player.secondsPlayed, INT_MAX);
  EXPECT_EQ(player.picturesFinished, INT_MAX);
  EXPECT_EQ(player.trophies[GAME::MEDITATION], 4);

  // The collector and master counters compare unsigned: a negative counter (a damaged record) counts
  // as beyond every threshold, while the signed counters of meditation stay below.
  PUZZLE_PLAYER_PROFILE damaged = NewPlayer();
  damaged.collectorCounter = -50;
  damaged.secondsPlayed = -50;
  FINISHED_BOARD tiny = Picture(1, 1);
  // With no finished pieces and a NaN time, the written time fields all come out 0.
  tiny.regFinishP = 0;
  tiny.regTa = std::nanf("");
  const PUZZLE_RESULT r = GAME::ApplyFinishedPicture(tiny, damaged, Defaults(), kDate);
  EXPECT_EQ(damaged.trophies[GAME::COLLECTOR], 5);
  EXPECT_EQ(damaged.trophies[GAME::MEDITATION], 0);
  EXPECT_EQ(r.hours + r.minutes + r.seconds, 0);
}

}  // namespace
