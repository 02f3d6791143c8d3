// Helpers shared by the sprite, font and widget tests: small images written to the test's temporary
// folder, the shell's renderer whose recorded draw list the tests read, and scripted input frames.
#pragma once

#include <stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST.h"
#include "ST/shell/ST_GAME.h"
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

// The committed fixture (size 32; glyphs space, %, 1, A 10 wide, B 12 wide, Zhe 14 wide, Ya 11 wide)
// with its sheet name pointed at a 64 x 64 sheet written for the test.
inline std::string FixtureFont() {
  std::string fnt = testutil::ReadFile(testutil::SourcePath("tests/ST/fixtures/tiny.fnt"));
  const std::string sheet = WritePng("tiny.png", 64, 64);
  const std::string from = "file=\"tiny.png\"";
  fnt.replace(fnt.find(from), from.size(), "file=\"" + sheet + "\"");
  const std::string path = testutil::MakeTempDir() + "/tiny.fnt";
  testutil::WriteFile(path, fnt);
  return path;
}

// A pack at `pack` (no extension, like the game's) holding the named files under the password, made
// with Info-ZIP; false when zip is not installed.
inline bool MakePack(const std::string& pack, const std::vector<std::pair<std::string, std::string>>& files,
                     const std::string& password) {
  if (std::system("command -v zip >/dev/null 2>&1") != 0) return false;
  const std::string src = testutil::MakeTempDir("pack");
  std::string names;
  for (const auto& [name, bytes] : files) {
    testutil::WriteFile(src + "/" + name, bytes);
    names += " '" + name + "'";
  }
  const std::string cmd = "cd '" + src + "' && zip -q -X -P '" + password + "' '" + pack + ".zip'" + names +
                          " && mv '" + pack + ".zip' '" + pack + "'";
  return std::system(cmd.c_str()) == 0;
}

inline INPUT_STATE& Input() { return *VAK::ST_GAME::Get()->GetInput(); }

// One update as the shell runs it: the mouse moves to (x, y) and the buttons change ('d' down, 'u' up,
// anything else unchanged) since the previous update; the widget updates; the counters age.
inline int Frame(JST::ST& widget, int x, int y, char left = '-', char right = '-') {
  INPUT_STATE& in = Input();
  in.OnMouseMove(x, y);
  if (left == 'd' || left == 'u') in.SetLeftButton(left == 'd');
  if (right == 'd' || right == 'u') in.SetRightButton(right == 'd');
  const int result = widget.Update(0, 0.0f);
  in.Update();
  return result;
}

}  // namespace spritetest
