// Scoring of joins, the game's counters, and the two animations that follow the completed border
// and the completed picture.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "GAME/board/BOARD_LOGIC.h"
#include "ST/shell/RANDOM_GEN.h"

namespace GAME {

namespace {

constexpr double kIntMax = std::numeric_limits<int>::max();

// A non-negative amount as an int, at most INT_MAX (a join right after another can make the speed
// factor as large as the frame step is small).
int Whole(double amount) { return static_cast<int>(std::clamp(amount, 0.0, kIntMax)); }

}  // namespace

int SaturatedAdd(int a, int64_t b) {
  return static_cast<int>(std::clamp(int64_t{a} + b, int64_t{std::numeric_limits<int>::min()},
                                     int64_t{std::numeric_limits<int>::max()}));
}

void SCORE_COUNTER::SetTarget(int score) {
  if (score <= 0) return;
  rate = (static_cast<float>(score) - shown) / 2.0f;
  target = score;
}

void SCORE_COUNTER::Tick(float dt) {
  if (shown > static_cast<float>(target)) shown = static_cast<float>(target);
  if (shown != static_cast<float>(target)) shown += rate * dt;
}

void BOARD_LOGIC::ResetCounters() {
  BOARD_COUNTERS& c = m_counters;
  const int cstr = c.cstr;
  c = BOARD_COUNTERS{};
  c.cstr = cstr;
  c.looseSingles = c.regF = m_columns * m_rows;
  c.regBr = 2 * (m_columns + m_rows - 2);
}

// a and b are the dropped piece and its partner, before their group ids change.
int BOARD_LOGIC::ScoreJoin(int a, int b) {
  BOARD_COUNTERS& c = m_counters;
  const PUZZLE_PIECE& A = m_pieces[a];
  const PUZZLE_PIECE& B = m_pieces[b];
  --c.regF;
  const bool borderA = A.group == 0 ? A.border : GroupHasBorder(A.group);
  const bool borderB = B.group == 0 ? B.border : GroupHasBorder(B.group);
  c.sideA = A.group == 0 ? 1 : CountGroup(A.group);
  c.sideB = B.group == 0 ? 1 : CountGroup(B.group);
  c.looseSingles -= (A.group == 0 ? 1 : 0) + (B.group == 0 ? 1 : 0);
  if (borderA && borderB) --c.regBr;
  c.newGroupSize = c.sideA + c.sideB;

  if (c.regBr <= 1) {
    if (c.regFinishP != 0) {
      const int frame = FrameGroup();
      if (frame != 0 && A.group == frame) c.regFinishP = SaturatedAdd(c.regFinishP, c.sideB);
      if (frame != 0 && B.group == frame) c.regFinishP = SaturatedAdd(c.regFinishP, c.sideA);
    } else {
      m_tools.borderFilter = false;
      BOARD_EVENT e;
      e.kind = BOARD_EVENT::KIND::BORDER_COMPLETE;
      Emit(e);
      c.regFinishP = c.newGroupSize;
    }
    if (c.regF > 1 && m_progress.borderWalkIndex == -1) m_progress.borderWalkIndex = m_borderList.empty() ? -2 : 0;
  }
  c.regCg = SaturatedAdd(c.regCg, 1);
  if (c.regT > 0.0f) {
    if (c.newGroupSize > 10) {
      Emit(BOARD_SOUND::element_connection_high);
    } else if (c.sideA > 1 && c.sideB > 1) {
      Emit(BOARD_SOUND::element_connection_med);
    } else {
      Emit(BOARD_SOUND::element_connection_low);
    }
  }
  const float x = c.regT == 0.0f ? 2.0f : 2.0f / c.regT;
  // Counters restored from a save may stand near the top of the range: every addition saturates.
  c.regPf = Whole(static_cast<double>(static_cast<float>(c.regPf) + x));
  const int points = Whole(static_cast<double>(x * static_cast<float>(c.newGroupSize) + 12.0f));
  c.regSc = SaturatedAdd(c.regSc, points);
  if (c.regF <= 1) {
    c.regSc = SaturatedAdd(c.regSc, int64_t{m_columns} * m_rows);
    if (m_progress.finishIndex == -1) {
      m_progress.finishIndex = 0;
      Emit(BOARD_SOUND::level_win);
    }
  }
  m_score.SetTarget(c.regSc);
  c.regT = 0.0f;
  return points;
}

void BOARD_LOGIC::TickBorderWalk(float dt) {
  BOARD_PROGRESS& p = m_progress;
  if (p.borderWalkIndex < 0) return;
  // The view reads the border list at the index: an index past the list ends the walk.
  if (p.borderWalkIndex >= static_cast<int>(m_borderList.size())) {
    p.borderWalkIndex = -2;
    return;
  }
  p.borderWalkTimer += dt;
  if (p.borderWalkTimer > p.borderWalkStep) {
    p.borderWalkTimer = 0.0f;
    ++p.borderWalkIndex;
    if (p.borderWalkIndex >= static_cast<int>(m_borderList.size())) p.borderWalkIndex = -2;
  }
}

void BOARD_LOGIC::TickFinish(float dt) {
  BOARD_PROGRESS& p = m_progress;
  if (p.finishIndex < 0) return;
  p.finishTimer += dt;
  if (p.finishTimer > 0.3f) {
    p.finishTimer = 0.0f;
    if (p.flashesLeft > 0) {
      --p.flashesLeft;
      p.finishIndex = m_rng.Int(0, m_columns * m_rows - 1);
    } else {
      p.finishIndex = -2;
    }
  }
}

}  // namespace GAME
