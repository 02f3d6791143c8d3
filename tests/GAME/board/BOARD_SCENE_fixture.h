// A real board on a real GL context (offscreen driver): the built game's packs and tables in a
// temporary working folder, the shell's window at a fixed screen size, the fonts and shared sprites
// the board draws with, and a frame loop that feeds scripted input to the board the way the shell
// does (update, drawn frame, then the input counters move on).
//
// Needs the game data of the build (ST_GAME_DATA_DIR); without it the tests skip.
#pragma once

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/LOAD_RESOURCES.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/FRAME_TIMER.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/PARTIC.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/GL_BACKEND.h"
#include "test_util.h"

namespace boardtest {

namespace fs = std::filesystem;

// The catalogue picture the tests cut: 16:9 like every wide picture of the catalogue.
inline constexpr const char* kPicture = "land_bridge.jpg";

// The built game of this build, or the one the environment's ST_GAME_DATA_DIR names (a build without
// data, such as the sanitizer build, borrows another build's); empty when neither holds the data.
inline std::string GameDir() {
  std::string dir;
  if (const char* env = std::getenv("ST_GAME_DATA_DIR"); env && *env) dir = env;
#ifdef ST_GAME_DATA_DIR
  if (dir.empty()) dir = ST_GAME_DATA_DIR;
#endif
  if (!dir.empty() && fs::exists(dir + "/DATA/low") && fs::exists(dir + "/pzls.xml")) return dir;
  return "";
}

// A working folder with the game's data linked in; the tables the data build does not ship are
// written with their defaults by LoadResources, as on a first start.
inline void EnterGameFolder(const std::string& game) {
  const std::string work = testutil::MakeTempDir("game");
  for (const auto& entry : fs::directory_iterator(game)) {
    const std::string name = entry.path().filename().string();
    if (name == "mozzle") continue;
    fs::create_symlink(entry.path(), work + "/" + name);
  }
  ASSERT_EQ(chdir(work.c_str()), 0);
}

inline BITMAP_FONT* MakeFont(const std::string& description, int spacing, uint32_t colour) {
  auto* f = new BITMAP_FONT();
  (void)f->Load(description);
  f->SetSpacing(spacing);
  f->SetColor(colour);
  return f;
}

// Opens the shell at width x height (logical size the same) with what the board needs of start-up.
// Returns false when no GL context could be made.
inline bool OpenScene(int width, int height) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  LoadResources(shell);
  shell->SetDesktopSize({width, height});
  // The offscreen driver keeps a window's surface at the size it was created with: create it at the
  // size the scene is drawn at.
  shell->GetWindow()->ApplyMode(width, height, false, true);
  if (shell->Init("Co", "Prod") != 0) return false;
  Grafix& g = *shell->GetGrafix();
  if (g.IsHeadless()) return false;  // the shell's start-up opens the window and the renderer
  shell->SystemReset(width, height, false);
  g.SetClearColor(0xFF000000u);
  {
    CURRENT_PACK pack(GAME_RESOURCES::fonts_pack);
    font = MakeFont(GAME_RESOURCES::font, GAME_RESOURCES::font_space, GAME_CONFIG::font_main_color);
    big_font = MakeFont(GAME_RESOURCES::big_font, GAME_RESOURCES::big_font_space, GAME_CONFIG::font_main_color);
    font_expense = MakeFont(GAME_RESOURCES::font_expense, GAME_RESOURCES::font_expense_space, 0xFFFFFFFFu);
  }
  {
    CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
    shadowSplain = new JSPRITE(GAME_RESOURCES::shadow);
    whiteSplain = new JSPRITE(GAME_RESOURCES::white_plain);
  }
  return true;
}

// The mouse and buttons as the event translator would leave them before an update.
struct MOUSE {
  void MoveTo(int x, int y) { VAK::ST_GAME::Get()->GetInput()->OnMouseMove(x, y); }
  void Left(bool down) { VAK::ST_GAME::Get()->GetInput()->SetLeftButton(down); }
  void Right(bool down) { VAK::ST_GAME::Get()->GetInput()->SetRightButton(down); }
};

