// The board's short-lived animations drawn over the pieces: the floating "+N" of a join, a rising
// fading sprite, and a spark that flies to the score leaving a trail of particles; and the list that
// owns them while they run.
//
// Each effect reads the frame step from the engine shell in its Update, returns 0 while it lives and -1
// once it has finished; the list deletes it in that same sweep, so a finished effect is never drawn.
// Fonts, sprites and the emitter are the board's; effects only point at them.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ST/render/FLOAT_COLOR.h"
#include "ST/shell/ST.h"
#include "ST/shell/VECTOR2.h"

class BITMAP_FONT;
class JSPRITE;

namespace VAK {
class PARTIC;
}

namespace GAME {

// The points text of a join: grows from once to three times its size over its life, then vanishes.
class PUZZLE_EXPENSE : public JST::STE {
 public:
  PUZZLE_EXPENSE(BITMAP_FONT* font, float life, std::string text, int x, int y);
  int64_t Update() override;
  void Draw() override;

  [[nodiscard]] float GetLife() const { return m_life; }
  [[nodiscard]] float GetPhase() const { return m_phase; }
  [[nodiscard]] const std::string& GetText() const { return m_text; }

 private:
  BITMAP_FONT* m_font = nullptr;
  float m_life = 0.0f;
  float m_phase = 0.0f;
  std::string m_text;
  FLOAT_COLOR m_colour{0xFFFFFFFFu};
};

// A sprite that rises 120 pixels per second while it fades out over the given duration.
class BONUS : public JST::STE {
 public:
  BONUS(float duration, JSPRITE* sprite, int x, int y);
  int64_t Update() override;
  void Draw() override;

  [[nodiscard]] float GetTimeLeft() const { return m_timeLeft; }
  [[nodiscard]] uint32_t GetColour() const { return m_colour.ToArgb(); }

 private:
  float m_timeLeft = 0.0f;
  float m_total = 0.0f;
  FLOAT_COLOR m_colour{0xFFFFFFFFu};
  JSPRITE* m_sprite = nullptr;
};

// A spark flying from start to end in half a second, bursting 5 particles of the emitter along its
// way every hundredth of a second; it finishes once it is above the end point (at once when it starts
// at the end point's height).
class PARTICLE_BULLET : public JST::STE {
 public:
  PARTICLE_BULLET(VAK::PARTIC* emitter, JSPRITE* sprite, int startX, int startY, int endX, int endY);
  int64_t Update() override;
  void Draw() override;

 private:
  VAK::PARTIC* m_emitter = nullptr;
  JSPRITE* m_sprite = nullptr;
  int m_boxLeft = 0, m_boxTop = 0, m_boxRight = 0, m_boxBottom = 0;
  VECTOR2I m_start, m_end;
  float m_trailTimer = 0.0f;
};

// The running effects in creation order; owns them.
class BOARD_EFFECT_LIST {
 public:
  void Add(std::unique_ptr<JST::STE> effect);
  // Updates every effect once and deletes those that report -1.
  void Update();
  void Draw() const;
  void Clear() { m_effects.clear(); }
  [[nodiscard]] size_t Size() const { return m_effects.size(); }
  [[nodiscard]] const JST::STE* At(size_t i) const { return m_effects[i].get(); }

 private:
  std::vector<std::unique_ptr<JST::STE>> m_effects;
};

}  // namespace GAME
