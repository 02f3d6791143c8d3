/*
 * These tests check the player profile's 76-byte record. They cover the bytes SetDefaults
 * produces, the ToBytes/FromBytes round trip, and how Sanitize repairs unusable volumes, trophy
 * levels, flags and negative counters. They also check how ProfileNameText reads a name field that
 * has no terminator. One test passes sanitized counters into GAME::ApplyFinishedPicture, to show
 * that the repaired values lead to the right trophies and score.
 */
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"

#include <gtest/gtest.h>

#include "GAME/board/PUZZLE_RESULT.h"

#include <limits>

// Only the nonzero bytes are set, so every other one of the 76 bytes must be zero; a field whose
// default is not zero fails this test.
TEST(PlayerRecord, DefaultRecordBytes) {
  PUZZLE_PLAYER_PROFILE r;
  r.SetDefaults(786432, true);
  std::array<uint8_t, 76> expected{};
  // Little-endian: the lowest byte comes first.
  expected[0] = 0x00, expected[1] = 0x00, expected[2] = 0x0C, expected[3] = 0x00;  // 786432
  expected[4] = 1;
  for (int i = 8; i < 12; ++i) expected[i] = 0xFF;
  for (int at : {20, 24}) {
    // Offsets 20 and 24 hold the same four bytes.
    expected[at] = 0x9A, expected[at + 1] = 0x99, expected[at + 2] = 0x99, expected[at + 3] = 0x3E;
  }
  expected[48] = 1;
  expected[49] = 1;
  EXPECT_EQ(r.ToBytes(), expected);
}

// Each field gets a value that is not its default, so a field that ToBytes writes but FromBytes
// skips shows up as a byte mismatch.
TEST(PlayerRecord, EveryFieldSurvivesTheRoundTrip) {
  PUZZLE_PLAYER_PROFILE r;
  r.screen = 2073600;
  r.fullScreen = 1;
  r.fastCollector = 1;
  r.color = static_cast<int32_t>(0xFF102030u);
  r.trophies = {5, 3, 4, 4, 4, 6, 1};
  r.musicVolume = 0.25f;
  r.soundVolume = 1.0f;
  r.profileName[0] = 'x';
  r.cursor = 0;
  r.grabHelpPending = 0;
  r.secondsPlayed = 123456;
  r.picturesFinished = 26;  // 0x1A, the old text-mode end-of-file byte
  r.totalScore = 10;        // 0x0A
  r.collectorCounter = 0x0D0A0D0A;
  const auto bytes = r.ToBytes();
  // Bytes 56 and 60 must hold these values as written, with no conversion on the way out.
  EXPECT_EQ(bytes[60], 0x0A);
  EXPECT_EQ(bytes[56], 0x1A);
  const PUZZLE_PLAYER_PROFILE back = PUZZLE_PLAYER_PROFILE::FromBytes(bytes);
  // Comparing the bytes written a second time checks all fields at once.
  EXPECT_EQ(back.ToBytes(), bytes);
  EXPECT_EQ(back.ProfileNameText(), "x");
}

TEST(PlayerRecord, SanitizeRepairsValuesTheGameCannotUse) {
  PUZZLE_PLAYER_PROFILE r;
  r.SetDefaults(0, true);
  r.musicVolume = std::numeric_limits<float>::quiet_NaN();
  r.soundVolume = 7.0f;
  r.trophies = {5, 4, 4, 5, 4, 7, 1};  // each at its top level or one above
  r.cursor = 200;
  r.fastCollector = 3;
  // NaN and 7.0 both fall back to 0.3f, cursor 200 becomes 1 and fastCollector 3 becomes 1.
  r.Sanitize();
  EXPECT_FLOAT_EQ(r.musicVolume, 0.3f);
  EXPECT_FLOAT_EQ(r.soundVolume, 0.3f);
  EXPECT_EQ(r.trophies, (decltype(r.trophies){5, 0, 4, 0, 4, 0, 1})) << "a level no picture gives proves nothing";
  EXPECT_EQ(r.cursor, 1);
  EXPECT_EQ(r.fastCollector, 1);
}

// Negative lifetime counters from a damaged set.bin read as 0: kept, the collector and mozzle_master
// trophies (compared unsigned) would give their top levels for one small picture.
TEST(PlayerRecord, NegativeLifetimeCountersReadAsZero) {
  PUZZLE_PLAYER_PROFILE damaged;
  damaged.SetDefaults(0, false);
  damaged.secondsPlayed = -5;
  damaged.picturesFinished = -1;
  damaged.totalScore = -1000;
  damaged.collectorCounter = std::numeric_limits<int32_t>::min();
  // The negative values go through FromBytes, so Sanitize sees them as they would come from a
  // damaged file.
  PUZZLE_PLAYER_PROFILE r = PUZZLE_PLAYER_PROFILE::FromBytes(damaged.ToBytes());
  r.Sanitize();
  EXPECT_EQ(r.secondsPlayed, 0);
  EXPECT_EQ(r.picturesFinished, 0);
  EXPECT_EQ(r.totalScore, 0);
  EXPECT_EQ(r.collectorCounter, 0);

  // All collector and mozzle_master thresholds are far above the 50 points that one 3x3 picture
  // gives.
  GAME::TROPHY_THRESHOLDS t;
  t.collector = {10, 100, 1000, 10000, 1000000};
  t.mozzleMaster = {10000, 100000, 1000000};
  GAME::FINISHED_BOARD board;
  board.columns = board.rows = 3;
  board.regSc = 50;
  board.regFinishP = 9;
  const GAME::PUZZLE_RESULT result = GAME::ApplyFinishedPicture(board, r, t, {});
  EXPECT_EQ(result.trophies[GAME::COLLECTOR], 0);
  EXPECT_EQ(result.trophies[GAME::MOZZLE_MASTER], 0);
  // 50 means the picture's score was added to 0, not to -1000.
  EXPECT_EQ(r.totalScore, 50);
}

TEST(PlayerRecord, ProfileNameIsBoundedText) {
  std::array<uint8_t, 76> bytes{};
  // Offsets 28 to 47 form the name field; ProfileNameText must stop at its end and give exactly 20
  // characters.
  for (int i = 28; i < 48; ++i) bytes[i] = 'n';  // no terminating zero inside the field
  EXPECT_EQ(PUZZLE_PLAYER_PROFILE::FromBytes(bytes).ProfileNameText(), std::string(20, 'n'));
}
