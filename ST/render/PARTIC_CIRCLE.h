// PARTIC_CIRCLE: a particle emitter that places new particles at random points of a disc instead of
// one point: continuous emission on its own disc, bursts on a disc of the same radius around the
// burst point. Points crowd towards the centre (the distance is uniform, not the area).
// Depends on VAK::PARTIC and the shell's random generator. Main thread only.
#pragma once

#include <string>

#include "ST/render/PARTIC.h"

class PARTIC_CIRCLE : public VAK::PARTIC {
 public:
  PARTIC_CIRCLE(const std::string& image, int unused, int maxCount) : PARTIC(image, unused, maxCount) {}

  // Does nothing: a disc emitter bursts only at a given point.
  void BurstHere(int) override {}
  void BurstAt(int count, int x, int y) override;
  void Emit() override;

  void SetCircle(int x, int y, int r) {
    circleX = x;
    circleY = y;
    radius = r;
  }

  // The disc of continuous emission; its radius also serves bursts. Owners set the radius directly.
  int circleX = 0;
  int circleY = 0;
  int radius = 0;

 private:
  void BirthOnDisc(int centreX, int centreY);
};
