// PARTIC_CIRCLE: births at random points of a disc. Depends on VAK::PARTIC and the engine shell.
#include "ST/render/PARTIC_CIRCLE.h"

#include <cmath>

#include "ST/shell/RANDOM_GEN.h"
#include "ST/shell/ST_GAME.h"

namespace {
constexpr float kTwoPi = 6.2831855f;
}

void PARTIC_CIRCLE::BirthOnDisc(int centreX, int centreY) {
  RANDOM_GEN& random = *VAK::ST_GAME::Get()->GetRandom();
  // Distance first, then the angle: the order of the draws is part of the generator's sequence.
  const float r = float(random.Int(0, radius));
  const float a = random.Float(0.0f, kTwoPi);
  Birth(float(centreX) + std::cos(a) * r, float(centreY) + std::sin(a) * r);
}

void PARTIC_CIRCLE::BurstAt(int count, int x, int y) {
  for (int i = 0; i < count; ++i) BirthOnDisc(x, y);
}

void PARTIC_CIRCLE::Emit() {
  if (TakeEmission()) BirthOnDisc(circleX, circleY);
}
