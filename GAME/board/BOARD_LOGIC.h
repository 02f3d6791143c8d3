// The logic of a picture being played: the pieces, their drawing order, groups, counters, the
// rubber band, the hint, the pocket's slide and the score counter, driven by one input snapshot and
// the frame step per update. Pure code over plain data: sounds, popups and sparkles leave as queued
// events, and the widgets the view owns (preview frame, pocket button) are reached through BOARD_UI
// so their updates run exactly where the play update needs them.
//
// Pieces are held by id (the grid index) everywhere; the z-order is a list of ids, position 0 on top.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "GAME/board/BOARD_EVENTS.h"
#include "GAME/board/PUZZLE_PIECE.h"
#include "ST/shell/VECTOR2.h"

class RANDOM_GEN;

namespace GAME {

struct CUT_RESULT;
struct SAVED_PUZZLE;

struct BOARD_INPUT {  // one update's input snapshot
  float mouseX = 0, mouseY = 0;
  int deltaX = 0, deltaY = 0;  // INPUT_STATE::GetMouseDelta
  int left = 0, right = 0;     // button counters (1 pressed, >=2 held, -1 released, 0 up)
};

struct BOARD_METRICS {  // the UI numbers the logic needs
  int width = 1024, height = 768;  // logical screen
  VECTOR2I centre{512, 384};
  int pictureW = 0, pictureH = 0;             // the picture's native size (pieces are cut at it)
  int pocketCornerW = 0, pocketCornerH = 0;   // texture size of the pocket's corner part
  int pocketButtonX = 0, pocketButtonY = 0, pocketButtonCellW = 0, pocketButtonCellH = 0;
};

// a + b within the int range.
[[nodiscard]] int SaturatedAdd(int a, int64_t b);

// What the logic asks of widgets the view owns; tests give a fake.
class BOARD_UI {
 public:
  virtual ~BOARD_UI() = default;
  virtual int PreviewFrameUpdate() = 0;          // the preview frame's update code (1,2,3,4,5,-3,0)
  virtual void PreviewFrameZoom(int zoom) = 0;    // 1..3
  virtual void PreviewFrameMoveBy(int dx, int dy) = 0;
  virtual int PocketButtonUpdate() = 0;          // the pocket button: 1 clicked, -2 pressed (latched), 0
  virtual void PocketButtonSetEnabled(bool enabled) = 0;  // disabled look while the pocket is open
};

// The pocket's slide: the inner corner point moves between (20, 20) and the open corner.
struct POCKET_STATE {
  float x = 20, y = 20;
  bool open = false;
  int slide = 0;  // +1 opening, -1 closing, 0 at rest
  int openW = 0, openH = 0, openX = 0, openY = 0, cornerW = 0, cornerH = 0;
  int buttonX = 0, buttonY = 0, buttonCellW = 0, buttonCellH = 0;

