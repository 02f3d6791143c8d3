// One particle of an emitter (VAK::PARTIC): where it is, how it moves and how old it is. An emitter
// copies its template item into every particle it makes and randomises direction, wobble and lifetime.
// Plain data; no dependencies.
#pragma once

#include <cstdint>

struct PARTIC_ITEM {
  bool alive = true;  // false once its age has passed its lifetime; dropped at the next update
  float x = 0.0f;     // logical pixels
  float y = 0.0f;
  float z = 0.0f;
  uint32_t color = 0xFFFFFFFF;  // ARGB, recomputed every update from the emitter's key colours
  float age = 0.0f;             // seconds since birth
  float lifetime = 0.0f;        // seconds
  float vx = 0.0f;              // pixels per second
  float vy = 0.0f;
  float vz = 0.0f;
  float drag = 0.0f;       // taken off every velocity component per second
  float maxSpeed = 100.0f;  // upper bound of every velocity component; there is no lower bound
  float ax = 0.0f;          // pixels per second squared
  float ay = 0.0f;
  float az = 0.0f;
  // Amplitudes of the periodic pushes, sin(age x frequency) and cos(age x frequency).
  float wobbleSinX = 0.0f;
  float wobbleSinY = 0.0f;
  float wobbleCosX = 0.0f;
  float wobbleCosY = 0.0f;
  float wobbleFrequency = 0.0f;  // radians per second of age
};
