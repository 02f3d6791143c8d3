// Set-up, the per-frame tick and the drawing order of the board's logic.
#include "GAME/board/BOARD_LOGIC.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "ST/shell/RANDOM_GEN.h"

namespace GAME {

BOARD_LOGIC::BOARD_LOGIC(const BOARD_METRICS& metrics, RANDOM_GEN& rng) : m_metrics(metrics), m_rng(rng) {
  SetPlayArea(metrics.width, metrics.height);
  m_pocket.Layout(metrics);
  ResetCounters();
}

void BOARD_LOGIC::SetMetrics(const BOARD_METRICS& metrics) {
  m_metrics = metrics;
  m_pocket.Layout(metrics);
}

void BOARD_LOGIC::SetPlayArea(int width, int height) {
  m_playTL = {50, 50};
  m_tableBR = {width - 50, height - 50};
  SetPanelTop(m_panelTop);
}

// A piece under the panel would be hidden by it and its presses taken by the panel's tools.
void BOARD_LOGIC::SetPanelTop(int y) {
  m_panelTop = y;
  m_playBR = m_tableBR;
  if (y > 0 && y < m_playBR.y) m_playBR.y = std::max(y, m_playTL.y + 1);
}

void BOARD_LOGIC::LoadPieces(int columns, int rows, std::vector<PUZZLE_PIECE> pieces, std::vector<int> borderList,
                             float borderStep, int Min, bool rotation) {
  m_columns = columns;
  m_rows = rows;
  m_Min = Min;
  m_tools.rotation = rotation;
  m_pieces = std::move(pieces);
  m_borderList = std::move(borderList);
  m_z.resize(m_pieces.size());
  for (size_t i = 0; i < m_z.size(); ++i) m_z[i] = static_cast<int>(i);
  ReindexZ();
  m_progress = BOARD_PROGRESS{};
  m_progress.borderWalkStep = borderStep;
  m_progress.flashesLeft = 12;
  m_band = BOARD_BAND{};
  m_hint = BOARD_HINT{};
  m_held = -1;
  ResetCounters();
}

std::vector<BOARD_EVENT> BOARD_LOGIC::TakeEvents() {
  std::vector<BOARD_EVENT> events;
  events.swap(m_events);
  return events;
}

int BOARD_LOGIC::FrameGroup() const { return m_pieces.empty() ? 0 : m_pieces[0].group; }

bool BOARD_LOGIC::IsLockedGroup(int group) const {
  return group != 0 && group == FrameGroup() && m_counters.regBr == 1;
}

int BOARD_LOGIC::GroupRunFront(int z) const {
  const int group = m_pieces[m_z[z]].group;
  while (z > 0 && m_pieces[m_z[z - 1]].group == group) --z;
  return z;
}

int BOARD_LOGIC::ZPosition(int id) const { return m_zPos[id]; }

void BOARD_LOGIC::ReindexZ() {
  m_zPos.resize(m_z.size());
  for (size_t i = 0; i < m_z.size(); ++i) m_zPos[m_z[i]] = static_cast<int>(i);
}

// Drawing order.

void BOARD_LOGIC::RaisePiece(int id) {
  const auto it = m_z.begin() + m_zPos[id];
  std::rotate(m_z.begin(), it, it + 1);
  ReindexZ();
}

void BOARD_LOGIC::RaiseGroup(int group, bool lift) {
  std::stable_partition(m_z.begin(), m_z.end(), [&](int id) { return m_pieces[id].group == group; });
  ReindexZ();
  for (PUZZLE_PIECE& p : m_pieces) {
    if (p.group != group) continue;
    if (lift) {
      p.liftDir = 1;
    } else {
      p.lift = 0.0f;
    }
  }
}

// The group goes behind everything, or, once the border is complete, just in front of the frame
// group lying at the back. A count restored from a save can exceed the pieces in play: the block
// then starts at the front instead of before it.
void BOARD_LOGIC::LowerGroup(int group, bool settle) {
  const int size = static_cast<int>(m_z.size());
  int tail = 0;
  if (m_counters.regBr <= 1 && m_counters.regF > 1 && !(group != 0 && group == FrameGroup())) {
    tail = std::max(0, m_counters.regFinishP);
  }
  std::vector<int> members, others;
  members.reserve(m_z.size());
  others.reserve(m_z.size());
  for (int id : m_z) (m_pieces[id].group == group ? members : others).push_back(id);
  tail = std::min(tail, std::min(static_cast<int>(others.size()), size - 1));
  const size_t front = others.size() - static_cast<size_t>(tail);
  m_z.assign(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(front));
  m_z.insert(m_z.end(), members.begin(), members.end());
  m_z.insert(m_z.end(), others.begin() + static_cast<std::ptrdiff_t>(front), others.end());
  ReindexZ();
  if (settle) {
    for (int id : members) m_pieces[id].liftDir = -1;
  }
}

// A single piece goes behind the loose single pieces but stays in front of the groups at the back.
int BOARD_LOGIC::LowerPiece(int id) {
  PUZZLE_PIECE& piece = m_pieces[id];
  const int z = m_zPos[id];
  if (piece.group != 0) return z + 1;
  int target = static_cast<int>(m_z.size()) - 1;
  if (m_counters.regBr <= 1 && m_counters.regF > 1) target -= m_counters.regFinishP;
  target = std::clamp(target, 0, static_cast<int>(m_z.size()) - 1);
  while (target != 0 && m_pieces[m_z[target]].group != 0) {
    --target;
    std::printf("k= %d\n", target);
  }
  m_z.erase(m_z.begin() + z);
  m_z.insert(m_z.begin() + std::min(target, static_cast<int>(m_z.size())), id);
  ReindexZ();
  piece.liftDir = -1;
  return target + 1;
}

// Each group is sent behind the single pieces once. Lowering every grouped grid piece's group in
// grid order leaves the groups ordered by the grid index of their last member, the group met last
// at the very back; lowering each distinct group once in that order gives the same z-order.
void BOARD_LOGIC::RegroupAfterLoad() {
  std::vector<std::pair<int, int>> lastSeen;  // (last grid index, group)
  std::unordered_set<int> seen;
  for (int i = static_cast<int>(m_pieces.size()) - 1; i >= 0; --i) {
    const int g = m_pieces[i].group;
    if (g == 0 || !seen.insert(g).second) continue;
    lastSeen.emplace_back(i, g);
  }
  std::sort(lastSeen.begin(), lastSeen.end());
  for (const auto& [index, group] : lastSeen) {
    LowerGroup(group, true);
    SetGroupLift(-1, group, false);
  }
}

// One update of play.

void BOARD_LOGIC::Advance(float dt) {
  // The clock stops at the last join: the finish flashes are no play time.
  if (m_counters.regF > 1) {
    m_counters.regTa += dt;
    m_counters.regT += dt;
  }
  m_score.Tick(dt);
  Tick(dt);
  if (m_band.on) UpdateBandSelection();
}

int BOARD_LOGIC::HandlePlay(const BOARD_INPUT& input, BOARD_UI& ui, float dt) {
  m_mouse = {input.mouseX, input.mouseY};
  const int pocket = m_pocket.Update(dt, ui, m_events);
  if (pocket == 1) {
    m_counters.regGVN = 1;
    ClearHint();
    ClearSelection();
    m_band.on = false;
    return 0;
  }
  if (pocket == -2) return 0;
  const int code = HandleMouse(input, ui);
  if (code != 0) return code;
  return m_counters.regF == 1 ? 1 : 0;
}

void BOARD_LOGIC::Tick(float dt) {
  m_progress.heldTime = m_held >= 0 ? m_progress.heldTime + dt : 0.0f;
  TickPieces(dt);
  if (m_counters.regBr <= 1) PlaceMainGroup();
  if (m_progress.lastJoinedGroup != -1) {
    m_progress.glowPhase += 3.14159265f * dt;
    if (m_progress.glowPhase > 3.14159265f) {
      m_progress.glowPhase = 0.0f;
      m_progress.lastJoinedGroup = -1;
    }
  }
  TickBorderWalk(dt);
  TickFinish(dt);
  const float interval = static_cast<float>(m_Min) * 0.003f;
  if (m_progress.sparkleTimer >= interval) m_progress.sparkleTimer = 0.0f;
  m_progress.sparkleTimer += dt;
}

void BOARD_LOGIC::TickPieces(float dt) {
  const float interval = static_cast<float>(m_Min) * 0.003f;
  const bool sparkle = m_hint.shown && m_progress.sparkleTimer >= interval;
  const int dropped = m_progress.lastDroppedGroup;
  bool settled = false;
  for (int id : m_z) {
    PUZZLE_PIECE& p = m_pieces[id];
    p.Update(m_tools.borderFilter, dt);
    p.hover = false;
    PushBack(id, dt);
    if (dropped != -1 && p.group == dropped && p.lift == 0.0f) settled = true;
    if (sparkle && InHintCell(p)) {
      BOARD_EVENT e;
      e.kind = BOARD_EVENT::KIND::ICE_SPARKLE;
      e.radius = std::min(static_cast<int>(0.7f * static_cast<float>(p.cellSize.x)),
                          static_cast<int>(0.7f * static_cast<float>(p.cellSize.y)));
      VECTOR2F at = p.position;
      if (p.inPocket != 0) {
        const VECTOR2F offset = m_pocket.SlideOffset();
        at = {at.x + offset.x, at.y + offset.y};
      }
      e.x = static_cast<int>(at.x);
      e.y = static_cast<int>(at.y);
      Emit(e);
    }
  }
  if (settled) {
    LowerGroup(dropped, false);
    m_progress.lastDroppedGroup = -1;
  }
}

BOARD_LOGIC::RESTING_BOUNDS BOARD_LOGIC::RestingBounds(const PUZZLE_PIECE& p) const {
  const VECTOR2I extent = p.turns % 2 == 0 ? p.cellSize : VECTOR2I{p.cellSize.y, p.cellSize.x};
  const float halfW = static_cast<float>(extent.x / 2);
  const float halfH = static_cast<float>(extent.y / 2);
  return {static_cast<float>(m_playTL.x) + halfW, static_cast<float>(m_playTL.y) + halfH,
          static_cast<float>(m_playBR.x) - halfW, static_cast<float>(m_playBR.y) - halfH};
}

// A resting piece outside the play rectangle (or beyond the open pocket's area) slides back at
// 1000 pixels per second, pulling its group or selection along. Each push stops at the edge it pushes
// from, however long the frame was; a placed piece stays where it is. The piece is kept inside by its
// half width across and its half height down, as it lies turned: a piece resting on its place in the
// solved picture is inside whenever the picture's grid is.
void BOARD_LOGIC::PushBack(int id, float step) {
  const PUZZLE_PIECE& p = m_pieces[id];
  if (p.placed || p.lift != 0.0f || p.velocity.x != 0 || p.velocity.y != 0) return;
  const RESTING_BOUNDS b = RestingBounds(p);
  const float move = 1000.0f * step;
  if (p.position.x > b.right) MoveHeld(id, -std::min(move, p.position.x - b.right), 0.0f);
  if (p.position.x < b.left) MoveHeld(id, std::min(move, b.left - p.position.x), 0.0f);
  if (p.position.y < b.top) MoveHeld(id, 0.0f, std::min(move, b.top - p.position.y));
  if (p.position.y > b.bottom) MoveHeld(id, 0.0f, -std::min(move, p.position.y - b.bottom));
  if (p.inPocket != 0) {
    const float pocketRight = static_cast<float>(m_pocket.openW) - static_cast<float>(p.cellSize.x) / 1.2f;
    const float pocketBottom = static_cast<float>(m_pocket.openH) - static_cast<float>(p.cellSize.y) / 1.2f;
    if (p.position.x > pocketRight) MoveHeld(id, -std::min(move, p.position.x - pocketRight), 0.0f);
    if (p.position.y > pocketBottom) MoveHeld(id, 0.0f, -std::min(move, p.position.y - pocketBottom));
  }
}

bool BOARD_LOGIC::InHintCell(const PUZZLE_PIECE& p) const {
  for (const VECTOR2I& cell : m_hint.cells) {
    if (p.column == cell.x && p.row == cell.y) return true;
  }
  return false;
}

int BOARD_LOGIC::CountGroup(int group) const {
  int n = 0;
  for (const PUZZLE_PIECE& p : m_pieces) n += p.group == group ? 1 : 0;
  return n;
}

bool BOARD_LOGIC::HoldsPlaced(int group) const {
  return group != 0 &&
         std::any_of(m_pieces.begin(), m_pieces.end(), [&](const PUZZLE_PIECE& p) { return p.group == group && p.placed; });
}

bool BOARD_LOGIC::GroupHasBorder(int group) const {
  return std::any_of(m_pieces.begin(), m_pieces.end(), [&](const PUZZLE_PIECE& p) { return p.group == group && p.border; });
}

}  // namespace GAME
