// The pieces' images on the renderer and their drawing: one texture per piece, uploaded once from the
// cut (small enough for the renderer's shared atlas pages, so a thousand pieces draw in a handful of
// calls), and the shadow, piece and highlight quads drawn from a piece's state.
//
// A resting piece is drawn at its truncated centre with a pivot on a pixel corner, so that at scale 1
// every texel lands on one screen pixel and pieces stay sharp under smooth filtering; a turning piece
// is drawn at its exact position and angle. Transparent texels take the colour of their opaque
// neighbour on upload, so filtering at a piece's edge never pulls in black.
//
// Owns the textures. Main thread for drawing; nothing is allocated per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ST/render/SPRITE_QUAD.h"
#include "ST/render/VAKTEX.h"

class Grafix;

namespace GAME {

struct CUT_PIECE;
class PUZZLE_PIECE;

class PIECE_SPRITES {
 public:
  explicit PIECE_SPRITES(Grafix& grafix) : m_grafix(grafix) {}
  ~PIECE_SPRITES() { Clear(); }
  PIECE_SPRITES(const PIECE_SPRITES&) = delete;
  PIECE_SPRITES& operator=(const PIECE_SPRITES&) = delete;

  // One texture per cut piece, in the cut's (grid) order; the earlier ones are released first.
  void Upload(const std::vector<CUT_PIECE>& pieces);
  void Clear();
  [[nodiscard]] size_t Size() const { return m_entries.size(); }
  [[nodiscard]] VAKTEX Texture(size_t id) const { return m_entries[id].quad.tex; }

  // The piece in its own colour (tinted when selected, faded with its visibility) at (x, y). Returns
  // OwnGlow, the highlight strength it asks for after the draw.
  [[nodiscard]] float Draw(const PUZZLE_PIECE& p, size_t id, float x, float y, bool hoverWhenPlaced,
                           uint32_t tickMs);
  // The highlight a fully visible piece asks for itself (0 for none): the pulsing hint, else the hover
  // glow (for placed pieces only when hoverWhenPlaced).
  [[nodiscard]] static float OwnGlow(const PUZZLE_PIECE& p, bool hoverWhenPlaced, uint32_t tickMs);
  // The dark copy under a fully visible piece, further off and lighter the higher it is lifted.
  void DrawShadow(const PUZZLE_PIECE& p, size_t id, float x, float y);
  // The additive white glow over the piece's shape.
  void DrawHighlight(const PUZZLE_PIECE& p, size_t id, float x, float y, float strength);
  // The hint's highlight strength at the tick: it pulses from nothing up to kHintPeak and back about
  // every 1.26 seconds, staying on as long as the hint does.
  [[nodiscard]] static float HintGlow(uint32_t tickMs);
  // The hinted pieces keep their picture readable at the pulse's height: at full strength the glow
  // would turn them nearly solid white for a good part of every pulse.
  static constexpr float kHintPeak = 0.75f;

  // Copies a piece image with each transparent texel given the colour of its most opaque neighbour.
  static void BleedEdges(const uint32_t* source, uint32_t* target, int width, int height);

 private:
  struct ENTRY {
    SPRITE_QUAD quad;
    int pivotX = 0;
    int pivotY = 0;
  };
  void Emit(ENTRY& e, const PUZZLE_PIECE& p, float x, float y, int blend, uint32_t colour);

  Grafix& m_grafix;
  std::vector<ENTRY> m_entries;
};

}  // namespace GAME
