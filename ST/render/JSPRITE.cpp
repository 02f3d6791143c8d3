// JSPRITE: construction from an image name or a texture, the draw record's geometry and drawing.
// Depends on Grafix, the engine shell (the renderer every sprite draws with) and SYS_UTILS (the
// current pack).
#include "ST/render/JSPRITE.h"

#include <cmath>
#include <cstdio>

#include "ST/render/Grafix.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace {

// Every constructor takes the renderer from the shell's game object, so that object must exist
// before any sprite is made.
Grafix* ShellRenderer() { return VAK::ST_GAME::Get()->GetGrafix(); }

}  // namespace

VAKTEX JSPRITE::LoadImage(Grafix& renderer, const std::string& name) {
  const SYS_UTILS& sys = SYS_UTILS::Get();
  // When a pack path is set, a null password is passed to the pack loader as an empty string.
  if (const char* pack = sys.GetPackPath()) {
    const char* password = sys.GetPackPassword();
    return renderer.LoadTextureFromPack(pack, name, password ? password : "");
  }
  return renderer.LoadTexture(name);
}

JSPRITE::JSPRITE(const std::string& name, int) : m_renderer(ShellRenderer()) {
  m_quad.tex = LoadImage(*m_renderer, name);
  // SetUp reads the renderer's last image size, so no other image may load on this thread between
  // LoadImage and this line. Texture coordinates reach 1 here.
  SetUp(m_renderer->GetLastImageSize(), 1.0f);
}

JSPRITE::JSPRITE(VAKTEX texture) : m_renderer(ShellRenderer()) {
  m_quad.tex = texture;
  SetUp(m_renderer->GetLastImageSize(), 0.99f);
}

// Prints a marker line. The quad keeps its zeroed record, so there is no texture and the image
// size is 0 x 0.
JSPRITE::JSPRITE() : m_renderer(ShellRenderer()) { std::puts("FAKE_____FAKE"); }

JSPRITE::~JSPRITE() { ReleaseTexture(); }

// The quad's top-left corner sits at the origin and the quad spans the image. The pivot uses
// integer halves, so a 33 x 21 image pivots at (16, 10).
void JSPRITE::SetUp(VECTOR2I size, float uvMax) {
  m_imageSize = size;
  const float w = float(size.x);
  const float h = float(size.y);
  m_quad.v[SPRITE_QUAD::TOP_LEFT] = {0.0f, 0.0f, 0.0f, 0.0f};
  m_quad.v[SPRITE_QUAD::BOTTOM_LEFT] = {0.0f, h, 0.0f, uvMax};
  m_quad.v[SPRITE_QUAD::BOTTOM_RIGHT] = {w, h, uvMax, uvMax};
  m_quad.v[SPRITE_QUAD::TOP_RIGHT] = {w, 0.0f, uvMax, 0.0f};
  m_quad.blend = 1;
  m_quad.depth = 50;
  m_quad.color = 0xFFFFFFFF;
  m_pivot = {size.x / 2, size.y / 2};
}

int JSPRITE::Draw(int) {
  return DrawTransformed(position.x, position.y, scale.x, scale.y, angle, m_pivot.x, m_pivot.y);
}

int JSPRITE::DrawTransformed(float x, float y, float sx, float sy, float turn, int px, int py) {
  m_renderer->DrawSprite(m_quad, x, y, sx, sy, turn, px, py);
  return 0;
}

int JSPRITE::DrawAt(float x, float y) { return DrawTransformed(x, y, scale.x, scale.y, angle, m_pivot.x, m_pivot.y); }

// The given angle serves this draw only, and the stored angle is unchanged. Unlike the other
// draws, this returns 1.
int JSPRITE::DrawAtAngle(float x, float y, float turn) {
  DrawTransformed(x, y, scale.x, scale.y, turn, m_pivot.x, m_pivot.y);
  return 1;
}

void JSPRITE::SetPosition(int x, int y) {
  position.x = float(x);
  position.y = float(y);
}

void JSPRITE::Move(int dx, int dy) {
  position.x += float(dx);
  position.y += float(dy);
}

