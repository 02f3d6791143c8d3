// The built game data for the screens' window tests and benchmarks: a fresh working folder that links
// to the game's packs and fonts (so that the tables the loading writes land there, not beside the
// built game), the three tables, and the shared fonts and sprites that start-up makes.
//
// Header-only so that the benchmarks can use it; needs a renderer (a window) before Load.
#pragma once

#include <filesystem>
#include <string>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/LOAD_RESOURCES.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace screendata {

// False when the game data was not built (ST_BUILD_DATA off).
[[nodiscard]] inline bool HaveGameData() { return std::filesystem::exists(std::string(ST_GAME_DIR) + "/DATA/menu"); }

// Opens the shell's window with a renderer drawing a logical screen of width x height; false when the
// renderer cannot start.
[[nodiscard]] inline bool OpenScreen(int width, int height, const char* title) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  Grafix& g = *shell->GetGrafix();
  shell->SetDesktopSize({width, height});
  MAIN_WINDOW& window = *shell->GetWindow();
  window.ApplyMode(width, height, true, false);
  (void)window.WindowInit(title);
  if (g.Init(window) != 0) return false;
  g.ChangeVideoMode(width, height, true);
  g.SetLogicalSize(width, height);
  return true;
}

// Makes `work` the working folder, linked to the built game, and loads what the screens draw with.
inline void Load(const std::string& work) {
  namespace fs = std::filesystem;
  const fs::path game(ST_GAME_DIR);
  fs::create_directories(work);
  for (const auto& entry : fs::directory_iterator(game)) {
    const fs::path name = entry.path().filename();
    if (name == "resource.xml" || name == "config.xml" || fs::exists(fs::path(work) / name)) continue;
    fs::create_symlink(entry.path(), fs::path(work) / name);
  }
  fs::current_path(work);
  LoadResources(nullptr);

  using R = GAME_RESOURCES;
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  {
    CURRENT_PACK pack(R::menu_pack);
    shadowSplain = new JSPRITE(R::shadow);
    whiteSplain = new JSPRITE(R::white_plain);
    whiteSplain->SetScale(1.1f, 1.1f);
    rotYesIcon = new JSPRITE(R::rot_yes);
    rotNoIcon = new JSPRITE(R::rot_no);
    const VAKTEX plate = g.TextureCreate(8, 8);
    badgeSplain = new JSPRITE(plate);
    FillTexture(g, 0xBBFFFFFFu, plate);
    badgeSplain->SetColor(0x88000000u);
  }
  {
    CURRENT_PACK pack(R::fonts_pack);
    font = new BITMAP_FONT();
    (void)font->Load(R::font);
    big_font = new BITMAP_FONT();
    (void)big_font->Load(R::big_font);
  }
  font->SetSpacing(R::font_space);
  big_font->SetSpacing(R::big_font_space);
  font->SetColor(GAME_CONFIG::font_main_color);
  big_font->SetColor(GAME_CONFIG::font_main_color);
}

}  // namespace screendata
