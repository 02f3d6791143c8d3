/*
 * Tests of how joins score: points and speed sum per join, join sounds by the size of what is
 * joined, border completion and the locked frame, the finish flashes, the border walk with its
 * filter, counters held at the top of the int range, and the shown score's run to its target. Each
 * test builds a fresh TEST_BOARD, sets counters through MutableCounters, calls JoinPieces directly
 * and then reads counters, events and sounds. The (void) reads discard what earlier joins queued,
 * so the next check sees only what the following join adds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BOARD_TEST_BOARD.h"

namespace {

using namespace boardtest;

// One join made a given number of seconds after the last one: the points it adds to regSc and the
// amount it adds to regPf.
struct SPEED_CASE {
  float sinceLastJoin;
  int points;
  int speedSum;
};

TEST(BOARD_SCORE, JoinPointsGrowWithTheSpeedOfJoins) {
  // Slower is cheaper (4 s gives 13 points, 0 to regPf), but an instant join (0 s, 16 points, 2)
  // scores below one at 0.25 s (28 points, 8).
  const SPEED_CASE cases[] = {{4.0f, 13, 0}, {0.25f, 28, 8}, {0.0f, 16, 2}};
  for (const SPEED_CASE& c : cases) {
    TEST_BOARD t;
    t.board.MutableCounters().regT = c.sinceLastJoin;
    t.board.JoinPieces(4, 5);
    EXPECT_EQ(t.board.Counters().regSc, c.points) << c.sinceLastJoin;
    EXPECT_EQ(t.board.Counters().regPf, c.speedSum) << c.sinceLastJoin;
    const std::vector<BOARD_EVENT> popups = t.Events(BOARD_EVENT::KIND::JOIN_POPUP);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].points, c.points);
    // The join restarts the time since the last join.
    EXPECT_EQ(t.board.Counters().regT, 0.0f);
  }
}

TEST(BOARD_SCORE, JoinSoundFollowsTheSidesAndIsSilentForInstantJoins) {
  TEST_BOARD t(5, 4);
  t.board.MutableCounters().regT = 1.0f;
  // Two singles make a pair: the low sound.
  t.board.JoinPieces(0, 1);
  EXPECT_EQ(t.Sounds(), std::vector<BOARD_SOUND>{BOARD_SOUND::element_connection_low});
  t.board.MutableCounters().regT = 1.0f;
  t.board.JoinPieces(2, 3);
  (void)t.Sounds();
  t.board.MutableCounters().regT = 1.0f;
  // Pair 0-1 meets pair 2-3, four pieces in all: the medium sound.
  t.board.JoinPieces(1, 2);
  EXPECT_EQ(t.Sounds(), std::vector<BOARD_SOUND>{BOARD_SOUND::element_connection_med});
  // Chains pieces 5 to 13 into one group of nine.
  for (int id = 5; id < 13; ++id) {
    t.board.MutableCounters().regT = 1.0f;
    t.board.JoinPieces(id, id + 1);
  }
  (void)t.Sounds();
  t.board.MutableCounters().regT = 1.0f;
  t.board.JoinPieces(0, 5);  // 4 + 9 pieces
  EXPECT_EQ(t.Sounds(), std::vector<BOARD_SOUND>{BOARD_SOUND::element_connection_high});
  // regT is not set here and the join before left it at 0, which makes this join instant.
  t.board.JoinPieces(13, 14);  // same frame: no sound
  EXPECT_TRUE(t.Sounds().empty());
}

// A 4 x 3 picture: ten border pieces around two inner ones (5 and 6).
TEST(BOARD_SCORE, BorderCompletesOnceThenFrameJoinsCount) {
  TEST_BOARD t(4, 3);
  // regBr starts at the count of border pieces and regF at the count of pieces; both end at 1 once
  // everything is one group.
  EXPECT_EQ(t.board.Counters().regBr, 10);
  EXPECT_EQ(t.board.Counters().regF, 12);
  // The filter is switched on before the border closes; the completing join switches it off.
  t.board.SetTools({false, false, false, true, true});
  // Goes round the border in order, each piece joined onto the one before it.
  const int walk[] = {0, 1, 2, 3, 7, 11, 10, 9, 8, 4};
  for (int i = 0; i + 1 < 10; ++i) t.board.JoinPieces(walk[i + 1], walk[i]);
  EXPECT_EQ(t.board.Counters().regBr, 1);
  EXPECT_EQ(t.Events(BOARD_EVENT::KIND::BORDER_COMPLETE).size(), 1u);
  // regFinishP counts the frame group's pieces: 10 at completion, then one more for each inner
  // piece joined to it.
  EXPECT_EQ(t.board.Counters().regFinishP, 10);
  EXPECT_FALSE(t.board.Tools().borderFilter);
  EXPECT_EQ(t.board.Progress().borderWalkIndex, 0);
  EXPECT_TRUE(t.board.IsLockedGroup(t.P(0).group));

  t.board.JoinPieces(5, 1);
  EXPECT_EQ(t.board.Counters().regFinishP, 11);
  t.board.JoinPieces(6, 5);
  EXPECT_EQ(t.board.Counters().regFinishP, 12);
  EXPECT_TRUE(t.Events(BOARD_EVENT::KIND::BORDER_COMPLETE).empty());
  EXPECT_EQ(t.board.Counters().regF, 1);
}

// Counters restored from a save may claim a finished border while grid 0 is still single: single
// pieces are not a frame group, so they neither count into the frame nor lock.
TEST(BOARD_SCORE, SinglePiecesAreNeverTheFrameGroup) {
  TEST_BOARD t;
  // The restored counters say the border is done and the frame holds five pieces.
  t.board.MutableCounters().regBr = 1;
  t.board.MutableCounters().regFinishP = 5;
  EXPECT_EQ(t.board.FrameGroup(), 0);
  EXPECT_FALSE(t.board.IsLockedGroup(0));
  t.board.JoinPieces(4, 5);
  EXPECT_EQ(t.board.Counters().regFinishP, 5);
  // Piece 0 rests at (150, 150); the press picks it, so it is not locked.
  t.Frame(150, 150, 1);
  EXPECT_EQ(t.board.HeldId(), 0);
}

TEST(BOARD_SCORE, OneJoinCompletingBorderAndPictureSkipsTheWalk) {
  // On a 2 x 2 board every piece is a border piece, so the third join closes the border and the
  // picture at once.
  TEST_BOARD t(2, 2);
  t.board.JoinPieces(0, 1);
  t.board.JoinPieces(2, 3);
  const int before = t.board.Counters().regSc;
  t.board.JoinPieces(0, 2);
  const std::vector<BOARD_EVENT> events = t.board.TakeEvents();
  int borders = 0, popupPoints = -1;
  bool win = false;
  for (const BOARD_EVENT& e : events) {
    borders += e.kind == BOARD_EVENT::KIND::BORDER_COMPLETE ? 1 : 0;
    if (e.kind == BOARD_EVENT::KIND::JOIN_POPUP) popupPoints = e.points;
    win = win || (e.kind == BOARD_EVENT::KIND::SOUND && e.sound == BOARD_SOUND::level_win);
  }
  EXPECT_EQ(borders, 1);
  EXPECT_TRUE(win);
  // -1 marks the walk as skipped; finishIndex 0 starts the flashes.
  EXPECT_EQ(t.board.Progress().borderWalkIndex, -1);
  EXPECT_EQ(t.board.Progress().finishIndex, 0);
  EXPECT_EQ(popupPoints, 2 * 4 + 12);
  // The score target follows regSc at once.
  EXPECT_EQ(t.board.Counters().regSc, before + popupPoints + 4);  // the bonus is not in "+N"
  EXPECT_EQ(t.board.Score().target, t.board.Counters().regSc);
}

TEST(BOARD_SCORE, AfterTheLastJoinUpdatesReturnOneWhileTwelveRandomFlashesRun) {
  TEST_BOARD t(2, 2);
  t.board.JoinPieces(0, 1);
  t.board.JoinPieces(2, 3);
  t.board.JoinPieces(0, 2);
  // A copy of the generator taken before the flashes predicts each flash's index.
  RANDOM_GEN expected = t.rng;
  std::vector<int> flashes;
  for (int frame = 0; frame < 40 && t.board.Progress().finishIndex != -2; ++frame) {
    flashes.push_back(t.board.Progress().finishIndex);
    EXPECT_EQ(t.Frame(900, 700, 0, 0, 0.31f), 1);
  }
  // Thirteen: the first flash at index 0, then twelve drawn ones.
  ASSERT_EQ(flashes.size(), 13u);
  EXPECT_EQ(flashes[0], 0);
  for (size_t i = 1; i < flashes.size(); ++i) EXPECT_EQ(flashes[i], expected.Int(0, 3)) << i;
  EXPECT_EQ(t.board.Progress().finishIndex, -2);
  EXPECT_EQ(t.board.Progress().flashesLeft, 0);
  EXPECT_EQ(t.board.Counters().regTa, 0.0f) << "the clock stops at the last join";
}

// The filter switched on during the walk must go off after it, or the inner pieces stay hidden; once
// off it cannot be switched on again.
TEST(BOARD_SCORE, BorderWalkPassesEveryBorderPieceOnceThenTheFilterCanOnlyGoOff) {
  TEST_BOARD t(4, 3);
  const int walk[] = {0, 1, 2, 3, 7, 11, 10, 9, 8, 4};
  for (int i = 0; i + 1 < 10; ++i) t.board.JoinPieces(walk[i + 1], walk[i]);
  std::vector<int> seen;
  for (int frame = 0; frame < 200 && t.board.Progress().borderWalkIndex != -2; ++frame) {
    const int index = t.board.Progress().borderWalkIndex;
    if (seen.empty() || seen.back() != index) seen.push_back(index);
    // Switching the filter on at the fourth border piece checks it is still switched off after the
    // walk.
    if (index == 3 && !t.board.Tools().borderFilter) {
      EXPECT_TRUE(t.board.ToggleBorderFilter());
    }
    t.Frame(900, 700, 0, 0, 0.05f);
  }
  // Each of the ten border pieces is passed once, in walk order.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  (void)t.board.TakeEvents();
  // After the walk a toggle only switches the filter off, with tools_off; a second toggle does
  // nothing and queues nothing.
  EXPECT_FALSE(t.board.ToggleBorderFilter());
  EXPECT_EQ(t.Sounds(), std::vector<BOARD_SOUND>{BOARD_SOUND::tools_off});
  EXPECT_FALSE(t.board.ToggleBorderFilter());
  EXPECT_TRUE(t.board.TakeEvents().empty());
  for (int i = 0; i < 20; ++i) t.Frame(900, 700, 0, 0, 0.05f);
  EXPECT_EQ(t.P(5).visibility, 1.0f);
  EXPECT_EQ(t.board.HitTest(t.P(5).GetX(), t.P(5).GetY()), 5);
}

// Counters a save brought to the top of the range stay there instead of overflowing, also for a join
// made the instant after the one before (the speed factor then exceeds any int).
TEST(BOARD_SCORE, CountersSaturateAtTheTopOfTheRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  TEST_BOARD t;
  BOARD_COUNTERS& c = t.board.MutableCounters();
  c.regCg = c.regSc = c.regPf = c.regFastGlue = c.regH = kMax;
  // A join this soon after the last would give a speed factor past any int.
  c.regT = 1e-30f;
  t.board.JoinPieces(3, 4);
  EXPECT_EQ(c.regCg, kMax);
  EXPECT_EQ(c.regSc, kMax);
  EXPECT_EQ(c.regPf, kMax);
  EXPECT_EQ(c.regFastGlue, kMax);
  const std::vector<BOARD_EVENT> popups = t.Events(BOARD_EVENT::KIND::JOIN_POPUP);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].points, kMax);
  // The hint is still given with regH at the maximum, and regH stays there.
  EXPECT_TRUE(t.board.ShowHint());
  EXPECT_EQ(c.regH, kMax);
}

TEST(BOARD_SCORE, ScoreCounterRunsToTheTargetInTwoSecondsAndJumpsDown) {
  SCORE_COUNTER s;
  s.SetTarget(100);
  for (int i = 0; i < 100; ++i) s.Tick(0.01f);
  // One second of the two-second run shows half of 100.
  EXPECT_NEAR(s.shown, 50.0f, 0.01f);
  s.SetTarget(0);
  EXPECT_EQ(s.target, 100);
  // A lower non-zero target is taken, and the shown value drops to it after one tick.
  s.SetTarget(20);
  s.Tick(0.01f);
  EXPECT_LE(s.shown, 20.0f);
  EXPECT_GE(s.shown, 19.0f);
}

}  // namespace
