// The game windows under a real shell (offscreen GL) with made-up art of known sizes: a gui pack with
// the window, question pictures, buttons (four 40 x 30 columns) and tables, a trofei pack with an
// 80 x 60 icon per trophy level, and the committed tiny font as both shared fonts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/render/JSPRITE_fixtures.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "test_util.h"

namespace screentest {

constexpr int kWindowMiniW = 400, kWindowMiniH = 200;
constexpr int kWindowW = 600, kWindowH = 500;
constexpr int kButtonW = 160, kButtonH = 30;
constexpr int kPictureW = 100, kPictureH = 80;
constexpr int kIconW = 80, kIconH = 60;

// Starts the shell once per process on a 1920 x 1080 desktop (the window is made at that size; the
// offscreen driver never grows its drawable later) and switches to the windowed mode.
inline void StartShell(VECTOR2I mode = {1024, 768}) {
  static bool started = false;
  if (started) return;
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->SetDesktopSize({1920, 1080});
  // The offscreen driver lists no usual mode; with these the first start opens the desktop's size.
  shell->GetGrafix()->SetDisplayModeSource([] {
    return std::vector<DISPLAY_MODE>{{1024, 768, 60}, {1920, 1080, 60}};
  });
  ASSERT_EQ(shell->Init("Co", "Prod"), 0);
  shell->SystemReset(mode.x, mode.y, false);
  started = true;
}

inline std::string Bmp(const std::string& dir, const std::string& name, int w, int h) {
  testutil::WritePng(dir + "/" + name, w, h);
  return name;
}

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartShell();
    using R = GAME_RESOURCES;
    const std::string gui = testutil::MakeTempDir("gui");
    R::window_mini = Bmp(gui, "mini.bmp", kWindowMiniW, kWindowMiniH);
    R::window = Bmp(gui, "window.bmp", kWindowW, kWindowH);
    R::exit_question = Bmp(gui, "exitq.bmp", kPictureW, kPictureH);
    R::save_question = Bmp(gui, "saveq.bmp", kPictureW, kPictureH);
    R::ok_button = Bmp(gui, "ok.bmp", kButtonW, kButtonH);
    R::cancel_button = Bmp(gui, "cancel.bmp", kButtonW, kButtonH);
    R::complit = Bmp(gui, "complit.bmp", 300, 120);
    R::window_trophy::back = Bmp(gui, "back.bmp", 200, 40);
    R::window_trophy::magnifer = Bmp(gui, "zoom.bmp", 50, 50);
    R::gui_pack = testutil::TempRoot() + "/gui";
    ASSERT_TRUE(testutil::MakePack(R::gui_pack, gui, SYS_UTILS::kPackPassword));

    const std::string trofei = testutil::MakeTempDir("trofei");
    R::file_extemsion = ".bmp";
    const std::pair<std::string*, int> bases[] = {{&R::collector, 5}, {&R::mozzle_master, 3}, {&R::endurence, 4},
                                                   {&R::meditation, 4}, {&R::inconstancy, 4}, {&R::sage, 6}};
    int k = 0;
    for (const auto& [base, levels] : bases) {
      *base = "t" + std::to_string(k++) + "_";
      for (int level = 1; level <= levels; ++level) {
        (void)Bmp(trofei, *base + std::to_string(level) + R::file_extemsion, kIconW, kIconH);
      }
    }
    R::lord = Bmp(trofei, "lord.bmp", kIconW, kIconH);
    R::trofei_pack = testutil::TempRoot() + "/trofei";
    ASSERT_TRUE(testutil::MakePack(R::trofei_pack, trofei, SYS_UTILS::kPackPassword));

    GAME_CONFIG::button_sokand_cancel_identy = 0.45f;
    GAME_CONFIG::font_main_color = 0xFF102030u;
    m_font = std::make_unique<BITMAP_FONT>();
    ASSERT_TRUE(m_font->Load(spritetest::FixtureFont()));
    font = big_font = m_font.get();
    Shell()->GetTimer()->SetStep(0.1f);
    Input().Reset();
  }
  void TearDown() override { font = big_font = nullptr; }

  static VAK::ST_GAME* Shell() { return VAK::ST_GAME::Get(); }
  static INPUT_STATE& Input() { return *Shell()->GetInput(); }
  static VECTOR2I Centre() { return Shell()->GetCenter(); }

  // One update with a key pressed before it ('d'), released ('u') or left as it is.
  static int KeyFrame(JST::ST& window, int key, char change) {
    if (change == 'd') Input().OnKeyDown(key);
    if (change == 'u') Input().OnKeyUp(key);
    const int result = window.Update(0, 0.0f);
    Input().Update();
    return result;
  }
  // A press and a release over the button, one update each; the result of the release.
  static int Click(JST::ST& window, const JSPRITE& button) {
    const int x = int(button.position.x);
    const int y = int(button.position.y);
    (void)spritetest::Frame(window, x, y, 'd');
    return spritetest::Frame(window, x, y, 'u');
  }

  std::unique_ptr<BITMAP_FONT> m_font;
};

}  // namespace screentest
