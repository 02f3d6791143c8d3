/*
 * Turns cut piece images into textured quads and draws pieces, their shadows and highlights.
 * Upload builds one entry per piece, in the same order as the pieces vector, and the draw methods
 * look entries up by that index. So Upload must run before any draw, and id must be below the
 * number of uploaded pieces. Clear releases the textures and is called at the start of each
 * Upload.
 */
#include "GAME/board/PIECE_SPRITES.h"

#include <cmath>

#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/board/PUZZLE_PIECE.h"
#include "ST/render/FLOAT_COLOR.h"
#include "ST/render/Grafix.h"

namespace GAME {

namespace {

uint32_t Alpha(uint32_t argb) { return argb >> 24; }

uint32_t WhiteWithAlpha(float a) {
  FLOAT_COLOR c(0xFFFFFFFFu);
  c.a = a;
  return c.ToArgb();
}

}  // namespace

// Each fully transparent pixel takes the colour of the most opaque of its four neighbours but
// keeps alpha 0. A neighbour must be strictly more opaque to win, so on a tie the first one
// checked is kept. Example: left 0x80112233 and right 0xFF445566 give 0x00445566.
void PIECE_SPRITES::BleedEdges(const uint32_t* source, uint32_t* target, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = size_t(y) * size_t(width) + size_t(x);
      uint32_t px = source[i];
      if (Alpha(px) == 0) {
        uint32_t best = 0;
        const auto consider = [&](int nx, int ny) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
          const uint32_t n = source[size_t(ny) * size_t(width) + size_t(nx)];
          if (Alpha(n) > Alpha(best)) best = n;
        };
        consider(x - 1, y);
        consider(x + 1, y);
        consider(x, y - 1);
        consider(x, y + 1);
        if (Alpha(best) != 0) px = best & 0x00FFFFFFu;
      }
      target[i] = px;
    }
  }
}

void PIECE_SPRITES::Upload(const std::vector<CUT_PIECE>& pieces) {
  Clear();
  m_entries.resize(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const CUT_PIECE& piece = pieces[i];
    ENTRY& e = m_entries[i];
    const int w = piece.width;
    const int h = piece.height;
    // A zero-sized piece still gets an entry, with a null texture. If the pixel count does not
    // match width times height, the texture is left unwritten.
    VAKTEX tex = (w > 0 && h > 0) ? m_grafix.TextureCreate(w, h) : nullptr;
    if (tex && piece.pixels.size() == size_t(w) * size_t(h)) {
      if (uint32_t* px = m_grafix.LockTexture(tex)) {
        BleedEdges(piece.pixels.data(), px, w, h);
        (void)m_grafix.UnlockTexture(tex);
      }
    }
    SPRITE_QUAD& q = e.quad;
    q.v[SPRITE_QUAD::TOP_LEFT] = {0.0f, 0.0f, 0.0f, 0.0f};
    q.v[SPRITE_QUAD::BOTTOM_LEFT] = {0.0f, float(h), 0.0f, 1.0f};
    q.v[SPRITE_QUAD::BOTTOM_RIGHT] = {float(w), float(h), 1.0f, 1.0f};
    q.v[SPRITE_QUAD::TOP_RIGHT] = {float(w), 0.0f, 1.0f, 0.0f};
    q.tex = tex;
    q.depth = 50;
    // The cell's centre lies on the corner of texel (w - w/2, h - h/2): the cut centres the image
    // there, and a pivot on a texel corner keeps quarter turns on the pixel grid.
    e.pivotX = w - w / 2;
    e.pivotY = h - h / 2;
  }
}

void PIECE_SPRITES::Clear() {
  for (ENTRY& e : m_entries) {
    if (e.quad.tex) (void)m_grafix.ReleaseTexture(e.quad.tex);
  }
  m_entries.clear();
}

void PIECE_SPRITES::Emit(ENTRY& e, const PUZZLE_PIECE& p, float x, float y, int blend, uint32_t colour) {
  // At rest the piece sits on whole pixels (the same truncation the board logic uses for places).
  if (p.turnProgress <= 0.0f) {
    // The int cast truncates toward zero, so negative coordinates move right or down.
    x = float(int(x));
    y = float(int(y));
  }
  e.quad.blend = blend;
  e.quad.color = colour;
  m_grafix.DrawSprite(e.quad, x, y, 1.0f, 1.0f, p.angle, e.pivotX, e.pivotY);
}

float PIECE_SPRITES::Draw(const PUZZLE_PIECE& p, size_t id, float x, float y, bool hoverWhenPlaced, uint32_t tickMs) {
  ENTRY& e = m_entries[id];
  FLOAT_COLOR c(0xFFFFFFFFu);
  c.a = p.visibility;
  // Red and green are lowered while blue stays at 1, which gives a bluish tint.
  if (p.selected) c.r = c.g = 0.55f;
  Emit(e, p, x, y, 1, c.ToArgb());
  return OwnGlow(p, hoverWhenPlaced, tickMs);
}

float PIECE_SPRITES::OwnGlow(const PUZZLE_PIECE& p, bool hoverWhenPlaced, uint32_t tickMs) {
  // A hint takes precedence over hover, and a placed piece glows on hover only when
  // hoverWhenPlaced is set.
  if (p.visibility < 1.0f) return 0.0f;
  if (p.hint) return HintGlow(tickMs);
  if (p.hover && (!p.placed || hoverWhenPlaced)) return 0.2f;
  return 0.0f;
}

float PIECE_SPRITES::HintGlow(uint32_t tickMs) {
  // Swings between 0 and kHintPeak with a period of about 1257 ms (2π / 0.005).
  return kHintPeak * 0.5f * (1.0f - std::sin(float(tickMs) * 0.005f));
}

void PIECE_SPRITES::DrawShadow(const PUZZLE_PIECE& p, size_t id, float x, float y) {
  if (p.visibility != 1.0f) return;
  // With lift 0 the offset is 2 px and the alpha 0.8; with lift 1 they are 12 px and 0.4.
  const float d = p.lift * 10.0f + 2.0f;
  FLOAT_COLOR c(0xFF000000u);
  c.a = (1.0f - p.lift) * 0.4f + 0.4f;
  ENTRY& e = m_entries[id];
  e.quad.blend = 1;
  e.quad.color = c.ToArgb();
  m_grafix.DrawSprite(e.quad, float(int(x + d)), float(int(y + d)), 1.0f, 1.0f, p.angle, e.pivotX, e.pivotY);
}

void PIECE_SPRITES::DrawHighlight(const PUZZLE_PIECE& p, size_t id, float x, float y, float strength) {
  // For example, a strength of 0.5 gives alpha 0.2.
  Emit(m_entries[id], p, x, y, 3, WhiteWithAlpha(strength * 0.4f));
}

}  // namespace GAME
