// The rubber band, the selection it makes, parking pieces in the pocket, and the pocket's slide.
#include <algorithm>
#include <unordered_map>

#include "GAME/board/BOARD_LOGIC.h"
#include "ST/shell/RANDOM_GEN.h"

namespace GAME {

// The band starts as an empty rectangle at the press point, with nothing selected and no piece
// held.
void BOARD_LOGIC::StartBand(int x, int y) {
  ResetBandRect();
  ClearSelection();
  m_held = -1;
  m_band.on = true;
  m_band.anchor = m_band.corner = {x, y};
  m_band.rectPos = m_band.anchor;
}

void BOARD_LOGIC::UpdateBandSelection() {
  const float left = static_cast<float>(std::min(m_band.anchor.x, m_band.corner.x));
  const float right = static_cast<float>(std::max(m_band.anchor.x, m_band.corner.x));
  const float top = static_cast<float>(std::min(m_band.anchor.y, m_band.corner.y));
  const float bottom = static_cast<float>(std::max(m_band.anchor.y, m_band.corner.y));
  // Where each group's run begins, so selecting a run does not walk the z-order from the front.
  std::unordered_map<int, int> firstOfGroup;
  // The walk runs from the back to the front, so the front-most index of each group overwrites the
  // others. For example, a group at z 2, 3 and 7 maps to 2.
  for (int z = static_cast<int>(m_z.size()) - 1; z >= 0; --z) firstOfGroup[m_pieces[m_z[z]].group] = z;

  int i = 0;
  while (i < static_cast<int>(m_z.size())) {
    PUZZLE_PIECE& p = m_pieces[m_z[i]];
    // The piece's position must lie strictly inside the band, so a piece exactly on an edge is
    // left out.
    const bool inside = left < p.position.x && p.position.x < right && top < p.position.y && p.position.y < bottom;
    // This runs every frame while the band is on, so a piece that leaves the band is deselected
    // again.
    if (p.visibility != 1.0f || !inside) {
      p.selected = false;
      ++i;
      continue;
    }
    // Locked, closed-pocket and placed pieces are skipped without touching their selected flag.
    if (IsLockedGroup(p.group) || InClosedPocket(p) || p.placed) {
      ++i;
      continue;
    }
    // Only pieces on the pressed side are selected: pocket pieces when the press was over the
    // pocket, board pieces otherwise.
    if ((p.inPocket != 0) == m_pressOverPocket) p.selected = true;
    // A grouped piece brings in its whole run, except for a board piece when the press was over
    // the pocket.
    if (p.group != 0 && (!m_pressOverPocket || p.inPocket != 0)) {
      // A group split in the z-order would send the scan back to its first run; never step back.
      i = std::max(SelectGroupRun(i, firstOfGroup), i + 1);
      continue;
    }
    ++i;
  }
}

// Marks the group's pieces starting from its front-most z index while they follow one another. The
// return value is the index just past that run. Members of the group that lie after a gap are not
// marked. The z argument only names the group.
int BOARD_LOGIC::SelectGroupRun(int z, const std::unordered_map<int, int>& firstOfGroup) {
  const int group = m_pieces[m_z[z]].group;
  int pos = firstOfGroup.at(group);
  const int size = static_cast<int>(m_z.size());
  while (pos < size && m_pieces[m_z[pos]].group == group) {
    m_pieces[m_z[pos]].selected = true;
    ++pos;
  }
  return pos;
}

int BOARD_LOGIC::SelectGroupRun(int z) {
  const int group = m_pieces[m_z[z]].group;
  int first = 0;
  while (m_pieces[m_z[first]].group != group) ++first;
  // Finds the run's front index by a linear scan, then hands it to the map overload.
  return SelectGroupRun(z, {{group, first}});
}

// The selection stays only when it holds two units: two single pieces, or pieces of two groups.
void BOARD_LOGIC::FinishBand() {
  // The scan is over the pieces in grid order. The first selected piece sets the group to compare
  // against. Any later selected piece keeps the selection if the first piece was single or if it
  // belongs to another group. A lone piece, or pieces all from one group, fall through and are
  // cleared.
  bool first = true;
  int firstGroup = 0;
  for (const PUZZLE_PIECE& p : m_pieces) {
    if (!p.selected) continue;
    if (first) {
      first = false;
      firstGroup = p.group;
      continue;
    }
    if (firstGroup == 0 || p.group != firstGroup) return;
  }
  ClearSelection();
}

void BOARD_LOGIC::ClearSelection() {
  for (PUZZLE_PIECE& p : m_pieces) p.selected = false;
}

void BOARD_LOGIC::RaiseSelection() {
  // Index 0 of the z-order is the front. Selected pieces move there, and each part keeps its own
  // order. ReindexZ then brings the positions back in line.
  std::stable_partition(m_z.begin(), m_z.end(), [&](int id) { return m_pieces[id].selected; });
  ReindexZ();
  SetSelectionLift(1);
}

void BOARD_LOGIC::SetSelectionLift(int direction) {
  for (PUZZLE_PIECE& p : m_pieces) {
    if (p.selected) p.liftDir = direction;
  }
}

void BOARD_LOGIC::MoveSelection(float dx, float dy) {
  for (PUZZLE_PIECE& p : m_pieces) {
    if (!p.selected || p.placed || IsLockedGroup(p.group)) continue;
    float mx = dx;
    float my = dy;
    // Only a free single piece, with no lift and no turn, is held back. Each axis that would move
    // it further past its resting bounds is dropped, while moves back inward pass. For example,
    // with a right bound of 700, x at 695 and dx of 10, the new x would be 705, so mx becomes 0
    // and the piece stays at 695.
    if (p.group == 0 && p.lift == 0.0f && p.turnProgress == 0.0f) {
      const RESTING_BOUNDS b = RestingBounds(p);
      const float x = p.position.x + dx;
      const float y = p.position.y + dy;
      if ((x > b.right && dx > 0) || (x < b.left && dx < 0)) mx = 0;
      if ((y > b.bottom && dy > 0) || (y < b.top && dy < 0)) my = 0;
    }
    p.MoveBy(mx, my);
  }
}

void BOARD_LOGIC::ParkSelection(bool inPocket) {
  // The first piece's cell width is used as the margin on both axes.
  const int w = m_pieces.empty() ? 0 : m_pieces[0].cellSize.x;
  for (PUZZLE_PIECE& p : m_pieces) {
    if (!p.selected || p.group != 0) continue;
    p.inPocket = inPocket ? 1 : 0;
    // A piece parked while the pocket is closed gets a random spot inside the open pocket's area.
    // A piece parked while the pocket is open keeps its position.
    if (inPocket && !m_pocket.open) {
      const int x = m_rng.Int(0, m_pocket.openW - w);
      const int y = m_rng.Int(0, m_pocket.openH - w);
      p.PlaceAt(x, y);
    }
  }
}

// Every member of the group leaves the pocket. Passing group 0 takes out every single piece.
void BOARD_LOGIC::TakeGroupOutOfPocket(int group) {
  for (PUZZLE_PIECE& p : m_pieces) {
    if (p.group == group) p.inPocket = 0;
  }
}

// The pocket's slide and its mouse-over test.

void POCKET_STATE::Layout(const BOARD_METRICS& metrics) {
  // The open pocket covers 60% of the board on each axis, truncated. The slide ends at that size
  // minus the corner. For example, a width of 1000 gives openW 600, and with cornerW 40, openX is
  // 560.
  openW = static_cast<int>(0.6 * metrics.width);
  openH = static_cast<int>(0.6 * metrics.height);
  cornerW = metrics.pocketCornerW;
  cornerH = metrics.pocketCornerH;
  openX = openW - cornerW;
  openY = openH - cornerH;
  buttonX = metrics.pocketButtonX;
  buttonY = metrics.pocketButtonY;
  buttonCellW = metrics.pocketButtonCellW;
  buttonCellH = metrics.pocketButtonCellH;
}

int POCKET_STATE::Update(float dt, BOARD_UI& ui, std::vector<BOARD_EVENT>& events) {
  // The stops are checked before this frame's move. Opening stops once either axis comes within 5
  // pixels of its end. Closing stops once x drops below the corner width and then rests at 20, 20.
  if (slide > 0 && (x > static_cast<float>(openX - 5) || y > static_cast<float>(openY - 5))) {
    slide = 0;
    x = static_cast<float>(openX);
    y = static_cast<float>(openY);
  }
  if (slide < 0 && x < static_cast<float>(cornerW)) {
    slide = 0;
    x = y = 20.0f;
  }
  const int button = ui.PocketButtonUpdate();
  if (button == 1) {
    if (open) {
      events.push_back(BOARD_EVENT::Sound(BOARD_SOUND::close_pocket));
      open = false;
      slide = -1;
      ui.PocketButtonSetEnabled(true);
    } else {
      events.push_back(BOARD_EVENT::Sound(BOARD_SOUND::use_pocket));
      open = true;
      slide = 1;
      ui.PocketButtonSetEnabled(false);
    }
  }
  // Each frame the pocket moves 2·dt of its open size, so a full slide takes half a second.
  const float step = 2.0f * dt * static_cast<float>(slide);
  x += step * static_cast<float>(openW);
  y += step * static_cast<float>(openH);
  // The return value is 1 for a press that toggled the pocket, -2 passed through from the button,
  // and 0 otherwise.
  if (button == 1) return 1;
  return button == -2 ? -2 : 0;
}

bool POCKET_STATE::IsMouseOver(float mouseX, float mouseY) const {
  float w = 0;
  float h = 0;
  if (open) {
    w = x + static_cast<float>(cornerW);
    h = y + static_cast<float>(cornerH);
  } else {
    // When closed, only the area up to the button's centre plus 2 pixels counts.
    w = static_cast<float>(buttonX + buttonCellW / 2 + 2);
    h = static_cast<float>(buttonY + buttonCellH / 2 + 2);
  }
  // The area is measured from -1 on both axes, with every edge exclusive.
  return -1.0f < mouseX && mouseX < -1.0f + w && -1.0f < mouseY && mouseY < -1.0f + h;
}

}  // namespace GAME