  void Layout(const BOARD_METRICS& metrics);
  // Runs the pocket button's update through ui. Returns 1 clicked, -2 pressed, 0 otherwise.
  int Update(float dt, BOARD_UI& ui, std::vector<BOARD_EVENT>& events);
  [[nodiscard]] bool IsMouseOver(float mouseX, float mouseY) const;
  // The offset at which pieces lying in the pocket are drawn (they slide with it).
  [[nodiscard]] VECTOR2F SlideOffset() const { return {x - static_cast<float>(openX), y - static_cast<float>(openY)}; }
};

struct SCORE_COUNTER {
  float shown = 0;
  int target = 0;
  float rate = 0;  // points per second while moving
  void Tick(float dt);
  void SetTarget(int score);
};

// Counters of a game; the names in the form regXx are also those of the saved puzzle.
struct BOARD_COUNTERS {
  float regT = 0, regTa = 0;
  int newGroupSize = 0, sideA = 0, sideB = 0;
  int looseSingles = 0;
  int regBr = 0, regF = 0, regH = 0, regCg = 0, regSc = 0, regPf = 0;
  int regGVN = 0, regGVN2 = 0, regFinishP = 0, regFastGlue = 0;
  int cstr = 0;  // last group id handed out
};

// Animations and marks of a game, read by the view.
struct BOARD_PROGRESS {
  int borderWalkIndex = -1;  // -1 idle, 0.. the border-list entry glowing, -2 done
  float borderWalkTimer = 0, borderWalkStep = 0;
  int finishIndex = -1;  // -1 playing, 0.. the grid index flashing, -2 complete
  float finishTimer = 0;
  int flashesLeft = 0;
  float glowPhase = 0;
  int lastJoinedGroup = -1, lastDroppedGroup = -1;
  float sparkleTimer = 0, heldTime = 0;
};

struct BOARD_TOOLS {
  bool magnifier = false, ghost = false, preview = false, borderFilter = false, rotation = false;
};

struct BOARD_PLAYER {  // the player settings the mouse handling reads
  bool fastCollecting = false;   // FastCollector
  bool grabHelpDue = false;      // the grab help is still to show
  bool firstHelpClosed = false;  // set when the first help window closed
};

struct BOARD_BAND {
  bool on = false;
  VECTOR2I anchor, corner;
  VECTOR2I rectPos, rectSize;  // where the band's filled rectangle lies
};

struct BOARD_HINT {
  bool shown = false;
  VECTOR2I cells[2];  // (column, row) of the two hinted pieces; kept after the hint is cleared
};

class BOARD_LOGIC {
 public:
  BOARD_LOGIC(const BOARD_METRICS& metrics, RANDOM_GEN& rng);

  void SetMetrics(const BOARD_METRICS& metrics);
  [[nodiscard]] const BOARD_METRICS& Metrics() const { return m_metrics; }
  // The table (50,50)..(w-50,h-50).
  void SetPlayArea(int width, int height);
  // The play panel takes the presses from y down: pieces are scattered, sorted and kept above it.
  // 0 for no panel.
  void SetPanelTop(int y);
  // The play rectangle: the table above the play panel, where pieces rest within the player's reach.
  [[nodiscard]] VECTOR2I PlayTopLeft() const { return m_playTL; }
  [[nodiscard]] VECTOR2I PlayBottomRight() const { return m_playBR; }
  // The table's bottom-right corner, under the panel too (the background covers it).
  [[nodiscard]] VECTOR2I TableBottomRight() const { return m_tableBR; }

  // Pieces, z-order (grid order, grid 0 on top), border list and counters of a fresh cut.
  void LoadCut(const CUT_RESULT& cut, int Min, bool rotation);
  // The same from pieces already initialised (grid order) and a border list of grid indexes.
  void LoadPieces(int columns, int rows, std::vector<PUZZLE_PIECE> pieces, std::vector<int> borderList,
                  float borderStep, int Min, bool rotation);
  void ResetCounters();

  // Timers, the score counter and the per-frame tick of pieces, then the band's selection.
  void Advance(float dt);
  // The pocket's update, then the mouse handling; 0, 1 (picture assembled), 126, 1004, 1005 or 1007.
  [[nodiscard]] int HandlePlay(const BOARD_INPUT& input, BOARD_UI& ui, float dt);
  // Pulls the members of every group into exact cell spacing; the view calls it before drawing.
  void RealignGroups();

  // Tools.
  bool ShowHint();
  void ClearHint();
  void SortPieces();
  bool ToggleGhost();
  bool ToggleMagnifier();
  bool ToggleFlyFrame();
  bool ToggleBorderFilter();

