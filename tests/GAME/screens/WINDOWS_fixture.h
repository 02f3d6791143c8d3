// The shared set-up of the window tests of the game screens: an engine shell on a headless window
// with a chosen desktop, one pack standing in for the gui, menu and pre packs with images of the
// game's own sizes, and input driven through the shell's INPUT_STATE one update at a time, as a
// player's clicks and keys arrive.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JTEXTBOX_fixtures.h"
#include "test_util.h"

namespace windowtest {

// The pack of every image the windows load; made once per test process.
inline const std::string& ImagePack() {
  static const std::string pack = [] {
    const std::string dir = testutil::MakeTempDir("images");
    const struct {
      const char* name;
      int w, h;
    } images[] = {{"window.bmp", 760, 600},  {"mini.bmp", 600, 440},   {"button.bmp", 600, 64},
                  {"flat.bmp", 1000, 60},    {"slider.bmp", 128, 32},  {"round.bmp", 160, 40},
                  {"check.bmp", 80, 40},     {"table.bmp", 600, 46},   {"back.bmp", 530, 96},
                  {"picture.bmp", 180, 180}, {"icon.bmp", 64, 64},     {"plain.bmp", 128, 128},
                  {"wide.bmp", 200, 100},    {"tall.bmp", 100, 200},   {"square.bmp", 256, 256}};
    for (const auto& i : images) testutil::WritePng(dir + "/" + i.name, i.w, i.h);
    const std::string path = testutil::TempRoot() + "/gui";
    if (!testutil::MakePack(path, dir, SYS_UTILS::kPackPassword)) ADD_FAILURE() << "zip is needed for the packs";
    return path;
  }();
  return pack;
}

// Points every image name the windows use at the pack's images, and the tables' values the windows
// read at their defaults.
inline void UseTestImages() {
  using R = GAME_RESOURCES;
  R::gui_pack = R::menu_pack = R::pre_pack = ImagePack();
  R::window = "window.bmp";
  R::window_mini = "mini.bmp";
  R::ok_button = R::cancel_button = "button.bmp";
  R::flat = "flat.bmp";
  R::slider = "slider.bmp";
  R::slider_minus = R::slider_plus = "round.bmp";
  R::check_box = "check.bmp";
  R::table = R::under_table = "table.bmp";
  R::window_liders::back = "back.bmp";
  R::window_scores = R::window_change_resolution = R::blue_pic = "picture.bmp";
  R::faq_screen::mouse = R::faq_screen::mouse_2 = R::faq_screen::pocket = "picture.bmp";
  R::window_settings::gear = R::violin = R::fortepiano = "icon.bmp";
  R::white_plain = R::shadow = R::choice_color_back = "plain.bmp";
  GAME_CONFIG::button_sokand_cancel_identy = 0.45f;
  GAME_CONFIG::time_for_reset_video_mode = 15.0f;
  GAME_CONFIG::color_background_0 = 0xFFFFD5D5u;
  GAME_CONFIG::color_background_1 = 0xFFD4FFC3u;
  GAME_CONFIG::color_background_2 = 0xFF95ABFDu;
  GAME_CONFIG::color_background_3 = 0xFFFFFFFFu;
}

inline INPUT_STATE& Input() { return *VAK::ST_GAME::Get()->GetInput(); }

using UPDATE = std::function<int()>;

// One update of the window with the input as it stands, then the input ages as after a loop pass.
inline int Step(const UPDATE& update) {
  const int rc = update();
  Input().Update();
  return rc;
}

// A left click at the point: the press in one update, the release in the next. The first non-zero
// result of the two.
inline int ClickAt(const UPDATE& update, VECTOR2F at) {
  Input().OnMouseMove(static_cast<int>(at.x), static_cast<int>(at.y));
  Input().SetLeftButton(true);
  const int pressed = Step(update);
  Input().SetLeftButton(false);
  const int released = Step(update);
  return pressed != 0 ? pressed : released;
}

// A key tapped: pressed in one update, released before the next.
inline int PressKey(const UPDATE& update, int key) {
  Input().OnKeyDown(key);
  const int rc = Step(update);
  Input().OnKeyUp(key);
  (void)Step(update);
  return rc;
}

// What draw records in the overlay of one frame, and nothing else (the list is cleared before it).
inline std::vector<DRAW_ITEM> DrawnInOverlay(const std::function<void()>& draw) {
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  int rc = g.BeginFrame();
  if (rc == 2) rc = g.BeginFrame();  // the first frame after the window opened resets the device
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(g.EndFramePass(), 0);
  EXPECT_EQ(g.PresentPass(), 0);
  g.ClearDrawList();
  draw();
  std::vector<DRAW_ITEM> items = g.GetDrawList().items;
  EXPECT_EQ(g.Present(), 0);
  return items;
}

// Where the first (or, with last, the last) item drawn with the texture stands among the drawn items;
// -1 when none is.
inline int IndexOf(const std::vector<DRAW_ITEM>& drawn, VAKTEX texture, bool last = false) {
  int found = -1;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i].texture != texture) continue;
    found = int(i);
    if (!last) break;
  }
  return found;
}

