// VAK::PARTIC: the engine's particle emitter. It owns a list of particles, makes them continuously at a
// rate (while started, up to a maximum count) or in bursts (always), and every update ages, colours
// and moves them; one draw sends them all to the renderer as point sprites. Every particle is a copy
// of the template item with its direction, wobble and lifetime randomised at birth by the shell's
// random generator. Four presets (0 to 3) fill the template and the settings; owners then adjust
// single public values (template lifetime or velocity, key colours, size factor, spread, blend mode).
//
// Depends on the engine shell (frame step, random generator, screen centre), Grafix (texture and
// particle drawing) and, for the image, JSPRITE's loading rule (the current pack of SYS_UTILS).
//
// The emitter owns its texture and gives it back to the renderer when deleted; it cannot be copied.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ST/render/PARTIC_ITEM.h"
#include "ST/render/SPRITE_QUAD.h"
#include "ST/shell/ST.h"
#include "ST/render/VAKTEX.h"
#include "ST/shell/VECTOR2.h"

class Grafix;

namespace VAK {

class PARTIC : public JST::ST {
 public:
  // The image from the current pack when one is set, else from the file of that name (a missing image
  // gives the renderer's default texture: white squares). The int has no effect. maxCount bounds
  // continuous emission only. Ends with preset 3, so a new emitter is stopped.
  PARTIC(const std::string& image, int unused, int maxCount);
  ~PARTIC() override;

  PARTIC(const PARTIC&) = delete;
  PARTIC& operator=(const PARTIC&) = delete;

  // Emits when due, drops the particles that died in the previous update, then ages, colours and
  // moves the others by the shell's frame step. The arguments are ignored; returns 0.
  int Update(int, float) override;
  // The live particles, newest first, in one renderer call (which batches them). Returns 0.
  int Draw(int) override;
  // BurstAt at the template position (truncated).
  virtual void BurstHere(int count);
  // count new particles at (x, y), whatever the maximum count and whether started or not.
  virtual void BurstAt(int count, int x, int y);
  // One particle at the emitter position when started, an interval has passed since the last one and
  // fewer than the maximum count live. At most one per update, so the update rate bounds the rate.
  virtual void Emit();

  // 0: slow drifting sparks (mouse trail); 1: a rising stream; 2: a ring burst; 3: a falling stream.
  // Every preset recentres emitter and template on the screen, empties the list and stops emission.
  // Other values do only that common part.
  void SetPreset(int preset);
  // Particles per second of continuous emission; 0 or less never emits.
  void SetRate(float rate);
  void SetPosition(float x, float y);
  void Start() { m_active = true; }
  void Stop() { m_active = false; }

  [[nodiscard]] bool IsActive() const { return m_active; }
  [[nodiscard]] float GetRate() const { return m_rate; }
  [[nodiscard]] float GetInterval() const { return m_interval; }
  [[nodiscard]] int GetLiveCount() const { return static_cast<int>(m_particles.size()); }
  // Oldest first (the draw walks them newest first). Includes particles that died in the last update.
  [[nodiscard]] const std::vector<PARTIC_ITEM>& GetParticles() const { return m_particles; }
  [[nodiscard]] VAKTEX GetTexture() const { return m_texture; }
  [[nodiscard]] PARTICLE_DRAW GetDrawRecord() const;

  // ---- Values that owners adjust after a preset ----
  PARTIC_ITEM templateItem;  // copied into every new particle
  float sizeFactor = 0.15f;  // point size = size factor x texture height
  int textureHeight = 0;     // the particle image's height
  int maxCount = 0;          // limit of continuous emission
  float spread = 0.0f;       // cone (radians) within which each new particle's velocity is turned
  int blend = 5;             // renderer blend mode (4 and 5 are point sprites)
  uint32_t color1 = 0;       // ARGB key colours at birth, half life and end of life
  uint32_t color2 = 0;
  uint32_t color3 = 0;
  VECTOR2F emitPosition{0.0f, 0.0f};  // where continuous emission places new particles

 protected:
  // Whether a continuous emission is due now; when it is, the emission clock restarts.
  [[nodiscard]] bool TakeEmission();
  // One new particle at (x, y): the template turned by a random angle within the spread, random
  // wobble amplitudes and a lifetime between half and all of the template's.
  void Birth(float x, float y);

 private:
  Grafix* m_renderer = nullptr;
  VAKTEX m_texture = nullptr;
  float m_sinceEmission = 0.0f;
  bool m_active = false;
  float m_rate = 1.0f;
  float m_interval = 1.0f;
  std::vector<PARTIC_ITEM> m_particles;  // oldest first
  std::vector<PARTICLE_POINT> m_points;  // draw scratch, kept to avoid reallocating every frame
};

}  // namespace VAK
