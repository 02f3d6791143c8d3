// Joining dropped pieces to their neighbours, fast placing onto the picture's place, the per-frame
// re-alignment of groups and the pull of the finished frame onto the board.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "GAME/board/BOARD_LOGIC.h"

namespace GAME {

namespace {

// Horizontal and vertical step of a piece: its cell size, swapped when it lies on its side.
VECTOR2I Steps(const PUZZLE_PIECE& p) {
  return p.turns % 2 == 0 ? p.cellSize : VECTOR2I{p.cellSize.y, p.cellSize.x};
}

}  // namespace

// Only grid neighbours can pass the neighbour test, so they are the only candidates. They are taken
// from the back of the z-order to the front and fixed before the first join, so a join that reorders
// the z-order cannot make the scan skip a partner.
std::vector<int> BOARD_LOGIC::NeighboursByDepth(int id) const {
  const PUZZLE_PIECE& p = m_pieces[id];
  std::vector<int> ids;
  if (p.row > 0) ids.push_back(id - m_columns);
  if (p.column > 0) ids.push_back(id - 1);
  if (p.column < m_columns - 1) ids.push_back(id + 1);
  if (p.row < m_rows - 1) ids.push_back(id + m_columns);
  std::sort(ids.begin(), ids.end(), [&](int a, int b) { return m_zPos[a] > m_zPos[b]; });
  return ids;
}

bool BOARD_LOGIC::TryConnect(int id) {
  bool joined = false;
  for (int n : NeighboursByDepth(id)) {
    if (!IsNear(id, n)) continue;
    std::printf("Radius ok\n");
    if (AreNeighbours(id, n) == 0) continue;
    std::printf("Test complete\n");
    if (!SideFits(id, n)) continue;
    PlaceNextTo(id, n);
    JoinPieces(id, n);
    joined = true;
  }
  if (!joined) std::printf("BANZAI NO NO NO \n");
  return joined;
}

bool BOARD_LOGIC::IsNear(int a, int b) const {
  const PUZZLE_PIECE& A = m_pieces[a];
  const PUZZLE_PIECE& B = m_pieces[b];
  const int64_t dx = int64_t{A.GetX()} - B.GetX();
  const int64_t dy = int64_t{A.GetY()} - B.GetY();
  // Squared in 64 bits: a piece far off the screen must not overflow the distance.
  const int64_t d = static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  return std::abs(d - B.cellSize.y) <= 9 || std::abs(d - B.cellSize.x) <= 9;
}

// A piece in its quarter turn still counts its old turns while its outline already has the new
// ones: it joins nothing until the turn has ended.
int BOARD_LOGIC::AreNeighbours(int a, int b) const {
  const PUZZLE_PIECE& A = m_pieces[a];
  const PUZZLE_PIECE& B = m_pieces[b];
  if (A.turnProgress > 0.0f || B.turnProgress > 0.0f) return 0;
  if (A.turns != B.turns) return 0;
  if (A.group != 0 && A.group == B.group) return 0;
  if (A.visibility != 1.0f || B.visibility != 1.0f) return 0;
  if (A.row == B.row && std::abs(A.column - B.column) == 1) return 1;
  if (A.column == B.column && std::abs(A.row - B.row) == 1) return 2;
  return 0;
}

// The grid offset from B to A, turned as the pieces are turned, must be the screen direction from
// B to A, with the pieces no more than 9 pixels apart across that direction.
bool BOARD_LOGIC::SideFits(int a, int b) const {
  const PUZZLE_PIECE& A = m_pieces[a];
  const PUZZLE_PIECE& B = m_pieces[b];
  int u = A.column - B.column;
  int v = A.row - B.row;
  for (int r = 0; r < A.turns; ++r) {
    const int t = u;
    u = -v;
    v = t;
  }
  const int ax = A.GetX(), ay = A.GetY(), bx = B.GetX(), by = B.GetY();
  if (ay > by && std::abs(ax - bx) <= 9 && u == 0 && v == 1) return true;    // below
  if (ax < bx && std::abs(ay - by) <= 9 && u == -1 && v == 0) return true;   // left
  if (ay < by && std::abs(ax - bx) <= 9 && u == 0 && v == -1) return true;   // above
  return ax > bx && std::abs(ay - by) <= 9 && u == 1 && v == 0;             // right
}

// The dropped side moves to its partner, unless it lies on its place: then the partner's side comes
// to it instead (a placed piece never moves). That side is the partner's group, or the partner alone:
// a selection the partner belongs to takes no part in the join.
void BOARD_LOGIC::PlaceNextTo(int a, int b) {
  const PUZZLE_PIECE& A = m_pieces[a];
  const PUZZLE_PIECE& B = m_pieces[b];
  const VECTOR2I step = Steps(A);
  const int ax = A.GetX(), ay = A.GetY(), bx = B.GetX(), by = B.GetY();
  int x = bx;
  int y = by;
  if (std::abs(ax - bx) > 9) {
    if (std::abs(ay - by) > 9) return;
    x = bx < ax ? bx + step.x : bx - step.x;
  } else {
    y = by < ay ? by + step.y : by - step.y;
  }
  const float dx = static_cast<float>(x - ax);
  const float dy = static_cast<float>(y - ay);
  if (!A.placed) {
    MoveHeld(a, dx, dy);
  } else if (B.group != 0) {
    MoveGroup(B.group, -dx, -dy);
  } else if (!B.placed) {
    m_pieces[b].MoveBy(-dx, -dy);
  }
}

void BOARD_LOGIC::JoinPieces(int a, int b) {
  if (m_progress.heldTime < 2.0f) m_counters.regFastGlue = SaturatedAdd(m_counters.regFastGlue, 1);
  const int points = ScoreJoin(a, b);
  PUZZLE_PIECE& A = m_pieces[a];
  PUZZLE_PIECE& B = m_pieces[b];
  A.inPocket = 0;
  B.inPocket = 0;
  BOARD_EVENT popup;
  popup.kind = BOARD_EVENT::KIND::JOIN_POPUP;
  popup.x = static_cast<int>((A.position.x + B.position.x) * 0.5f);
  popup.y = static_cast<int>((A.position.y + B.position.y) * 0.5f);
  popup.radius = static_cast<int>(static_cast<float>(A.cellSize.x) / 1.5f);
  popup.points = points;
  Emit(popup);

  const int group = ++m_counters.cstr;
  const int groupA = A.group;
  const int groupB = B.group;
  if (groupA != 0) {
    RenameGroup(groupA, group);
  } else {
    A.group = group;
  }
  if (groupB != 0) {
    RenameGroup(groupB, group);
  } else {
    B.group = group;
  }
  // Joined to a piece on its place, the other side lies on its own place too.
  if (A.placed || B.placed) SetPlaced(a);
  A.lift = 0.0f;
  RaiseGroup(group, true);
  SetGroupLift(1, group, true);
  SetGroupLift(-1, group, false);
  m_progress.lastDroppedGroup = group;
  m_progress.lastJoinedGroup = group;
  ClearHint();
}

void BOARD_LOGIC::RenameGroup(int oldGroup, int newGroup) {
  for (PUZZLE_PIECE& p : m_pieces) {
    if (p.group == oldGroup) p.group = newGroup;
  }
}

// The members of the dropped group are offered in z-order; the first member that joins renames the
// group, which ends the walk.
void BOARD_LOGIC::ConnectGroup(int id) {
  const int group = m_pieces[id].group;
  std::vector<int> run;
  for (int z : m_z) {
    if (m_pieces[z].group == group) {
      run.push_back(z);
    } else if (!run.empty()) {
      break;
    }
  }
  for (int member : run) {
    if (m_pieces[member].group != group) break;
    bool joined = false;
    while (TryConnect(member)) joined = true;
    if (joined) break;
  }
}

// The piece's place on the board, from the picture's native size (the pieces are cut at it).
VECTOR2I BOARD_LOGIC::BoardPlace(int id) const {
  const PUZZLE_PIECE& p = m_pieces[id];
  const VECTOR2I cell = m_pieces[0].cellSize;
  const float left = static_cast<float>(m_metrics.centre.x) - static_cast<float>(m_metrics.pictureW) / 2.0f +
                     static_cast<float>(cell.x / 2);
  const float top = static_cast<float>(m_metrics.centre.y) - static_cast<float>(m_metrics.pictureH) / 2.0f +
                    static_cast<float>(cell.y / 2);
  return {static_cast<int>(left) + p.column * cell.x, static_cast<int>(top) + p.row * cell.y};
}

// A piece still in its quarter turn is not upright yet, whatever its turn count says.
bool BOARD_LOGIC::TryPlaceOnBoard(int id) {
  const PUZZLE_PIECE& p = m_pieces[id];
  if (p.turns != 0 || p.turnProgress > 0.0f) return false;
  const VECTOR2I place = BoardPlace(id);
  const int64_t dx = int64_t{place.x} - p.GetX();
  const int64_t dy = int64_t{place.y} - p.GetY();
  const int64_t d = static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  if (!(d < p.cellSize.x / 3 || d < p.cellSize.y / 3)) return false;
  MoveHeld(id, static_cast<float>(dx), static_cast<float>(dy));
  SetPlaced(id);
  return true;
}

// Placed pieces lie exactly on their places (whole pixels, so a save gives them back as placed) and
// leave the selection: they can no longer be moved with it.
void BOARD_LOGIC::SetPlaced(int id) {
  const int group = m_pieces[id].group;
  for (int i = 0; i < static_cast<int>(m_pieces.size()); ++i) {
    PUZZLE_PIECE& p = m_pieces[i];
    if (i != id && (group == 0 || p.group != group)) continue;
    const VECTOR2I place = BoardPlace(i);
    p.PlaceAt(place.x, place.y);
    p.placed = true;
    p.selected = false;
  }
}

void BOARD_LOGIC::RealignGroups() {
  int singles = 0;
  for (const PUZZLE_PIECE& p : m_pieces) singles += p.group == 0 ? 1 : 0;
  m_counters.looseSingles = singles;
  for (int i = 0; i < static_cast<int>(m_pieces.size()); ++i) {
    const PUZZLE_PIECE& p = m_pieces[i];
    if (p.group == 0 || p.turnProgress > 0.0f) continue;
    const auto same = [&](int n) { return m_pieces[n].group == p.group; };
    if (p.row > 0 && same(i - m_columns)) RealignPair(i, i - m_columns);
    if (p.column > 0 && same(i - 1)) RealignPair(i, i - 1);
    if (p.column < m_columns - 1 && same(i + 1)) RealignPair(i + 1, i);
    if (p.row < m_rows - 1 && same(i + m_columns)) RealignPair(i + m_columns, i);
  }
}

void BOARD_LOGIC::RealignPair(int m, int r) {
  const PUZZLE_PIECE& M = m_pieces[m];
  const PUZZLE_PIECE& R = m_pieces[r];
  const VECTOR2I step = Steps(M);
  const int mx = M.GetX(), my = M.GetY(), rx = R.GetX(), ry = R.GetY();
  int x = mx;
  int y = my;
  if (static_cast<float>(step.y) / 1.5f > static_cast<float>(std::abs(mx - rx))) {
    x = rx;
    y = my > ry ? ry + step.y : ry - step.y;
  } else if (static_cast<float>(step.x) / 1.5f > static_cast<float>(std::abs(my - ry))) {
    y = ry;
    x = mx > rx ? rx + step.x : rx - step.x;
  } else {
    return;
  }
  MoveGridPiece(m, x - mx, y - my);
}

void BOARD_LOGIC::MoveGridPiece(int id, int dx, int dy) {
  if (!m_pieces[id].placed) m_pieces[id].MoveBy(static_cast<float>(dx), static_cast<float>(dy));
}

// The finished frame turns upright and lies exactly on the picture's place.
void BOARD_LOGIC::PlaceMainGroup() {
  const int frame = FrameGroup();
  if (frame == 0) return;
  const PUZZLE_PIECE& first = m_pieces[0];
  if (first.turns > 0) {
    for (int i = 0; i < 4 - first.turns; ++i) RotateGroup(frame, first.GetX(), first.GetY());
  }
  const VECTOR2I place = BoardPlace(0);
  const int saved = m_counters.regBr;
  m_counters.regBr = 2;
  MoveGroupBy(frame, place.x - first.GetX(), place.y - first.GetY());
  m_counters.regBr = saved;
}

}  // namespace GAME
