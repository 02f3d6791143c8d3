/*
 * Carries out the board's effects declared in the header. Each Update takes the frame time from
 * the engine shell singleton through FrameStep, so effects must be updated only while the shell
 * exists. BOARD_EFFECT_LIST removes an effect during its update sweep as soon as that effect
 * returns -1, and it draws the rest in the order they were added.
 */
#include "GAME/board/BOARD_EFFECTS.h"

#include <cmath>
#include <utility>

#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/PARTIC.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

namespace {

constexpr float kPi = 3.14159265f;

// The seconds of the current frame. Every effect advances by this value, not by a step passed in.
float FrameStep() { return VAK::ST_GAME::Get()->GetFrameTime(); }

}  // namespace

PUZZLE_EXPENSE::PUZZLE_EXPENSE(BITMAP_FONT* font, float life, std::string text, int x, int y)
    : m_font(font), m_life(life), m_text(std::move(text)) {
  position = {float(x), float(y)};
}

int64_t PUZZLE_EXPENSE::Update() {
  // Life is tested before it is reduced, so a text whose life has just reached zero is still drawn
  // for one more frame.
  if (m_life <= 0.0f) return -1;
  const float dt = FrameStep();
  m_life -= dt;
  // Phase grows by pi/2 per second. With a life of one second it ends at pi/2, where the scale 1 +
  // 2·sin reaches 3.
  m_phase += dt * kPi / 2.0f;
  m_colour.a -= dt / 2.0f;
  return 0;
}

void PUZZLE_EXPENSE::Draw() {
  if (!m_font) return;
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  // The font belongs to the board and is shared, so its scale goes back to 1 and smoothing is
  // switched off after printing.
  m_font->SetScale(1.0f + 2.0f * std::sin(m_phase));
  m_font->SetAlignment(0);
  g.SetSmoothFilter(true);
  m_font->PrintText(int(position.x), int(position.y), m_text);
  g.SetSmoothFilter(false);
  m_font->SetScale(1.0f);
}

BONUS::BONUS(float duration, JSPRITE* sprite, int x, int y) : m_timeLeft(duration), m_total(duration), m_sprite(sprite) {
  position = {float(x), float(y)};
}

int64_t BONUS::Update() {
  // The test is strict: at exactly zero time left the sprite lives for one more frame.
  if (m_timeLeft < 0.0f) return -1;
  const float dt = FrameStep();
  m_timeLeft -= dt;
  // Alpha is the fraction of time left, for example 0.5 halfway through. A zero duration gives
  // alpha 0 instead of dividing by zero.
  m_colour.a = m_total > 0.0f ? m_timeLeft / m_total : 0.0f;
  position.y -= 120.0f * dt;
  return 0;
}

void BONUS::Draw() {
  if (!m_sprite) return;
  m_sprite->SetColor(m_colour.ToArgb());
  m_sprite->DrawAt(position.x, position.y);
}

PARTICLE_BULLET::PARTICLE_BULLET(VAK::PARTIC* emitter, JSPRITE* sprite, int startX, int startY, int endX, int endY)
    : m_emitter(emitter), m_sprite(sprite), m_start{startX, startY}, m_end{endX, endY} {
  position = {float(startX), float(startY)};
  // The box reaches 1000 pixels past each side of the screen and above it. Its bottom is the end
  // point's height, so only the height decides arrival.
  m_boxLeft = -1000;
  m_boxRight = VAK::ST_GAME::Get()->GetWidth() + 1000;
  m_boxTop = -1000;
  m_boxBottom = endY;
}

int64_t PARTICLE_BULLET::Update() {
  const float dt = FrameStep();
  m_trailTimer += dt;
  // Done once above the end point; a spark that starts exactly at its height has no height to climb,
  // would never get above it and so has arrived.
  const bool arrived = position.y < float(m_boxBottom) || m_start.y == m_end.y;
  if (position.x > float(m_boxLeft) && position.x < float(m_boxRight) && position.y > float(m_boxTop) && arrived) {
    return -1;
  }
  // The speed is twice the start-to-end offset per second, so the whole offset is covered in half
  // a second. For example, from y 500 to y 100 the spark moves -800 pixels per second.
  position.x += dt * float(m_end.x - m_start.x) * 2.0f;
  position.y += dt * float(m_end.y - m_start.y) * 2.0f;
  if (m_trailTimer > 0.01f) {
    // The timer is reset after each burst, so a long frame still gives only one burst.
    if (m_emitter) m_emitter->BurstAt(5, int(position.x), int(position.y));
    m_trailTimer = 0.0f;
  }
  return 0;
}

void PARTICLE_BULLET::Draw() {
  if (m_sprite) m_sprite->DrawAt(position.x, position.y);
}

void BOARD_EFFECT_LIST::Add(std::unique_ptr<JST::STE> effect) {
  if (effect) m_effects.push_back(std::move(effect));
}

void BOARD_EFFECT_LIST::Update() {
  for (auto it = m_effects.begin(); it != m_effects.end();) {
    if ((*it)->Update() == -1) {
      // erase returns the next element, so the element after a removed one is not skipped.
      it = m_effects.erase(it);
    } else {
      ++it;
    }
  }
}

void BOARD_EFFECT_LIST::Draw() const {
  for (const auto& effect : m_effects) effect->Draw();
}

}  // namespace GAME