  // What the view reads.
  [[nodiscard]] const std::vector<PUZZLE_PIECE>& Pieces() const { return m_pieces; }
  [[nodiscard]] const std::vector<int>& ZOrder() const { return m_z; }
  [[nodiscard]] const std::vector<int>& BorderList() const { return m_borderList; }
  std::vector<BOARD_EVENT> TakeEvents();
  [[nodiscard]] int Columns() const { return m_columns; }
  [[nodiscard]] int Rows() const { return m_rows; }
  [[nodiscard]] int Min() const { return m_Min; }
  [[nodiscard]] const BOARD_COUNTERS& Counters() const { return m_counters; }
  [[nodiscard]] const BOARD_PROGRESS& Progress() const { return m_progress; }
  [[nodiscard]] const BOARD_TOOLS& Tools() const { return m_tools; }
  [[nodiscard]] const BOARD_BAND& Band() const { return m_band; }
  // The band stops following the mouse (the preview opening over the board takes the drag).
  void SetBandOff() { m_band.on = false; }
  [[nodiscard]] const BOARD_HINT& Hint() const { return m_hint; }
  [[nodiscard]] const POCKET_STATE& Pocket() const { return m_pocket; }
  [[nodiscard]] const SCORE_COUNTER& Score() const { return m_score; }
  [[nodiscard]] int HeldId() const { return m_held; }  // -1 when nothing is held
  [[nodiscard]] bool PressOverPocket() const { return m_pressOverPocket; }
  // The group of grid index 0 when it is grouped, else 0 (no frame group yet).
  [[nodiscard]] int FrameGroup() const;
  [[nodiscard]] bool IsLockedGroup(int group) const;
  // The z-position of the frontmost member of the run of same-group pieces that ends at z (walking
  // towards position 0); 0 when the run reaches the front.
  [[nodiscard]] int GroupRunFront(int z) const;

  // Settings the view keeps in step.
  void SetPlayer(const BOARD_PLAYER& player) { m_player = player; }
  void SetFirstHelpClosed(bool closed) { m_player.firstHelpClosed = closed; }
  void SetTools(const BOARD_TOOLS& tools) { m_tools = tools; }

  // Saved-puzzle seam: a loader cuts, puts pieces back, regroups, then restores the counters.
  [[nodiscard]] std::vector<PUZZLE_PIECE>& MutablePieces() { return m_pieces; }
  [[nodiscard]] BOARD_COUNTERS& MutableCounters() { return m_counters; }
  [[nodiscard]] BOARD_PROGRESS& MutableProgress() { return m_progress; }
  void SetScoreTarget(int score) { m_score.SetTarget(score); }
  void RegroupAfterLoad();
  // A saved game put back over a fresh cut of the same picture (the record holds a piece for every
  // grid index): each piece at its saved centre, at rest, with its turns, group and pocket flag;
  // regrouped; the file's counters restored, but the fragment counters (regF, regBr, regFinishP, loose
  // singles) recounted from the groups. A finished border lies at the back with its walk done, pieces
  // lying unturned on their place are placed again (RestorePlaced), and a picture already complete
  // starts its finish. The score counter is not touched.
  void RestoreSaved(const SAVED_PUZZLE& saved);
  // Marks placed again what a save left lying on its place (within half a pixel), exactly there.
  void RestorePlaced();
  // The pieces and counters of this game into a record (grid order); the picture's fields are left.
  void FillSaved(SAVED_PUZZLE& saved) const;
  // The pocket slides shut (the end of a picture).
  void ClosePocket() {
    m_pocket.open = false;
    m_pocket.slide = -1;
  }

  // Hit-testing and the z-order.
  [[nodiscard]] int HitTest(int x, int y) const;  // id of the topmost piece hit, -1 for none
  [[nodiscard]] int ZPosition(int id) const;
  void RaiseGroup(int group, bool lift);
  void LowerGroup(int group, bool settle);
  int LowerPiece(int id);
  void RaisePiece(int id);

  // Moving and turning.
  void MoveHeld(int id, float dx, float dy);
  void MoveGroup(int group, float dx, float dy);
  void MoveGroupBy(int group, int dx, int dy);
  void RotateGroup(int group, int x, int y);
  void HighlightGroup(int group);
  void SetGroupLift(int direction, int group, bool setValue);

  // Joining.
  bool TryConnect(int id);
  [[nodiscard]] bool IsNear(int a, int b) const;
  [[nodiscard]] int AreNeighbours(int a, int b) const;
  [[nodiscard]] bool SideFits(int a, int b) const;
  void PlaceNextTo(int a, int b);
  void JoinPieces(int a, int b);
  void RenameGroup(int oldGroup, int newGroup);
  void ConnectGroup(int id);
  bool TryPlaceOnBoard(int id);
  void SetPlaced(int id);
  void PlaceMainGroup();

