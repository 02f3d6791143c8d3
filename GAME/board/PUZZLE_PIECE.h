// One piece of a cut picture as plain data: its grid cell, its place and glide on the board, its
// quarter turns with the animation of a running turn, its group and flags, and the outline used for
// hit-testing. The view keeps the piece's texture and draws it from position, angle, lift,
// visibility and the flags; nothing here touches GL, sound or files.
#pragma once

#include <span>
#include <vector>

#include "ST/shell/VECTOR2.h"

namespace GAME {

class PUZZLE_PIECE {
 public:
  int row = 0;
  int column = 0;
  VECTOR2I cellSize;
  int turns = 0;  // quarter turns clockwise on screen, 0..3
  int group = 0;  // 0: single piece
  bool selected = false;
  bool border = false;
  bool hover = false;  // hover highlight of this frame; cleared every tick
  int inPocket = 0;
  float lift = 0.0f;  // 0 resting .. 1 raised
  int liftDir = 0;    // +1 rising, -1 settling, 0 still
  float turnProgress = 0.0f;  // above 0 while a quarter turn runs
  bool hint = false;
  float visibility = 1.0f;
  VECTOR2F turnPivot;
  VECTOR2F turnStart;
  VECTOR2I velocity;  // pixels per second of the glide towards the target
  bool placed = false;
  VECTOR2I target;
  VECTOR2F position;  // the piece's centre
  float angle = 0.0f;  // radians

  // Takes the outline: points relative to the piece centre, in the piece's current orientation.
  void SetOutline(std::vector<VECTOR2F> points);
  void SetOutline(std::span<const VECTOR2I> points);
  [[nodiscard]] const std::vector<VECTOR2F>& Outline() const { return m_outline; }

  // Places the piece at the start, aims it at the target with velocity (target - start) x speed, and
  // turns angle and outline by the quarter turns. speed is the piece's speed factor (0.5..0.8).
  void Init(int column, int row, int targetX, int targetY, int cellW, int cellH, int startX, int startY,
            int quarterTurns, bool isBorder, float speed);

  // One frame of lift, turn, visibility (fading single inner pieces while the filter is on) and glide.
  void Update(bool filterOn, float dt);
  // Moves position, target, turn pivot and turn start; the target truncates to ints.
  void MoveBy(float dx, float dy);
  // Starts a quarter turn about the point; the outline takes its final orientation at once. A placed
  // piece never turns.
  void StartRotation(float px, float py);
  void StepTurn();
  // True when fully visible and the centre lies strictly inside the rectangle of the two corners.
  [[nodiscard]] bool Contains(int x1, int y1, int x2, int y2) const;
  // Turns the outline by the stored quarter turns (after a saved puzzle put the turns back).
  void ApplyRotation();
  void SetTarget(int x, int y);
  void PlaceAt(int x, int y);
  void GetPosition(float& x, float& y) const {
    x = position.x;
    y = position.y;
  }
  [[nodiscard]] int GetX() const { return static_cast<int>(position.x); }
  [[nodiscard]] int GetY() const { return static_cast<int>(position.y); }
  // Even-odd test of the point against the outline placed at the truncated centre.
  [[nodiscard]] bool HitTest(int x, int y) const;

 private:
  void TurnOutlineQuarter();
  void UpdateExtent();

  std::vector<VECTOR2F> m_outline;
  int m_extent = 0;  // the outline's largest coordinate, for a quick rejection before the polygon test
};

}  // namespace GAME
