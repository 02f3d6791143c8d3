// JSPRITE: the engine's textured quad, a placed frame object (position, angle, scale) with a draw record,
// a pivot and the size of its image. Base of nearly every widget, screen and dialog, which add fields
// and override Update and Draw.
//
// A sprite owns its texture: the destructor gives it back to the renderer (which refuses the default
// texture, so that survives). Owning a handle, a sprite cannot be copied.
//
// Depends on Grafix (the shell's renderer: loading, drawing, the last image size) and, for images named
// by the game, on the current pack of SYS_UTILS.
//
// Threads: sprites are made on the loading thread as well as on the main thread. Construction reads the
// renderer's last image size right after its own load; that size is kept per thread. Drawing is main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ST/render/SPRITE_QUAD.h"
#include "ST/shell/ST.h"
#include "ST/render/VAKTEX.h"
#include "ST/shell/VECTOR2.h"

class Grafix;

class JSPRITE : public JST::STO {
 public:
  // Anchor codes of SetAnchor (shared with the bitmap font's one-shot alignment).
  static constexpr int ANCHOR_CENTER = 0;
  static constexpr int ANCHOR_TOP_LEFT = 1;
  static constexpr int ANCHOR_TOP_RIGHT = 2;
  static constexpr int ANCHOR_BOTTOM_LEFT = 3;
  static constexpr int ANCHOR_BOTTOM_RIGHT = 4;
  static constexpr int ANCHOR_TOP = 5;
  static constexpr int ANCHOR_NONE = 6;
  static constexpr int ANCHOR_LEFT = 7;
  static constexpr int ANCHOR_RIGHT = 8;

  // The image from the current pack when one is set, else from the file of that name. The int has no
  // effect. An image that cannot be loaded gives the default (white) texture and the size of the image
  // this thread loaded before it.
  explicit JSPRITE(const std::string& name, int unused = 0);
  // A texture the caller made, loaded or locked immediately before, so that the renderer's last image
  // size is its size. Texture coordinates stop at 0.99, which keeps filtering off the far edge.
  explicit JSPRITE(VAKTEX texture);
  // No texture and a zero-sized quad; only the game's placeholder window uses it.
  JSPRITE();
  ~JSPRITE() override;

  JSPRITE(const JSPRITE&) = delete;
  JSPRITE& operator=(const JSPRITE&) = delete;

  // An image the game names: from the current pack when one is set, else from the file of that name.
  // Also how particle emitters, which are no sprites, load their image.
  [[nodiscard]] static VAKTEX LoadImage(Grafix& renderer, const std::string& name);

  int Update(int, float) override { return 0; }
  // Draws with its own position, scale, angle and pivot.
  int Draw(int) override;
  int GetKind(int) override { return 0; }

  // The quad with its pivot on (x, y), scaled about the pivot and turned about it (radians, clockwise).
  int DrawTransformed(float x, float y, float sx, float sy, float angle, int px, int py);
  int DrawAt(float x, float y);
  // Returns 1.
  int DrawAtAngle(float x, float y, float angle);

  void SetPosition(int x, int y);
  void Move(int dx, int dy);
  // The drawn size of the quad (the image size is unchanged).
  void SetSize(int w, int h);
  void SetUV(float u0, float v0, float u1, float v1);
  // Texture coordinates that show the image at its own pixel size: a larger quad repeats it (the
  // sampler wraps), a smaller one shows its top-left part.
  void FitUVToSize();
  // Coordinates exactly 0 or 1 move in to 0.005 and 0.995, keeping filtering from the far edge.
  void ClampUV();
  // Pivot from an anchor code; 6 and unknown codes leave it unchanged.
  void SetAnchor(int code);
  void SetPivot(int x, int y);
  [[nodiscard]] VECTOR2I GetPivot() const { return m_pivot; }

  [[nodiscard]] VAKTEX GetTexture() const { return m_quad.tex; }
  // Takes the handle; the old one is not released (the caller owns what it swaps out).
  void SetTexture(VAKTEX texture) { m_quad.tex = texture; }
  // Gives the texture back to the renderer and clears the handle; nothing when there is none.
  void ReleaseTexture();

  void SetBlend(int mode) { m_quad.blend = mode; }
  [[nodiscard]] int GetBlend() const { return m_quad.blend; }
  void SetDepth(int percent) { m_quad.depth = percent; }
  [[nodiscard]] int GetDepth() const { return m_quad.depth; }
  [[nodiscard]] uint32_t GetColor() const { return m_quad.color; }
  void SetColor(uint32_t argb) { m_quad.color = argb; }

  // The image size (the int has no effect).
  [[nodiscard]] int GetWidth(int = 0) const { return m_imageSize.x; }
  [[nodiscard]] int GetHeight(int = 0) const { return m_imageSize.y; }
  // The quad's drawn size, truncated.
  [[nodiscard]] int GetQuadWidth() const;
  [[nodiscard]] int GetQuadHeight() const;
  [[nodiscard]] const SPRITE_QUAD& GetQuad() const { return m_quad; }

  // Distance from the position to (x, y) in image heights; 0 for an image without height.
  [[nodiscard]] float GetRelDistance(int x, int y) const;

  [[nodiscard]] Grafix* GetRenderer() const { return m_renderer; }

 protected:
  Grafix* m_renderer = nullptr;
  SPRITE_QUAD m_quad{};
  VECTOR2I m_pivot{0, 0};
  VECTOR2I m_imageSize{0, 0};

 private:
  // Corners, coordinates up to uvMax, blend 1, depth 50, opaque white, pivot in the middle.
  void SetUp(VECTOR2I size, float uvMax);
};
