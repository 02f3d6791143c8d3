// Shared by the screen tests: one pack standing in for every pack the screens read (menu, book, level,
// thumbnails), holding images of the sizes the real ones have, and scripted input frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "test_util.h"

namespace menutest {

inline INPUT_STATE& Input() { return *VAK::ST_GAME::Get()->GetInput(); }
inline Grafix& Renderer() { return *VAK::ST_GAME::Get()->GetGrafix(); }

// One update as the shell runs it: the mouse moves to (x, y), the left or right button changes ('d'
// down, 'u' up, '-' unchanged), the code runs, the counters age.
inline int Frame(const std::function<int()>& update, int x, int y, char left = '-', char right = '-') {
  INPUT_STATE& in = Input();
  in.OnMouseMove(x, y);
  if (left != '-') in.SetLeftButton(left == 'd');
  if (right != '-') in.SetRightButton(right == 'd');
  const int rc = update();
  in.Update();
  return rc;
}

// A press and release on (x, y): the result of the release frame.
inline int Click(const std::function<int()>& update, int x, int y) {
  Frame(update, x, y, 'd');
  return Frame(update, x, y, 'u');
}

// The configuration of the default config.xml (the book group) and one pack for everything.
class MenuScreensTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GAME_CONFIG::offset_from_page = 65;
    GAME_CONFIG::opt_size_ULX = 0.1f;
    GAME_CONFIG::opt_size_ULY = 0.15f;
    GAME_CONFIG::opt_size_DRX = 0.9f;
    GAME_CONFIG::opt_size_DRY = 0.85f;
    GAME_CONFIG::size_of_frames_in_percent = 0.6f;
    GAME_CONFIG::count_pixel_for_frame = 20;
    GAME_CONFIG::count_pixel_for_frames_offset = -20;
    GAME_CONFIG::frames_extra_boundbox = 1.3f;
    GAME_CONFIG::max_frame_rotation = 0.0f;

    const std::string images = testutil::MakeTempDir("img");
    const struct {
      const char* name;
      int w, h;
    } files[] = {{"wide.bmp", 256, 192},   {"square.bmp", 100, 100}, {"tall.bmp", 120, 180},
                 {"page.bmp", 4 * 72, 72}, {"tab.bmp", 4 * 184, 58}, {"tile.bmp", 60, 40},
                 {"spine.bmp", 30, 40},    {"tool.bmp", 4 * 80, 104}, {"panel.bmp", 820, 160}};
    for (const auto& f : files) testutil::WritePng(images + "/" + f.name, f.w, f.h);
    s_pack = testutil::TempRoot() + "/screens_pack";
    ASSERT_TRUE(testutil::MakePack(s_pack, images, SYS_UTILS::kPackPassword));

    using R = GAME_RESOURCES;
    for (std::string* p : {&R::menu_pack, &R::book_pack, &R::level_pack, &R::pre_pack}) *p = s_pack;
    R::next_page = R::prev_page = R::save_delete = "page.bmp";
    R::gallery_button = "tab.bmp";
    for (std::string* t : {&R::b1_1, &R::b1_2, &R::b1_3, &R::b2_1, &R::b2_2, &R::b2_3, &R::b4_1, &R::b4_2, &R::b4_3,
                           &R::b5_1, &R::b5_2, &R::b5_3}) {
      *t = "tile.bmp";
    }
    R::b3_1 = R::b3_2 = R::b3_3 = "spine.bmp";
    using P = R::play_panel;
    for (std::string* t : {&P::exit, &P::frame, &P::hint, &P::image, &P::sort, &P::magnifer, &P::border, &P::settings}) {
      *t = "tool.bmp";
    }
    P::panel = "panel.bmp";
  }

  void SetUp() override {
    Input().Reset();
    VAK::ST_GAME::Get()->GetRandom()->Seed(0);
  }

  static inline std::string s_pack;
};

}  // namespace menutest
