// Helpers shared by the sprite, font and widget tests: small images written to the test's temporary
// folder, and the shell's renderer whose recorded draw list the tests read.
#pragma once

#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ST/Grafix.h"
#include "ST/ST_GAME.h"
#include "test_util.h"

namespace spritetest {

inline Grafix& Renderer() { return *VAK::ST_GAME::Get()->GetGrafix(); }

inline const std::vector<DRAW_ITEM>& Drawn() { return Renderer().GetDrawList().items; }

// A w x h PNG of one colour (0xAARRGGBB) in a fresh temporary folder; returns its path.
inline std::string WritePng(const std::string& name, int w, int h, uint32_t argb = 0xFFFFFFFF) {
  const unsigned char px[4] = {static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
                               static_cast<unsigned char>(argb), static_cast<unsigned char>(argb >> 24)};
  std::vector<unsigned char> rgba;
  for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), px, px + 4);
  const std::string path = testutil::MakeTempDir() + "/" + name;
  stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4);
  return path;
}

}  // namespace spritetest
