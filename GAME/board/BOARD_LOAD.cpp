// Builds the board's pieces from a fresh cut, and puts a saved game back over such a cut.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "GAME/board/BOARD_LOGIC.h"
#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/board/SAVED_PUZZLE.h"

namespace GAME {

void BOARD_LOGIC::LoadCut(const CUT_RESULT& cut, int Min, bool rotation) {
  const CUT_GRID& grid = cut.outlines.grid;
  std::vector<PUZZLE_PIECE> pieces(cut.pieces.size());
  const std::span<const VECTOR2I> points(cut.outlines.points);
  for (size_t i = 0; i < cut.pieces.size(); ++i) {
    const CUT_PIECE& c = cut.pieces[i];
    const size_t first = i * kOutlinePoints;
    if (first + kOutlinePoints <= points.size()) pieces[i].SetOutline(points.subspan(first, kOutlinePoints));
    pieces[i].Init(c.column, c.row, c.target.x, c.target.y, grid.cellW, grid.cellH, c.start.x, c.start.y, c.turns,
                   c.border, c.speed);
  }
  LoadPieces(grid.columns, grid.rows, std::move(pieces), cut.borderList, cut.borderStep, Min, rotation);
}

void BOARD_LOGIC::RestoreSaved(const SAVED_PUZZLE& saved) {
  const size_t n = std::min(saved.pieces.size(), m_pieces.size());
  for (size_t i = 0; i < n; ++i) {
    const SAVED_PIECE& s = saved.pieces[i];
    PUZZLE_PIECE& p = m_pieces[i];
    p.position = {s.posx, s.posy};
    p.SetTarget(static_cast<int>(s.posx), static_cast<int>(s.posy));
    p.velocity = {0, 0};
    // The cut without rotation left the outline upright: the saved turns are applied once.
    p.turns = s.trt;
    p.angle = static_cast<float>(p.turns) * 1.570796325f;
    p.ApplyRotation();
    p.group = s.nstr;
    p.inPocket = s.BK;
    p.lift = 0.0f;
    p.liftDir = 0;
    p.placed = false;
  }
  RegroupAfterLoad();

  BOARD_COUNTERS& c = m_counters;
  c = BOARD_COUNTERS{};
  c.regT = saved.regT;
  c.regTa = saved.regTa;
  c.regH = saved.regH;
  c.regCg = saved.regCg;
  c.regSc = saved.regSc;
  c.regPf = saved.regPf;
  c.regGVN = saved.regGVN != 0 ? 1 : 0;
  c.regGVN2 = saved.regGVN2 != 0 ? 1 : 0;
  c.regFastGlue = saved.regFastGlue;
  c.cstr = saved.cstr;
  // The file's fragment counters are only a claim: the z-order and the finish depend on them, so they
  // come from the groups actually restored.
  std::vector<int> groups(m_pieces.size());
  std::vector<uint8_t> border(m_pieces.size());
  for (size_t i = 0; i < m_pieces.size(); ++i) {
    groups[i] = m_pieces[i].group;
    border[i] = m_pieces[i].border ? 1 : 0;
    c.cstr = std::max(c.cstr, groups[i]);
  }
  const GROUP_COUNTS counts = RecountGroups(groups, border);
  c.regF = counts.regF;
  c.regBr = counts.regBr;
  c.regFinishP = FrameGroup() != 0 ? counts.regFinishP : 0;
  c.looseSingles = counts.loose;

  if (c.regBr <= 1) {
    if (FrameGroup() != 0) LowerGroup(FrameGroup(), true);
    m_progress.borderWalkIndex = -2;
  }
  RestorePlaced();
  if (c.regF <= 1 && m_progress.finishIndex == -1) m_progress.finishIndex = 0;
}

// Only fast collecting lays a piece on its place, but a save from before it laid them on whole pixels
// may hold fractions (the fly-in and the drag leave them): within half a pixel counts. A group is
// placed when every member lies on its place. The finished frame, which also lies there, is held by
// the border lock instead. A single piece placed again goes behind the loose pieces, as in play (the
// groups already lie behind them), so a loose piece resting on it stays on top and can be taken.
void BOARD_LOGIC::RestorePlaced() {
  std::unordered_map<int, bool> groupOnPlace;
  std::vector<uint8_t> onPlace(m_pieces.size(), 0);
  for (size_t i = 0; i < m_pieces.size(); ++i) {
    const PUZZLE_PIECE& p = m_pieces[i];
    const VECTOR2I place = BoardPlace(static_cast<int>(i));
    onPlace[i] = p.turns == 0 && p.inPocket == 0 && std::fabs(p.position.x - static_cast<float>(place.x)) <= 0.5f &&
                 std::fabs(p.position.y - static_cast<float>(place.y)) <= 0.5f;
    if (p.group == 0) continue;
    const auto [it, first] = groupOnPlace.try_emplace(p.group, true);
    it->second = it->second && onPlace[i] != 0;
  }
  for (size_t i = 0; i < m_pieces.size(); ++i) {
    const PUZZLE_PIECE& p = m_pieces[i];
    if (IsLockedGroup(p.group)) continue;
    const bool placed = p.group == 0 ? onPlace[i] != 0 : groupOnPlace[p.group];
    if (!placed || p.placed) continue;
    SetPlaced(static_cast<int>(i));
    if (p.group == 0) LowerPiece(static_cast<int>(i));
  }
}

void BOARD_LOGIC::FillSaved(SAVED_PUZZLE& saved) const {
  const BOARD_COUNTERS& c = m_counters;
  saved.regT = c.regT;
  saved.regTa = c.regTa;
  saved.regH = c.regH;
  saved.regCg = c.regCg;
  saved.regSc = c.regSc;
  saved.regPf = c.regPf;
  saved.regBr = c.regBr;
  saved.regF = c.regF;
  saved.rt = m_tools.rotation;
  saved.fly = m_tools.preview;
  saved.frame = m_tools.ghost;
  saved.regGVN = c.regGVN != 0 ? 1 : 0;
  saved.regGVN2 = c.regGVN2 != 0 ? 1 : 0;
  saved.regFastGlue = c.regFastGlue;
  saved.regFinishP = c.regFinishP;
  saved.cstr = c.cstr;
  saved.pieces.clear();
  saved.pieces.reserve(m_pieces.size());
  for (const PUZZLE_PIECE& p : m_pieces) {
    SAVED_PIECE s;
    s.posx = p.position.x;
    s.posy = p.position.y;
    s.trt = p.turns;
    if (p.turnProgress > 0.0f) {
      // Caught in a running turn: its outline already has the new orientation, so it is saved where
      // and as the turn ends.
      s.posx = p.turnPivot.x - (p.turnStart.y - p.turnPivot.y);
      s.posy = p.turnPivot.y + (p.turnStart.x - p.turnPivot.x);
      s.trt = (p.turns + 1) % 4;
    }
    s.nstr = p.group;
    s.BK = p.inPocket != 0 ? 1 : 0;
    saved.pieces.push_back(s);
  }
}

}  // namespace GAME
