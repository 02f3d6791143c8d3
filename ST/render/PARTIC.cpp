// VAK::PARTIC: presets, birth, emission, the per-update motion of particles and drawing.
// Depends on the engine shell (frame step, random generator, screen centre), Grafix and JSPRITE (the
// image loading rule).
#include "ST/render/PARTIC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "ST/render/FLOAT_COLOR.h"
#include "ST/render/Grafix.h"
#include "ST/render/JSPRITE.h"
#include "ST/shell/RANDOM_GEN.h"
#include "ST/shell/ST_GAME.h"

namespace VAK {

namespace {

constexpr float kSpreadPreset0 = 2.5132742f;  // 0.8 pi
constexpr float kSpreadPreset1 = 1.5707964f;  // pi / 2
constexpr float kSpreadPreset2 = 6.2831855f;  // 2 pi

// (x, y) turned by t radians, clockwise on the screen.
void Turn(float& x, float& y, float t) {
  const float c = std::cos(t);
  const float s = std::sin(t);
  const float nx = x * c - y * s;
  const float ny = x * s + y * c;
  x = nx;
  y = ny;
}

void SetWobble(PARTIC_ITEM& p, float amplitude, float frequency) {
  p.wobbleSinX = p.wobbleSinY = p.wobbleCosX = p.wobbleCosY = amplitude;
  p.wobbleFrequency = frequency;
}

struct COLOR_KEYS {
  FLOAT_COLOR c1;
  FLOAT_COLOR c2;
  FLOAT_COLOR c3;
};

// From c1 at birth to c2 at half life, then on to c3 at the end of life.
uint32_t ColorAt(const COLOR_KEYS& k, float age, float lifetime) {
  const float h = lifetime / 2.0f;
  // A particle without a lifetime is at its end from the start.
  if (!(h > 0.0f)) return k.c3.ToArgb();
  const float f = age / h;
  if (age < h) return (k.c1 + (k.c2 - k.c1) * f).ToArgb();
  return (k.c2 + (k.c2 - k.c3) * (1.0f - f)).ToArgb();
}

void Step(PARTIC_ITEM& p, float dt, const COLOR_KEYS& keys) {
  // A particle past its lifetime still moves in this update; it is dropped in the next one.
  if (p.age > p.lifetime) p.alive = false;
  p.age += dt;
  p.color = ColorAt(keys, p.age, p.lifetime);

  const float k = p.age * p.wobbleFrequency;
  const float s = std::sin(k) * dt;
  const float c = std::cos(k) * dt;
  p.vx += s * p.wobbleSinX;
  p.vy += s * p.wobbleSinY;
  p.vx += c * p.wobbleCosX;
  p.vy += c * p.wobbleCosY;

  p.vx += p.ax * dt;
  p.vy += p.ay * dt;
  p.vz += p.az * dt;

  const float drag = p.drag * dt;
  p.vx -= drag;
  p.vy -= drag;
  p.vz -= drag;

  // Only the upper bound: a particle may fall or drift left as fast as it likes.
  p.vx = std::min(p.vx, p.maxSpeed);
  p.vy = std::min(p.vy, p.maxSpeed);
  p.vz = std::min(p.vz, p.maxSpeed);

  p.x += p.vx * dt;
  p.y += p.vy * dt;
  p.z += p.vz * dt;
}

}  // namespace

PARTIC::PARTIC(const std::string& image, int, int maxCountValue)
    : maxCount(maxCountValue), m_renderer(ST_GAME::Get()->GetGrafix()) {
  m_texture = JSPRITE::LoadImage(*m_renderer, image);
  textureHeight = m_renderer->GetLastImageHeight();
  SetPreset(3);
}

PARTIC::~PARTIC() {
  std::puts("~PARTIC");
  if (m_texture) m_renderer->ReleaseTexture(m_texture);
  m_particles.clear();
  std::puts("~PARTIC OK!");
}

void PARTIC::SetPreset(int preset) {
  const VECTOR2I centre = ST_GAME::Get()->GetCenter();
  emitPosition = {float(centre.x), float(centre.y)};
  templateItem.x = float(centre.x);
  templateItem.y = float(centre.y);
  m_particles.clear();
  templateItem.alive = true;
  templateItem.age = 0.0f;
  templateItem.z = 0.0f;
  templateItem.vz = 0.0f;
  templateItem.drag = 0.0f;
  templateItem.maxSpeed = 100.0f;
  templateItem.az = 0.0f;
  blend = 5;
  m_active = false;

  PARTIC_ITEM& t = templateItem;
  switch (preset) {
    case 0:
      SetRate(15.0f);
      sizeFactor = 0.15f;
      spread = kSpreadPreset0;
      t.lifetime = 3.5f;
      t.vx = 3.0f;
      t.vy = 8.0f;
      t.ax = 6.0f;
      t.ay = 10.0f;
      SetWobble(t, 1.0f, 10.0f);
      color1 = 0x00FF2400;
      color2 = 0xFFFF2400;
      color3 = 0x0003C03C;
      break;
    case 1:
      // The falling stream turned upwards and hotter.
      SetPreset(3);
      SetRate(100.0f);
      color1 = 0xFFFF2400;
      color2 = 0xFFFF2400;
      color3 = 0xFFFF2400;
      t.lifetime = 4.0f;
      t.ay = -8.0f;
      spread = kSpreadPreset1;
      sizeFactor = 0.5f;
      SetWobble(t, 1.0f, t.wobbleFrequency);
      break;
    case 2:
      sizeFactor = 0.12f;
      spread = kSpreadPreset2;
      t.lifetime = 1.8f;
      t.vx = 15.0f;
      t.vy = 0.0f;
      t.ax = 0.0f;
      t.ay = 0.0f;
      SetWobble(t, 2.0f, 20.0f);
      color1 = 0x00FF2400;
      color2 = 0xFFCFB53B;
      color3 = 0x00CCFF00;
      break;
    case 3:
      SetRate(1.0f);
      sizeFactor = 0.3f;
      spread = 0.0f;
      t.lifetime = 5.0f;
      t.vx = 0.0f;
      t.vy = 5.0f;
      t.ax = 0.0f;
      t.ay = 15.0f;
      SetWobble(t, 0.0f, 10.0f);
      color1 = 0xFF003399;
      color2 = 0x006077A6;
      color3 = 0xFFFFFFFF;
      break;
    default:
      break;
  }
  t.color = color1;
}

void PARTIC::SetRate(float rate) {
  m_rate = rate;
  // Rate 0 is how owners make an emitter that only bursts: its interval never passes.
  m_interval = rate > 0.0f ? 1.0f / rate : std::numeric_limits<float>::infinity();
  m_sinceEmission = 0.0f;
}

void PARTIC::SetPosition(float x, float y) { emitPosition = {x, y}; }

PARTICLE_DRAW PARTIC::GetDrawRecord() const {
  PARTICLE_DRAW record;
  record.sizeFactor = sizeFactor;
  record.textureHeight = textureHeight;
  record.texture = m_texture;
  record.blend = blend;
  return record;
}

bool PARTIC::TakeEmission() {
  if (!m_active || m_sinceEmission < m_interval || GetLiveCount() >= maxCount) return false;
  m_sinceEmission = 0.0f;
  return true;
}

void PARTIC::Birth(float x, float y) {
  RANDOM_GEN& random = *ST_GAME::Get()->GetRandom();
  PARTIC_ITEM p = templateItem;
  p.x = x;
  p.y = y;
  // Turning by +spread/2 and then back by a uniform part of the spread keeps the length.
  Turn(p.vx, p.vy, spread / 2.0f);
  Turn(p.vx, p.vy, -random.Float(0.0f, spread));
  p.wobbleSinX = random.Float(0.0f, templateItem.wobbleSinX);
  p.wobbleSinY = random.Float(0.0f, templateItem.wobbleSinY);
  p.wobbleCosX = random.Float(0.0f, templateItem.wobbleCosX);
  p.wobbleCosY = random.Float(0.0f, templateItem.wobbleCosY);
  p.lifetime = random.Float(templateItem.lifetime / 2.0f, templateItem.lifetime);
  m_particles.push_back(p);
}

void PARTIC::Emit() {
  if (TakeEmission()) Birth(emitPosition.x, emitPosition.y);
}

void PARTIC::BurstAt(int count, int x, int y) {
  for (int i = 0; i < count; ++i) Birth(float(x), float(y));
}

void PARTIC::BurstHere(int count) { BurstAt(count, int(templateItem.x), int(templateItem.y)); }

int PARTIC::Update(int, float) {
  const float dt = ST_GAME::Get()->GetFrameTime();
  m_sinceEmission += dt;
  Emit();
  std::erase_if(m_particles, [](const PARTIC_ITEM& p) { return !p.alive; });
  const COLOR_KEYS keys{FLOAT_COLOR(color1), FLOAT_COLOR(color2), FLOAT_COLOR(color3)};
  for (PARTIC_ITEM& p : m_particles) Step(p, dt, keys);
  return 0;
}

int PARTIC::Draw(int) {
  // Dead particles go along with their flag: the renderer skips them, as it would walking the list.
  m_points.clear();
  for (auto it = m_particles.rbegin(); it != m_particles.rend(); ++it) {
    m_points.push_back({it->alive, it->x, it->y, it->z, it->color});
  }
  m_renderer->DrawParticles(GetDrawRecord(), m_points.data(), m_points.size());
  return 0;
}

}  // namespace VAK
