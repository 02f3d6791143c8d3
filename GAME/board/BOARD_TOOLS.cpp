// The play panel's tools: the hint, the sort and the four toggles.
#include <algorithm>
#include <cstdlib>

#include "GAME/board/BOARD_LOGIC.h"
#include "ST/shell/RANDOM_GEN.h"

namespace GAME {

bool BOARD_LOGIC::Toggle(bool& flag) {
  flag = !flag;
  Emit(flag ? BOARD_SOUND::tools_on : BOARD_SOUND::tools_off);
  return flag;
}

bool BOARD_LOGIC::ToggleGhost() { return Toggle(m_tools.ghost); }
bool BOARD_LOGIC::ToggleMagnifier() { return Toggle(m_tools.magnifier); }
bool BOARD_LOGIC::ToggleFlyFrame() { return Toggle(m_tools.preview); }

// After the border walk the filter has nothing left to show and cannot be switched on; one switched on
// during the walk must still go off, or the inner pieces would stay hidden.
bool BOARD_LOGIC::ToggleBorderFilter() {
  if (m_progress.borderWalkIndex == -2 && !m_tools.borderFilter) return false;
  return Toggle(m_tools.borderFilter);
}

void BOARD_LOGIC::ClearHint() {
  m_hint.shown = false;
  for (PUZZLE_PIECE& p : m_pieces) p.hint = false;
}

bool BOARD_LOGIC::ShowHint() {
  if (m_counters.regF <= 1 || m_z.empty()) return false;
  Emit(BOARD_SOUND::tools_hint);
  // The hinted pieces come to the front but stay down on the table: a group lifted here would have
  // nothing to set it down again until it is next dropped or joined, and would lie over the pocket
  // with a lifted piece's wide shadow meanwhile.
  const auto bring = [&](int id) {
    const PUZZLE_PIECE& p = m_pieces[id];
    if (p.group == 0) {
      RaisePiece(id);
    } else if (!p.border) {
      RaiseGroup(p.group, false);
    }
  };
  // Every attempt is measured against the hint shown last, also after attempts that found no partner.
  const BOARD_HINT previous = m_hint;
  const int attempts = 2 * m_columns * m_rows;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const int s = m_z[m_rng.Int(0, static_cast<int>(m_z.size()) - 1)];
    const PUZZLE_PIECE& S = m_pieces[s];
    if (m_tools.borderFilter && !S.border) continue;
    if (InClosedPocket(S)) continue;
    const bool sameLine = S.row == previous.cells[0].y || S.row == previous.cells[1].y ||
                          S.column == previous.cells[0].x || S.column == previous.cells[1].x;
    if (sameLine) continue;
    bring(s);
    ClearHint();
    m_pieces[s].hint = true;
    // The first partner in z-order among the grid neighbours.
    std::vector<int> partners = NeighboursByDepth(s);
    std::reverse(partners.begin(), partners.end());
    for (int n : partners) {
      const PUZZLE_PIECE& P = m_pieces[n];
      if (m_tools.borderFilter && !P.border) continue;
      if (P.group != 0 && P.group == S.group) continue;
      if (InClosedPocket(P)) continue;
      m_pieces[n].hint = true;
      bring(n);
      m_hint.cells[0] = {m_pieces[s].column, m_pieces[s].row};
      m_hint.cells[1] = {P.column, P.row};
      m_hint.shown = true;
      m_counters.regH = SaturatedAdd(m_counters.regH, 1);
      return true;
    }
    m_pieces[s].hint = false;
  }
  ClearHint();
  return false;
}

void BOARD_LOGIC::SortPieces() {
  Emit(BOARD_SOUND::tools_sort);
  std::vector<int> loose;
  for (int id = 0; id < static_cast<int>(m_pieces.size()); ++id) {
    if (m_pieces[id].inPocket == 0) loose.push_back(id);
  }
  const int n = static_cast<int>(loose.size());
  const int q = n / 4 + 1;
  m_counters.regGVN2 = 1;
  if (m_pieces.empty()) return;
  const int w = m_pieces[0].cellSize.x;
  const int cx = m_metrics.centre.x;
  const int cy = m_metrics.centre.y;
  const auto movable = [&](const PUZZLE_PIECE& p) {
    return p.group == 0 && p.inPocket == 0 && p.visibility != 0.0f && !p.placed;
  };
  for (int j = 0; j < q; ++j) {
    for (int k = 0; k < 4; ++k) {
      const int index = k * q + j;
      if (index >= n) continue;
      PUZZLE_PIECE& p = m_pieces[loose[index]];
      if (!movable(p)) continue;
      const bool rightHalf = k == 1 || k == 3;
      const bool bottomHalf = k >= 2;
      const float x0 = static_cast<float>(rightHalf ? cx + w : m_playTL.x + w);
      const float x1 = static_cast<float>(rightHalf ? m_playBR.x - w : cx - w);
      const float y0 = static_cast<float>(bottomHalf ? cy + w : m_playTL.y + w);
      const float y1 = static_cast<float>(bottomHalf ? m_playBR.y - w : cy - w);
      const int y = static_cast<int>(m_rng.Float(y0, y1));
      const int x = static_cast<int>(m_rng.Float(x0, x1));
      p.SetTarget(x, y);
    }
  }
  const int last = m_columns * m_rows - 1;
  const std::pair<int, VECTOR2I> corners[] = {
      {0, {m_playTL.x + w, m_playTL.y + w}},
      {m_columns - 1, {m_playBR.x - w, m_playTL.y + w}},
      {m_columns * (m_rows - 1), {m_playTL.x + w, m_playBR.y - w}},
      {last, {m_playBR.x - w, m_playBR.y - w}},
  };
  for (const auto& [id, at] : corners) {
    if (id < 0 || id > last) continue;
    PUZZLE_PIECE& p = m_pieces[id];
    if (movable(p)) p.SetTarget(at.x, at.y);
  }
}

}  // namespace GAME