// One shell frame at a fixed step: the board's update, its drawing, then the input counters move on.
// Returns the update's code. Executed, the drawing runs in the renderer's two passes on GL and its
// draw records stay for the test to read; otherwise the board's drawing code runs outside a frame
// (the renderer records and executes nothing), which is all a frame nobody looks at needs and many
// times cheaper on a software GL.
inline int Frame(GAME::PUZZLE_PIECES_SYSTEM& board, float step = 1.0f / 60.0f, bool execute = true) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->GetTimer()->SetStep(step);
  for (VAK::PARTIC* e : boardEmitters) {
    if (e) e->Update(0, 0.0f);
  }
  const int code = board.Update(0, 0.0f);
  Grafix& g = *shell->GetGrafix();
  if (!execute) {
    g.ClearDrawList();
    board.Draw(0);
    board.DrawMagnifier();
    shell->GetInput()->Update();
    return code;
  }
  int rc = g.BeginFrame();
  while (rc == 2) rc = g.BeginFrame();
  if (rc == 0) {
    board.Draw(0);
    (void)g.EndFramePass();
    if (g.PresentPass() == 0) {
      board.DrawMagnifier();
      (void)g.Present();
    }
  }
  shell->GetInput()->Update();
  return code;
}

// count frames of the given step, only the last one executed (its draw records stay). Returns the
// last code.
inline int Frames(GAME::PUZZLE_PIECES_SYSTEM& board, int count, float step = 1.0f / 60.0f) {
  int last = 0;
  for (int i = 0; i < count; ++i) last = Frame(board, step, i == count - 1);
  return last;
}

// One more frame of the board, read back and written as a PNG (reading every frame back would slow
// the scripted games down several times).
inline bool SaveShot(GAME::PUZZLE_PIECES_SYSTEM& board, const std::string& path) {
  GL_BACKEND& backend = *VAK::ST_GAME::Get()->GetGrafix()->GetBackend();
  backend.SetCapture(true);
  (void)Frame(board);
  backend.SetCapture(false);
  int w = 0;
  int h = 0;
  const std::vector<uint32_t>& px = backend.Captured(w, h);
  if (px.empty()) return false;
  std::vector<unsigned char> rgba(px.size() * 4);
  for (size_t i = 0; i < px.size(); ++i) {
    rgba[i * 4 + 0] = static_cast<unsigned char>(px[i] >> 16);
    rgba[i * 4 + 1] = static_cast<unsigned char>(px[i] >> 8);
    rgba[i * 4 + 2] = static_cast<unsigned char>(px[i]);
    rgba[i * 4 + 3] = 0xFF;
  }
  return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

// Where the playing screen's plates leave room for the picture, as the game draws them: the score
// plate hangs from the top centre, the play panel is centred at 0.97 of the height.
inline int ImageHeight(const std::string& pack, const std::string& image) {
  CURRENT_PACK current(pack);
  return JSPRITE(image).GetHeight();
}
inline int ScorePlateBottom() { return ImageHeight(GAME_RESOURCES::level_pack, GAME_RESOURCES::up_score_punel); }
inline int PlayPanelTop(int height) {
  return int(float(height) * 0.97f) - ImageHeight(GAME_RESOURCES::level_pack, GAME_RESOURCES::play_panel::panel) / 2;
}

// The board made and initialised with the catalogue picture, cut, with its pieces flown in.
inline std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> MakeBoard(PUZZLE_PLAYER_PROFILE& record, int Min, bool rotation) {
  auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
  {
    CURRENT_PACK pack(GAME_RESOURCES::low_pack);
    board->Init(kPicture, Min, 0, &record, rotation, 0.5f, 0);
  }
  board->state = GAME::PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
  return board;
}

}  // namespace boardtest