// The shared dimming plane as the game makes it (a sprite the windows draw over the whole screen),
// for as long as this lives.
class DIMMER {
 public:
  DIMMER() {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_plane = std::make_unique<JSPRITE>("plain.bmp");
    blackSplain = m_plane.get();
  }
  ~DIMMER() { blackSplain = nullptr; }
  DIMMER(const DIMMER&) = delete;
  DIMMER& operator=(const DIMMER&) = delete;
  [[nodiscard]] VAKTEX Texture() const { return m_plane->GetTexture(); }

 private:
  std::unique_ptr<JSPRITE> m_plane;
};

// For tests of where texts land: a font whose glyphs can be told apart in the draw list (size 20, "A"
// 10 wide, spacing 5; widgettest::CellFont) stands in for the game's two fonts while this lives, and
// table texts set through it are put back afterwards.
class TEXT_SETUP {
 public:
  TEXT_SETUP() {
    EXPECT_TRUE(m_font.Load(widgettest::CellFont()));
    font = big_font = &m_font;
  }
  ~TEXT_SETUP() {
    font = big_font = nullptr;
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) *it->first = it->second;
  }
  TEXT_SETUP(const TEXT_SETUP&) = delete;
  TEXT_SETUP& operator=(const TEXT_SETUP&) = delete;

  void Set(std::string& text, std::string value) {
    m_saved.emplace_back(&text, text);
    text = std::move(value);
  }
  // The quads of the glyph with this code among the drawn items, in drawing order.
  [[nodiscard]] std::vector<DRAW_ITEM> Glyphs(const std::vector<DRAW_ITEM>& drawn, int code) const {
    std::vector<DRAW_ITEM> found;
    for (const DRAW_ITEM& item : drawn) {
      if (widgettest::CodeAt(m_font, item) == code) found.push_back(item);
    }
    return found;
  }

 private:
  BITMAP_FONT m_font;
  std::vector<std::pair<std::string*, std::string>> m_saved;
};

// The shell started once per test process on a desktop of the given size, at 1024 x 768 windowed.
class WindowsTest : public ::testing::Test {
 protected:
  static void StartShell(VECTOR2I desktop) {
    VAK::ST_GAME* shell = VAK::ST_GAME::Get();
    shell->SetDesktopSize(desktop);
    static bool started = false;
    if (!started) {
      ASSERT_EQ(shell->Init("Co", "Screens"), 0);
      started = true;
    }
    shell->SystemReset(1024, 768, false);
  }
  void SetUp() override {
    StartShell({1920, 1080});
    UseTestImages();
    Input().Reset();
    SetFrameTime(0.02f);
  }
  static void SetFrameTime(float seconds) { VAK::ST_GAME::Get()->GetTimer()->SetStep(seconds); }
};

}  // namespace windowtest
