// The shared linear congruential generator, and two stateless draws from a given value. The picture
// cutter shapes every piece edge with Rand15 and RandBit, so their results must stay bit-exact:
// a saved puzzle stores no shapes and is cut again when it is loaded.
#pragma once

#include <cstdint>

class RANDOM_GEN {
 public:
  // An integer in [a, b]. A non-zero reseed restarts the sequence from that value.
  int Int(int a, int b, uint32_t reseed = 0);
  // A float in [a, b], both ends reachable.
  float Float(float a, float b, uint32_t reseed = 0);
  void Seed(float value);
  [[nodiscard]] uint32_t GetSeed() const { return m_seed; }

  static int Rand15(int x);
  static bool RandBit(int x) { return (Rand15(x) & 1) != 0; }

 private:
  void Advance(uint32_t reseed);
  uint32_t m_seed = 0;
};
