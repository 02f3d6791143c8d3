// The GL back end. See GL_BACKEND.h.
#include "ST/platform/GL_BACKEND.h"

#include <SDL.h>

#include "ST/Grafix.h"
#include "ST/platform/System.h"

struct GL_BACKEND::STATE {};

std::unique_ptr<GL_BACKEND> GL_BACKEND::Create(SDL_Window*, std::string& error) {
  error = "no GL back end in this build";
  return nullptr;
}

GL_BACKEND::GL_BACKEND(SDL_Window*, void*) : m(std::make_unique<STATE>()) {}
GL_BACKEND::~GL_BACKEND() = default;
std::string GL_BACKEND::DriverName() const { return {}; }
std::string GL_BACKEND::DriverVersion() const { return {}; }
int GL_BACKEND::MaxAnisotropy() const { return 1; }
bool GL_BACKEND::BuildTarget(GRAFIX_TEXTURE&, int, int) { return false; }
VECTOR2I GL_BACKEND::DrawableSize() const { return {0, 0}; }
bool GL_BACKEND::BeginScene(uint32_t) { return false; }
bool GL_BACKEND::BeginOverlay(uint32_t, int, int) { return false; }
void GL_BACKEND::Execute(const DRAW_LIST&, DRAW_PASS, VAKTEX, RENDER_STATS&) {}
void GL_BACKEND::Swap() {}
void GL_BACKEND::Free(GRAFIX_TEXTURE&) {}
std::vector<uint32_t> GL_BACKEND::ReadTarget(const GRAFIX_TEXTURE&) const { return {}; }
std::vector<uint32_t> GL_BACKEND::ReadWindow(int& width, int& height) const {
  width = height = 0;
  return {};
}
int GL_BACKEND::AtlasPageCount() const { return 0; }

namespace platform {

std::vector<DISPLAY_MODE> ListDisplayModes() {
  std::vector<DISPLAY_MODE> modes;
  if (!InitVideo()) return modes;
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(0, i, &m) == 0) modes.push_back({m.w, m.h, m.refresh_rate});
  }
  return modes;
}

}  // namespace platform
