/*
 * Moves and turns one puzzle piece frame by frame and tests points against its outline. Update
 * runs lift, a running quarter turn, the filter fade and the glide towards target, in that order.
 * Each turn step rewrites target to the turned position, so the glide stays still during a turn.
 * The outline is centred on the piece and is already in its final orientation.
 */
#include "GAME/board/PUZZLE_PIECE.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ST/render/PIXEL_OPS.h"

namespace GAME {

namespace {

// Slightly above the 1.570796f that StepTurn compares with, so turnProgress reaching 1 always ends
// the turn.
constexpr float kQuarter = 1.5708f;

// One axis of the glide; returns the new velocity component.
void GlideAxis(float& position, int target, int& velocity, float dt) {
  if (std::abs(target - static_cast<int>(position)) <= 5) {
    velocity = 0;
    return;
  }
  const float before = static_cast<float>(target) - position;
  position += dt * static_cast<float>(velocity);
  const float after = static_cast<float>(target) - position;
  if ((before > 0.0f && after <= 0.0f) || (before < 0.0f && after >= 0.0f)) {
    position = static_cast<float>(target);
    velocity = 0;
  }
}

}  // namespace

void PUZZLE_PIECE::SetOutline(std::vector<VECTOR2F> points) {
  m_outline = std::move(points);
  UpdateExtent();
}

void PUZZLE_PIECE::SetOutline(std::span<const VECTOR2I> points) {
  std::vector<VECTOR2F> outline;
  outline.reserve(points.size());
  for (const VECTOR2I& p : points) outline.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  SetOutline(std::move(outline));
}

void PUZZLE_PIECE::UpdateExtent() {
  float extent = 0.0f;
  for (const VECTOR2F& p : m_outline) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
  // The polygon test clamps vertices to this too, so nothing it could count lies beyond it.
  constexpr int kLimit = 1 << 30;
  // The +1 covers what truncation drops: a farthest vertex at 37.6 gives 38.
  m_extent = extent < static_cast<float>(kLimit) ? static_cast<int>(extent) + 1 : kLimit;
}

// The outline must be set first, because Init turns it. Velocity is constant, so the glide takes
// about 1/speed seconds: 400 pixels at speed 0.5 is 200 pixels per second, which takes two
// seconds.
void PUZZLE_PIECE::Init(int columnIn, int rowIn, int targetX, int targetY, int cellW, int cellH, int startX,
                        int startY, int quarterTurns, bool isBorder, float speed) {
  position = {static_cast<float>(startX), static_cast<float>(startY)};
  target = {targetX, targetY};
  velocity = {static_cast<int>((static_cast<float>(targetX) - position.x) * speed),
              static_cast<int>((static_cast<float>(targetY) - position.y) * speed)};
  row = rowIn;
  column = columnIn;
  cellSize = {cellW, cellH};
  border = isBorder;
  turns = quarterTurns;
  lift = 0.0f;
  group = 0;
  turnProgress = 0.0f;
  hint = false;
  visibility = 1.0f;
  liftDir = 0;
  selected = hover = placed = false;
  inPocket = 0;
  turnPivot = {0.0f, 0.0f};
  angle = static_cast<float>(quarterTurns) * 1.570796325f;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  for (VECTOR2F& p : m_outline) p = {p.x * c - p.y * s, p.x * s + p.y * c};
}

void PUZZLE_PIECE::Update(bool filterOn, float dt) {
  if (liftDir > 0) {
    lift += 2.0f * dt;
    if (lift > 1.0f) {
      lift = 1.0f;
      liftDir = 0;
    }
  } else if (liftDir < 0) {
    lift -= 2.0f * dt;
    if (lift < 0.0f) {
      lift = 0.0f;
      liftDir = 0;
    }
  }
  if (turnProgress > 0.0f) {
    // A turn takes about a ninth of a second, with progress rising from 0.001 past 1 at 9 per
    // second.
    turnProgress += 9.0f * dt;
    StepTurn();
  }
  // Only single inner pieces fade, at 1 per second: out while the filter is on and back in while
  // it is off.
  if (group == 0 && !border) visibility += filterOn ? -dt : dt;
  visibility = std::clamp(visibility, 0.0f, 1.0f);
  GlideAxis(position.x, target.x, velocity.x, dt);
  GlideAxis(position.y, target.y, velocity.y, dt);
}

void PUZZLE_PIECE::MoveBy(float dx, float dy) {
  position.x += dx;
  position.y += dy;
  // Pivot and start move too, so a running turn carries on about the moved point.
  target = {static_cast<int>(static_cast<float>(target.x) + dx), static_cast<int>(static_cast<float>(target.y) + dy)};
  turnPivot.x += dx;
  turnPivot.y += dy;
  turnStart.x += dx;
  turnStart.y += dy;
}

void PUZZLE_PIECE::TurnOutlineQuarter() {
  for (VECTOR2F& p : m_outline) p = {-p.y, p.x};
}

void PUZZLE_PIECE::StartRotation(float px, float py) {
  if (placed) return;
  turnPivot = {px, py};
  // Any value above 0 makes Update step the turn.
  turnProgress = 0.001f;
  turnStart = position;
  TurnOutlineQuarter();
}

void PUZZLE_PIECE::StepTurn() {
  if (turnProgress <= 0.0f) return;
  // position is turnStart rotated by a about turnPivot. With pivot (0,0) and start (10,0),
  // progress 0.5 gives about (7.07, 7.07), and the last step lands exactly on (0,10).
  const float a = turnProgress * kQuarter;
  const float sx = turnStart.x - turnPivot.x;
  const float sy = turnStart.y - turnPivot.y;
  if (a < 1.570796f) {
    angle = a + static_cast<float>(turns) * kQuarter;
    const float c = std::cos(a);
    const float s = std::sin(a);
    position = {turnPivot.x + sx * c - sy * s, turnPivot.y + sx * s + sy * c};
  } else {
    turns = turns >= 3 ? 0 : turns + 1;
    angle = static_cast<float>(turns) * kQuarter;
    position = {turnPivot.x - sy, turnPivot.y + sx};
    turnProgress = 0.0f;
  }
  target = {static_cast<int>(position.x), static_cast<int>(position.y)};
}

bool PUZZLE_PIECE::Contains(int x1, int y1, int x2, int y2) const {
  if (visibility != 1.0f) return false;
  const float left = static_cast<float>(std::min(x1, x2));
  const float right = static_cast<float>(std::max(x1, x2));
  const float top = static_cast<float>(std::min(y1, y2));
  const float bottom = static_cast<float>(std::max(y1, y2));
  return left < position.x && position.x < right && top < position.y && position.y < bottom;
}

void PUZZLE_PIECE::ApplyRotation() {
  std::printf("rottata= %d\n", turns);
  for (int i = 0; i < turns; ++i) {
    std::printf("i= %d\n", i);
    TurnOutlineQuarter();
  }
}

void PUZZLE_PIECE::SetTarget(int x, int y) {
  target = {x, y};
  // This is the whole distance per second, so the glide takes about one second: a piece 300 pixels
  // away moves at 300 per second.
  velocity = {static_cast<int>(static_cast<float>(x) - position.x), static_cast<int>(static_cast<float>(y) - position.y)};
}

void PUZZLE_PIECE::PlaceAt(int x, int y) {
  position = {static_cast<float>(x), static_cast<float>(y)};
  target = {x, y};
  velocity = {0, 0};
}

bool PUZZLE_PIECE::HitTest(int x, int y) const {
  // Most pieces are far from the point: their extent rejects them before the polygon walk.
  const int64_t rx = int64_t{x} - GetX();
  // The differences are taken in 64 bits so they cannot overflow near the int limits.
  const int64_t ry = int64_t{y} - GetY();
  if (rx > m_extent || rx < -m_extent || ry > m_extent || ry < -m_extent) return false;
  return PointInPolygon(m_outline, GetX(), GetY(), x, y) != 0;
}

}  // namespace GAME
