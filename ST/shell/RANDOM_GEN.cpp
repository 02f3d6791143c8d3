#include "ST/shell/RANDOM_GEN.h"

#include <cmath>

void RANDOM_GEN::Advance(uint32_t reseed) {
  m_seed = reseed != 0 ? reseed : m_seed + 1u;
  m_seed = m_seed * 214013u + 2531011u;
}

int RANDOM_GEN::Int(int a, int b, uint32_t reseed) {
  Advance(reseed);
  const uint32_t t = m_seed ^ (m_seed >> 15);
  // An inverted range would make n wrap to a huge or zero modulus; treat it as the single value a,
  // and still take the draw so the sequence stays in step.
  if (b < a) b = a;
  const uint32_t n = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
  if (n == 0) return static_cast<int>(static_cast<uint32_t>(a) + t);
  return static_cast<int>(static_cast<uint32_t>(a) + t % n);
}

float RANDOM_GEN::Float(float a, float b, uint32_t reseed) {
  Advance(reseed);
  constexpr float kInv65535 = 1.0f / 65535.0f;
  const double v = static_cast<double>(a) +
                   static_cast<double>(m_seed >> 16) * static_cast<double>(kInv65535) *
                       (static_cast<double>(b) - static_cast<double>(a));
  return static_cast<float>(v);
}

void RANDOM_GEN::Seed(float value) {
  // Truncation toward zero to 64 bits, then the low 32 bits; out-of-range values (NaN, huge) give 0.
  const double v = static_cast<double>(value);
  int64_t whole = 0;
  if (std::isfinite(v) && std::fabs(v) < 9.2e18) whole = static_cast<int64_t>(v);
  m_seed = static_cast<uint32_t>(static_cast<uint64_t>(whole));
}

int RANDOM_GEN::Rand15(int x) {
  const uint32_t product = static_cast<uint32_t>(x) * 1103515245u + 12345u;
  const int32_t v = static_cast<int32_t>(product);
  // Signed division truncates toward zero; for a negative v this differs from a shift by one.
  const int32_t q = v / 65536;
  return q & 0x7FFF;
}
