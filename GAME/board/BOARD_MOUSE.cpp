// The mouse on the board: the preview frame first, then turning, picking, hovering, dragging and
// dropping pieces, groups and selections. One call handles exactly one of these steps.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "GAME/board/BOARD_LOGIC.h"
#include "ST/shell/RANDOM_GEN.h"

namespace GAME {

namespace {

// Truncates toward zero rather than flooring, so a mouse at -0.5 gives 0; every integer coordinate
// used for hit tests, the drag anchor and the band comes from here.
int Trunc(float v) { return static_cast<int>(v); }

}  // namespace

// Over the open pocket only the pocket's own pieces can be taken: board pieces lying under it are
// hidden by it.
int BOARD_LOGIC::HitTest(int x, int y) const {
  const bool pocketOnly = m_pocket.open && m_pocket.IsMouseOver(static_cast<float>(x), static_cast<float>(y));
  for (int id : m_z) {
    const PUZZLE_PIECE& p = m_pieces[id];
    // m_z is walked from position 0, so the first hit is the topmost piece. With the border filter
    // on, loose inner pieces cannot be taken, but grouped pieces still can.
    if (m_tools.borderFilter && !p.border && p.group == 0) continue;
    if (InClosedPocket(p)) continue;
    if (pocketOnly && p.inPocket == 0) continue;
    if (p.HitTest(x, y)) return id;
  }
  return -1;
}

int BOARD_LOGIC::HandleMouse(const BOARD_INPUT& input, BOARD_UI& ui) {
  // The release that ends a band may have gone elsewhere (a tool of the play panel, a window opened
  // meanwhile): a band the left button no longer holds ends as at its release, so it cannot go on
  // blocking the right button.
  if (m_band.on && (input.left == 0 || input.left == 1)) EndBand();
  // The preview frame is asked first only when the mouse is off the pocket, the preview tool is
  // on, nothing is held and no band runs; any nonzero frame code uses up this call.
  if (!m_pocket.IsMouseOver(m_mouse.x, m_mouse.y) && m_tools.preview && m_held < 0 && !m_band.on) {
    const int frame = ui.PreviewFrameUpdate();
    if (frame != 0) return HandlePreview(input, frame, ui);
  }
  // A right press goes before every left-button state, except while a band runs. A left counter
  // outside 1, 0, >=2 and -1 falls through to 0.
  if (input.right == 1 && !m_band.on) return HandleRightPress(input);
  if (input.left == 1) return HandleLeftPress(input);
  if (input.left == 0) return HandleIdle(input);
  if (input.left >= 2) return HandleDrag(input);
  if (input.left == -1) return HandleRelease(input);
  return 0;
}

int BOARD_LOGIC::HandlePreview(const BOARD_INPUT& input, int frameCode, BOARD_UI& ui) {
  // Codes 1 to 3 are passed on as the zoom level itself; 4 moves the frame by this update's mouse
  // delta; 5 toggles the fly frame and returns 1005; -3 and any other code do nothing.
  switch (frameCode) {
    case 1:
    case 2:
    case 3:
      ui.PreviewFrameZoom(frameCode);
      return 0;
    case 4:
      ui.PreviewFrameMoveBy(input.deltaX, input.deltaY);
      return 0;
    case 5:
      ToggleFlyFrame();
      return 1005;
    default:
      return 0;
  }
}

int BOARD_LOGIC::HandleRightPress(const BOARD_INPUT&) {
  // A right press while the magnifier is on only closes the magnifier, returning 1007 without
  // turning anything.
  if (m_tools.magnifier) {
    m_tools.magnifier = false;
    m_held = -1;
    return 1007;
  }
  if (!m_tools.rotation) {
    Emit(BOARD_SOUND::element_rotation_wrong);
    return 0;
  }
  bool picked = false;
  // With nothing held, the piece under the mouse is taken for this press only (picked) and let go
  // before returning, so turning during a drag keeps the dragged piece held.
  if (m_held < 0) {
    m_held = HitTest(Trunc(m_mouse.x), Trunc(m_mouse.y));
    picked = true;
    if (m_held < 0) {
      // Right-clicking empty table clears a shown hint and returns 1004; with no hint there is
      // nothing to do.
      if (!m_hint.shown) return 0;
      ClearHint();
      return 1004;
    }
  }
  PUZZLE_PIECE& p = m_pieces[m_held];
  const auto refuse = [&] {
    Emit(BOARD_SOUND::element_rotation_wrong);
    if (picked) m_held = -1;
    return 0;
  };
  if (InClosedPocket(p) || p.placed || HoldsPlaced(p.group)) return refuse();
  if (p.selected) {
    Emit(BOARD_SOUND::element_rotation);
    // A selection turns piece by piece around the mouse; pieces still mid-turn and members of
    // locked groups are skipped without refusing the rest.
    for (PUZZLE_PIECE& s : m_pieces) {
      if (s.selected && s.turnProgress <= 0.0f && !IsLockedGroup(s.group)) s.StartRotation(m_mouse.x, m_mouse.y);
    }
  } else if (p.group != 0) {
    if (IsLockedGroup(p.group)) return refuse();
    Emit(BOARD_SOUND::element_rotation);
    RotateGroup(p.group, Trunc(m_mouse.x), Trunc(m_mouse.y));
  } else {
    // m_pressOverPocket comes from the last left press or idle update, not from this right press.
    if (p.inPocket == 0 && m_pressOverPocket) return refuse();
    if (p.turnProgress <= 0.0f) {
      Emit(BOARD_SOUND::element_rotation);
      p.StartRotation(m_mouse.x, m_mouse.y);
    }
  }
  // Turning a hinted piece keeps the hint; turning any other piece clears it and returns 1004.
  const bool hinted = InHintCell(p);
  if (picked) m_held = -1;
  if (hinted) return 0;
  ClearHint();
  return 1004;
}

int BOARD_LOGIC::HandleLeftPress(const BOARD_INPUT&) {
  m_band.on = false;
  if (m_tools.magnifier) {
    m_tools.magnifier = false;
    return 1007;
  }
  const int mx = Trunc(m_mouse.x);
  const int my = Trunc(m_mouse.y);
  // The pocket flag and the drag anchor are recorded at the press: HandleDrag measures moves from
  // the anchor, and the release and right-press handling read the flag.
  m_pressOverPocket = m_pocket.IsMouseOver(m_mouse.x, m_mouse.y);
  m_dragAnchor = {mx, my};
  m_held = HitTest(mx, my);
  if (m_held < 0) {
    // Pressing empty space starts a band, except over a closed pocket.
    if (!(m_pressOverPocket && !m_pocket.open)) StartBand(mx, my);
    return 0;
  }
  // Returns 126 with m_held still set and nothing raised or sounded.
  if (m_player.grabHelpDue && m_player.firstHelpClosed) return 126;

  PUZZLE_PIECE& p = m_pieces[m_held];
  const bool fromOutside = p.inPocket == 0 && m_pressOverPocket;
  const auto band = [&] {
    m_held = -1;
    StartBand(mx, my);
    return 0;
  };
  // Placed pieces and pieces in a closed pocket are never picked up; the press becomes a band with
  // nothing held.
  if (InClosedPocket(p) || p.placed) return band();
  if (p.selected) {
    if (fromOutside) return band();
    RaiseSelection();
    Emit(BOARD_SOUND::element_pickup);
    // With the pocket open, a picked-up selection is parked in it at once.
    if (m_pocket.open) ParkSelection(true);
  } else if (p.group != 0) {
    if (IsLockedGroup(p.group) || HoldsPlaced(p.group) || fromOutside) return band();
    HighlightGroup(p.group);
    RaiseGroup(p.group, true);
    Emit(BOARD_SOUND::element_pickup);
  } else {
    if (fromOutside) return band();
    RaisePiece(m_held);
    p.liftDir = 1;
    p.hover = true;
    // A loose piece picked up while the pocket is open becomes a pocket piece; liftDir 1 starts it
    // rising.
    if (m_pocket.open) p.inPocket = 1;
    Emit(BOARD_SOUND::element_pickup);
    if (m_hint.shown && !InHintCell(p)) {
      ClearHint();
      return 1004;
    }
    if (!p.selected) ClearSelection();
  }
  // Taken again from the new z-order, since raising may have changed which piece is topmost under
  // the press.
  m_held = HitTest(mx, my);
  return 0;
}

int BOARD_LOGIC::HandleIdle(const BOARD_INPUT&) {
  if (m_tools.magnifier) return 0;
  m_pressOverPocket = m_pocket.IsMouseOver(m_mouse.x, m_mouse.y);
  m_held = HitTest(Trunc(m_mouse.x), Trunc(m_mouse.y));
  if (m_held >= 0) {
    PUZZLE_PIECE& p = m_pieces[m_held];
    // Pieces in a closed pocket, locked groups and the group just joined are never highlighted;
    // over the pocket only pocket pieces are, and loose ones only while the pocket is at rest.
    bool show = !InClosedPocket(p) && !IsLockedGroup(p.group) && p.group != m_progress.lastJoinedGroup;
    if (show && m_pressOverPocket) show = p.inPocket != 0 && (p.group != 0 || m_pocket.slide == 0);
    if (show) {
      if (p.group != 0) {
        HighlightGroup(p.group);
      } else {
        p.hover = true;
      }
    }
  }
  // Idle updates never keep a held piece.
  m_held = -1;
  return 0;
}

int BOARD_LOGIC::HandleDrag(const BOARD_INPUT&) {
  const int mx = Trunc(m_mouse.x);
  const int my = Trunc(m_mouse.y);
  if (m_held >= 0) {
    // The held piece moves by the float mouse less the integer anchor, then the anchor is
    // truncated again: anchor (100,100), mouse (103.6,98.2) moves it by (3.6,-1.8) and sets the
    // anchor to (103,98).
    const float dx = m_mouse.x - static_cast<float>(m_dragAnchor.x);
    const float dy = m_mouse.y - static_cast<float>(m_dragAnchor.y);
    PUZZLE_PIECE& p = m_pieces[m_held];
    if (p.group != 0) {
      HighlightGroup(p.group);
    } else {
      p.hover = true;
    }
    MoveHeld(m_held, dx, dy);
    m_dragAnchor = {mx, my};
    return 0;
  }
  m_band.corner = {mx, my};
  // The rectangle changes only when the corner differs from the anchor on both axes: anchor
  // (200,150), mouse (120,180) gives position (120,150), size (80,30).
  if (m_band.corner.x != m_band.anchor.x && m_band.corner.y != m_band.anchor.y) {
    m_band.rectPos = {std::min(mx, m_band.anchor.x), std::min(my, m_band.anchor.y)};
    m_band.rectSize = {std::abs(mx - m_band.anchor.x), std::abs(my - m_band.anchor.y)};
  }
  return 0;
}

void BOARD_LOGIC::ResetBandRect() {
  m_band.rectPos = {0, 0};
  m_band.rectSize = {0, 0};
  m_band.anchor = {0, 0};
  m_band.corner = {0, 0};
}

void BOARD_LOGIC::EndBand() {
  ResetBandRect();
  m_band.on = false;
  FinishBand();
}

int BOARD_LOGIC::HandleRelease(const BOARD_INPUT&) {
  if (m_band.on) {
    EndBand();
    return 0;
  }
  if (m_held < 0) return 0;
  Emit(BOARD_SOUND::element_put);
  ResetBandRect();
  m_band.on = false;
  const bool overPocket = m_pocket.IsMouseOver(m_mouse.x, m_mouse.y);
  const int held = m_held;
  m_held = -1;
  // Placing takes the piece out of the selection: whether a selection was dropped is read first.
  const bool selected = m_pieces[held].selected;
  // Fast collecting tries to lay the piece on its place only when it is dropped off the pocket.
  const bool placed = m_player.fastCollecting && !overPocket ? TryPlaceOnBoard(held) : false;
  PUZZLE_PIECE& p = m_pieces[held];

  if (selected) {
    // A dropped selection is parked in the pocket if released over it, clearing hint and
    // selection; otherwise it is parked out of the pocket and stays selected.
    SetSelectionLift(-1);
    if (placed) SettlePlaced(held);
    if (overPocket) {
      ParkSelection(true);
      ClearHint();
      ClearSelection();
      return 1004;
    }
    ParkSelection(false);
    return 0;
  }
  if (p.group != 0) {
    if (IsLockedGroup(p.group)) return 0;
    const int group = p.group;
    m_progress.lastDroppedGroup = group;
    RaiseGroup(group, true);
    SetGroupLift(-1, group, false);
    ConnectGroup(held);
    // Highlights the group now at z-position 0, which after ConnectGroup can be the merged group.
    HighlightGroup(m_pieces[m_z[0]].group);
    if (placed) LowerPiece(held);
    return 0;
  }
  p.inPocket = 0;
  p.liftDir = -1;
  p.hover = true;
  bool joined = false;
  // The piece may join several neighbours in one drop; after each join whose group lies in the
  // pocket, that group is taken out.
  while (TryConnect(held)) {
    joined = true;
    if (m_pieces[held].inPocket != 0) TakeGroupOutOfPocket(m_pieces[held].group);
  }
  if (joined) {
    ClearHint();
    return 1004;
  }
  if (overPocket) {
    ClearHint();
    p.inPocket = 1;
    if (!m_pocket.open) {
      const int w = m_pieces[0].cellSize.x;
      // A piece dropped on a closed pocket gets a random spot inside the open area, using piece
      // 0's cell width for both axes.
      const int x = m_rng.Int(0, m_pocket.openW - w);
      const int y = m_rng.Int(0, m_pocket.openH - w);
      p.PlaceAt(x, y);
    }
    return 1004;
  }
  if (placed) LowerPiece(held);
  return 0;
}

// The held piece of a dropped selection, laid on its place, has left the selection: it comes down by
// itself and goes behind the loose pieces (a group once it is down), as a placed piece dropped alone.
void BOARD_LOGIC::SettlePlaced(int id) {
  const int group = m_pieces[id].group;
  if (group == 0) {
    LowerPiece(id);
    return;
  }
  SetGroupLift(-1, group, false);
  // Recorded as for a group dropped alone in HandleRelease.
  m_progress.lastDroppedGroup = group;
}

// Moving and turning.

// A placed piece never moves, nor does a group that holds one.
void BOARD_LOGIC::MoveHeld(int id, float dx, float dy) {
  PUZZLE_PIECE& p = m_pieces[id];
  if (p.placed) return;
  if (p.selected) {
    MoveSelection(dx, dy);
  } else if (p.group != 0) {
    MoveGroup(p.group, dx, dy);
  } else {
    p.MoveBy(dx, dy);
  }
}

void BOARD_LOGIC::MoveGroup(int group, float dx, float dy) {
  // Locked groups never move, nor groups holding a placed piece, so MoveGroupBy is refused the
  // same way.
  if (IsLockedGroup(group) || HoldsPlaced(group)) return;
  for (PUZZLE_PIECE& p : m_pieces) {
    if (p.group == group) p.MoveBy(dx, dy);
  }
}

void BOARD_LOGIC::MoveGroupBy(int group, int dx, int dy) {
  MoveGroup(group, static_cast<float>(dx), static_cast<float>(dy));
}

void BOARD_LOGIC::RotateGroup(int group, int x, int y) {
  for (PUZZLE_PIECE& p : m_pieces) {
    // Members already mid-turn are skipped; the rest turn about (x, y).
    if (p.group == group && p.turnProgress <= 0.0f) p.StartRotation(static_cast<float>(x), static_cast<float>(y));
  }
}

void BOARD_LOGIC::HighlightGroup(int group) {
  // Group 0 marks loose pieces, so highlighting it would light up every loose piece.
  if (group == 0) return;
  for (PUZZLE_PIECE& p : m_pieces) {
    if (p.group == group) p.hover = true;
  }
}

void BOARD_LOGIC::SetGroupLift(int direction, int group, bool setValue) {
  for (PUZZLE_PIECE& p : m_pieces) {
    if (p.group != group) continue;
    p.liftDir = direction < 0 ? -1 : 1;
    // Only the sign of direction counts; setValue snaps lift to its end value at once, so with -1
    // and true every member gets liftDir -1 and lift 0.
    if (setValue) p.lift = direction < 0 ? 0.0f : 1.0f;
  }
}

}  // namespace GAME