// Only the right and bottom edges move, keeping the top-left corner. Texture coordinates stay, so
// the image stretches; the pivot also stays, so call SetAnchor afterwards.
void JSPRITE::SetSize(int w, int h) {
  const float right = m_quad.v[SPRITE_QUAD::TOP_LEFT].x + float(w);
  const float bottom = m_quad.v[SPRITE_QUAD::TOP_LEFT].y + float(h);
  m_quad.v[SPRITE_QUAD::TOP_RIGHT].x = right;
  m_quad.v[SPRITE_QUAD::BOTTOM_RIGHT].x = right;
  m_quad.v[SPRITE_QUAD::BOTTOM_LEFT].y = bottom;
  m_quad.v[SPRITE_QUAD::BOTTOM_RIGHT].y = bottom;
}

void JSPRITE::SetUV(float u0, float v0, float u1, float v1) {
  m_quad.v[SPRITE_QUAD::TOP_LEFT].u = u0;
  m_quad.v[SPRITE_QUAD::TOP_LEFT].v = v0;
  m_quad.v[SPRITE_QUAD::BOTTOM_LEFT].u = u0;
  m_quad.v[SPRITE_QUAD::BOTTOM_LEFT].v = v1;
  m_quad.v[SPRITE_QUAD::BOTTOM_RIGHT].u = u1;
  m_quad.v[SPRITE_QUAD::BOTTOM_RIGHT].v = v1;
  m_quad.v[SPRITE_QUAD::TOP_RIGHT].u = u1;
  m_quad.v[SPRITE_QUAD::TOP_RIGHT].v = v0;
}

void JSPRITE::FitUVToSize() {
  // An image without size cannot be tiled: leave the coordinates alone rather than divide by zero.
  if (m_imageSize.x <= 0 || m_imageSize.y <= 0) return;
  // A 128 x 64 quad on a 32 x 32 image gives u 4 and v 2: the image four times across and twice
  // down.
  const float u = float(GetQuadWidth()) / float(m_imageSize.x);
  const float v = float(GetQuadHeight()) / float(m_imageSize.y);
  SetUV(0.0f, 0.0f, u, v);
}

void JSPRITE::ClampUV() {
  for (QUAD_CORNER& c : m_quad.v) {
    for (float* t : {&c.u, &c.v}) {
      // Only exact 0 and 1 move; a 0.99 from the texture constructor is left alone.
      if (*t == 0.0f) *t = 0.005f;
      else if (*t == 1.0f) *t = 0.995f;
    }
  }
}

// Uses the current quad size, not the image size; halves are integer, as in SetUp.
void JSPRITE::SetAnchor(int code) {
  const int w = GetQuadWidth();
  const int h = GetQuadHeight();
  switch (code) {
    case ANCHOR_CENTER: m_pivot = {w / 2, h / 2}; break;
    case ANCHOR_TOP_LEFT: m_pivot = {0, 0}; break;
    case ANCHOR_TOP_RIGHT: m_pivot = {w, 0}; break;
    case ANCHOR_BOTTOM_LEFT: m_pivot = {0, h}; break;
    case ANCHOR_BOTTOM_RIGHT: m_pivot = {w, h}; break;
    case ANCHOR_TOP: m_pivot = {w / 2, 0}; break;
    case ANCHOR_LEFT: m_pivot = {0, h / 2}; break;
    case ANCHOR_RIGHT: m_pivot = {w, h / 2}; break;
    default: break;
  }
}

void JSPRITE::SetPivot(int x, int y) { m_pivot = {x, y}; }

void JSPRITE::ReleaseTexture() {
  if (!m_quad.tex) return;
  m_renderer->ReleaseTexture(m_quad.tex);
  // Clearing the handle makes a second call, and the destructor after it, do nothing.
  m_quad.tex = nullptr;
}

int JSPRITE::GetQuadWidth() const {
  return int(m_quad.v[SPRITE_QUAD::TOP_RIGHT].x - m_quad.v[SPRITE_QUAD::TOP_LEFT].x);
}

int JSPRITE::GetQuadHeight() const {
  return int(m_quad.v[SPRITE_QUAD::BOTTOM_LEFT].y - m_quad.v[SPRITE_QUAD::TOP_LEFT].y);
}

float JSPRITE::GetRelDistance(int x, int y) const {
  if (m_imageSize.y == 0) return 0.0f;
  const float dx = float(x) - position.x;
  const float dy = float(y) - position.y;
  // Position (0, 0), point (30, 40) and image height 100 give 50 / 100 = 0.5.
  return std::sqrt(dx * dx + dy * dy) / float(m_imageSize.y);
}