  // Scoring.
  int ScoreJoin(int a, int b);

  // Band, selection and pocket parking.
  void StartBand(int x, int y);
  // Selects the group of the piece at z-position z; returns the position after its run.
  int SelectGroupRun(int z);
  void UpdateBandSelection();
  void FinishBand();
  void ClearSelection();
  void RaiseSelection();
  void SetSelectionLift(int direction);
  void MoveSelection(float dx, float dy);
  void ParkSelection(bool inPocket);
  void TakeGroupOutOfPocket(int group);

 private:
  int HandleMouse(const BOARD_INPUT& input, BOARD_UI& ui);
  int HandlePreview(const BOARD_INPUT& input, int frameCode, BOARD_UI& ui);
  int HandleRightPress(const BOARD_INPUT& input);
  int HandleLeftPress(const BOARD_INPUT& input);
  int HandleIdle(const BOARD_INPUT& input);
  int HandleDrag(const BOARD_INPUT& input);
  int HandleRelease(const BOARD_INPUT& input);
  void ResetBandRect();
  // The band's release: it goes off and the selection it made stays or goes (FinishBand).
  void EndBand();
  void SettlePlaced(int id);
  void Tick(float dt);
  void TickPieces(float dt);
  void TickBorderWalk(float dt);
  void TickFinish(float dt);
  void PushBack(int id, float step);
  // Where a resting piece's centre is kept: the play rectangle less the piece's half width across and
  // half height down, as it lies turned. The push back and a moved selection keep to the same bounds,
  // so that neither leaves a piece where the other would move it.
  struct RESTING_BOUNDS {
    float left, top, right, bottom;
  };
  [[nodiscard]] RESTING_BOUNDS RestingBounds(const PUZZLE_PIECE& p) const;
  [[nodiscard]] int CountGroup(int group) const;
  [[nodiscard]] bool GroupHasBorder(int group) const;
  // A group with a placed member lies on the picture's place: it behaves as placed.
  [[nodiscard]] bool HoldsPlaced(int group) const;
  [[nodiscard]] bool InHintCell(const PUZZLE_PIECE& p) const;
  [[nodiscard]] bool InClosedPocket(const PUZZLE_PIECE& p) const { return p.inPocket != 0 && !m_pocket.open; }
  void Emit(BOARD_SOUND sound) { m_events.push_back(BOARD_EVENT::Sound(sound)); }
  void Emit(const BOARD_EVENT& e) { m_events.push_back(e); }
  bool Toggle(bool& flag);
  void ReindexZ();
  [[nodiscard]] VECTOR2I BoardPlace(int id) const;
  void RealignPair(int m, int r);
  void MoveGridPiece(int id, int dx, int dy);
  int SelectGroupRun(int z, const std::unordered_map<int, int>& firstOfGroup);
  [[nodiscard]] std::vector<int> NeighboursByDepth(int id) const;

  BOARD_METRICS m_metrics;
  RANDOM_GEN& m_rng;
  VECTOR2I m_playTL, m_playBR, m_tableBR;
  int m_panelTop = 0;
  int m_Min = 0, m_columns = 0, m_rows = 0;

  std::vector<PUZZLE_PIECE> m_pieces;  // by id = grid index
  std::vector<int> m_z;                // ids, position 0 on top
  std::vector<int> m_zPos;             // z-position by id, kept in step with m_z
  std::vector<int> m_borderList;       // grid indexes in walk order

  BOARD_COUNTERS m_counters;
  BOARD_PROGRESS m_progress;
  BOARD_TOOLS m_tools;
  BOARD_PLAYER m_player;
  BOARD_BAND m_band;
  BOARD_HINT m_hint;
  POCKET_STATE m_pocket;
  SCORE_COUNTER m_score;

  int m_held = -1;
  bool m_pressOverPocket = false;
  VECTOR2I m_dragAnchor;
  VECTOR2F m_mouse;
  std::vector<BOARD_EVENT> m_events;
};

}  // namespace GAME
