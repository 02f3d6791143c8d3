// The renderer's GL back end: an OpenGL 3.3 core context on the main window (SDL2, libepoxy), the
// render target of pass 1 (an FBO with an RGBA8 texture of back-buffer size), lazy texture uploads
// that leave the image to GL alone (the CPU copy is dropped; FetchPixels reads it back), the shared
// atlas pages, and the batched execution of a recorded DRAW_LIST.
//
// Main thread only, and only after Create. This header carries no GL or SDL types; GL_BACKEND.cpp and
// GL_ATLAS.cpp are the only renderer files that include GL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ST/render/DRAW_LIST.h"
#include "ST/render/GRAFIX_TEXTURE.h"
#include "ST/shell/VECTOR2.h"

struct SDL_Window;
struct RENDER_STATS;
struct DISPLAY_MODE;
class GL_ATLAS;

class GL_BACKEND {
 public:
  // The context on the window, or null with a reason in error.
  [[nodiscard]] static std::unique_ptr<GL_BACKEND> Create(SDL_Window* window, std::string& error);
  GL_BACKEND(const GL_BACKEND&) = delete;
  GL_BACKEND& operator=(const GL_BACKEND&) = delete;
  ~GL_BACKEND();

  // Renderer and version strings of the driver.
  [[nodiscard]] std::string DriverName() const;
  [[nodiscard]] std::string DriverVersion() const;
  [[nodiscard]] int MaxAnisotropy() const;

  // (Re)creates the render target's texture and FBO at w x h; false when the FBO is incomplete.
  [[nodiscard]] bool BuildTarget(GRAFIX_TEXTURE& target, int w, int h);
  // The window's drawable in pixels (may differ from the back-buffer size: HiDPI, clamped windows).
  [[nodiscard]] VECTOR2I DrawableSize() const;

  // Binds the render target (built by BuildTarget) and clears it.
  [[nodiscard]] bool BeginScene(uint32_t clearArgb);
  // Binds the window's framebuffer and clears it; the nominal back buffer of backW x backH pixels is
  // scaled to the drawable.
  [[nodiscard]] bool BeginOverlay(uint32_t clearArgb, int backW, int backH);
  // Draws the items of one pass, batched by GL texture, blend mode, colour operation, filter and the
  // texture axes that tile (only those wrap; the others clamp to their edge texels).
  void Execute(const DRAW_LIST& list, DRAW_PASS pass, VAKTEX defaultTexture, RENDER_STATS& stats);
  // Shows the back buffer (with vertical sync where the driver honours it).
  void Swap();
  // Waits until GL has finished every command given so far (for measurements).
  void Finish();

  // Frees a released texture's GL texture and atlas place.
  void Free(GRAFIX_TEXTURE& texture);
  // A texture whose pixels were dropped after its upload: reads its image back from its atlas slot or
  // its own GL texture into its pixels. False when GL holds no copy of its current version or memory
  // runs out. The caller holds the texture's access.
  [[nodiscard]] bool FetchPixels(GRAFIX_TEXTURE& texture);
  // Bytes of CPU pixels dropped after uploads since the last call.
  [[nodiscard]] size_t TakeDroppedBytes();

  // Pixels as 0xAARRGGBB, top row first: the render target, or the window's framebuffer at its
  // drawable size. For tests and tools; slow.
  [[nodiscard]] std::vector<uint32_t> ReadTarget(const GRAFIX_TEXTURE& target) const;
  [[nodiscard]] std::vector<uint32_t> ReadWindow(int& width, int& height) const;
  // With capture on, every Swap first reads the window (the back buffer is undefined after a swap).
  void SetCapture(bool on);
  [[nodiscard]] const std::vector<uint32_t>& Captured(int& width, int& height) const;

  // Test seam: the next BeginOverlay fails as a lost context would make it.
  void FailNextOverlay() { m_failNextOverlay = true; }

  // Number of atlas pages in use (for tests and the benchmark).
  [[nodiscard]] int AtlasPageCount() const;

 private:
  GL_BACKEND(SDL_Window* window, void* context);
  struct STATE;
  std::unique_ptr<STATE> m;
  bool m_failNextOverlay = false;
};

namespace platform {

// The display modes the system lists for the primary display, in its order.
std::vector<DISPLAY_MODE> ListDisplayModes();

}  // namespace platform
