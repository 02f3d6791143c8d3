// The main window in a real video driver (offscreen in CI; under xvfb-run with SDL_VIDEODRIVER=x11 the
// window manager's view of the styles is checked too): windowed, full screen, and switching between
// them on the same window and GL context.
#include "ST/platform/MAIN_WINDOW.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "ST/shell/ST_GAME.h"
#include "ST/platform/System.h"
#include "test_util.h"

namespace {

// The desktop every test starts from under the offscreen driver; the full-screen size, the
// centring arithmetic and the scale cases below are all computed against these numbers.
constexpr VECTOR2I DESKTOP{1920, 1080};

// True only under SDL's x11 driver. The window-manager flag checks and the pauses in Settle depend
// on it, so under offscreen the tests check only MAIN_WINDOW's own record and SDL's geometry.
bool RealWindowSystem() { return std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0; }

// Lets the window system settle: X11 applies geometry asynchronously.
void Settle() {
  // Ten pump rounds. Under X11 each waits 20 ms, about 200 ms in all, for the window manager to
  // apply geometry; elsewhere the delay is 0 and the loop only drains pending events.
  for (int i = 0; i < 10; ++i) {
    SDL_PumpEvents();
    SDL_Delay(RealWindowSystem() ? 20 : 0);
  }
}

// Reads the position SDL reports, not the one MAIN_WINDOW stored, so the checks see what the
// driver applied.
VECTOR2I Position(SDL_Window* w) {
  VECTOR2I p;
  SDL_GetWindowPosition(w, &p.x, &p.y);
  return p;
}

VECTOR2I Size(SDL_Window* w) {
  VECTOR2I s;
  SDL_GetWindowSize(w, &s.x, &s.y);
  return s;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { m_window.SetDesktopSize(DESKTOP); }

  // The desktop the tests place on: the real one under X11 (its size decides where the window
  // manager lets the window go), an assumed 1920 x 1080 under the offscreen driver.
  void UseRealDesktopUnderX11() {
    if (RealWindowSystem()) m_window.SetDesktopSize(platform::DesktopSize());
  }

  // Checks windowed mode in two places: MAIN_WINDOW's style bits and SDL's window. The window must
  // be w x h and centred with integer halves, e.g. 1024 x 768 on 1920 x 1080 lands at (960 - 512,
  // 540 - 384) = (448, 156).
  void ExpectWindowed(int w, int h) {
    SDL_Window* win = m_window.GetHwnd();
    Settle();
    const VECTOR2I desktop = m_window.GetDesktopSize();
    EXPECT_FALSE(m_window.IsFullScreen());
    EXPECT_EQ(m_window.GetStyle(), MAIN_WINDOW::STYLE_CAPTION | MAIN_WINDOW::STYLE_MINIMIZE_BOX);
    EXPECT_EQ(Size(win), VECTOR2I(w, h));
    EXPECT_EQ(Position(win), VECTOR2I(desktop.x / 2 - w / 2, desktop.y / 2 - h / 2));
    const Uint32 flags = SDL_GetWindowFlags(win);
    // Not resizable under every driver, since the expected style has no sizable bit; border and
    // always-on-top only show through a real window manager.
    EXPECT_FALSE(flags & SDL_WINDOW_RESIZABLE);
    if (RealWindowSystem()) {
      EXPECT_FALSE(flags & SDL_WINDOW_BORDERLESS);
      EXPECT_FALSE(flags & SDL_WINDOW_ALWAYS_ON_TOP);
    }
  }

  // Full screen means a window of the stored desktop size at the origin, with no border and kept
  // on top.
  void ExpectFullScreen() {
    SDL_Window* win = m_window.GetHwnd();
    Settle();
    EXPECT_TRUE(m_window.IsFullScreen());
    EXPECT_EQ(m_window.GetStyle(), MAIN_WINDOW::STYLE_POPUP | MAIN_WINDOW::STYLE_TOPMOST);
    EXPECT_EQ(Size(win), m_window.GetDesktopSize());
    EXPECT_EQ(Position(win), VECTOR2I(0, 0));
    if (RealWindowSystem()) {
      const Uint32 flags = SDL_GetWindowFlags(win);
      EXPECT_TRUE(flags & SDL_WINDOW_BORDERLESS);
      EXPECT_TRUE(flags & SDL_WINDOW_ALWAYS_ON_TOP);
    }
  }

  MAIN_WINDOW m_window;
};

TEST_F(MainWindowTest, OpensWindowedWithTheClientSizeCentred) {
  UseRealDesktopUnderX11();
  // WindowInit returns 1 on success. The UTF-8 title must reach SDL byte for byte, and the window
  // is made for OpenGL with a default 1024 x 768 client area.
  EXPECT_EQ(m_window.WindowInit("Пазлы"), 1);
  ASSERT_NE(m_window.GetHwnd(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(m_window.GetHwnd()), "Пазлы");
  EXPECT_TRUE(SDL_GetWindowFlags(m_window.GetHwnd()) & SDL_WINDOW_OPENGL);
  ExpectWindowed(1024, 768);
  m_window.SetTitle("Puzzles");
  EXPECT_STREQ(SDL_GetWindowTitle(m_window.GetHwnd()), "Puzzles");
}

// A GL context made on the window before three mode switches must still attach to it afterwards,
// so ApplyMode must keep the same SDL_Window. Where the driver offers no GL, the test is skipped.
TEST_F(MainWindowTest, SwitchingModesKeepsTheWindowAndItsContext) {
  UseRealDesktopUnderX11();
  m_window.WindowInit("t");
  SDL_Window* win = m_window.GetHwnd();
  ASSERT_NE(win, nullptr);
  SDL_GLContext context = SDL_GL_CreateContext(win);
  if (!context) GTEST_SKIP() << "no GL context here: " << SDL_GetError();

  const VECTOR2I desktop = m_window.GetDesktopSize();
  m_window.ApplyMode(desktop.x, desktop.y, true, false);
  ExpectFullScreen();
  m_window.ApplyMode(800, 600, false, true);
  ExpectWindowed(800, 600);
  m_window.ApplyMode(desktop.x, desktop.y, true, false);
  ExpectFullScreen();

  // The same handle plus a successful MakeCurrent show that the window and its context both
  // survived the switches.
  EXPECT_EQ(m_window.GetHwnd(), win);
  EXPECT_EQ(SDL_GL_MakeCurrent(win, context), 0) << SDL_GetError();
  EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
  SDL_GL_DeleteContext(context);
}

// No WindowInit here: the scale and offset come from the requested size and the stored desktop
// alone. The scale is the smaller of the two ratios and the offset centres the rest, e.g. 1024 x
// 768 gives min(1.875, 1.40625) = 1.40625, 1440 wide, offset (1920 - 1440) / 2 = 240; 1280 x 1024
// gives 1.0546875, 1350 wide, offset 285.
TEST_F(MainWindowTest, FullScreenScaleFitsTheSizeIntoTheDesktop) {
  struct Case {
    VECTOR2I size;
    float scale;
    VECTOR2F offset;
  };
  const Case cases[] = {
      {{1024, 768}, 1.40625f, {240.0f, 0.0f}},
      {{1920, 1080}, 1.0f, {0.0f, 0.0f}},
      {{1280, 1024}, 1.0546875f, {(1920.0f - 1350.0f) / 2.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    m_window.ApplyMode(c.size.x, c.size.y, true, true);
    EXPECT_FLOAT_EQ(m_window.GetScreenScale(), c.scale) << c.size.x;
    EXPECT_FLOAT_EQ(m_window.GetScreenOffset().x, c.offset.x) << c.size.x;
    EXPECT_FLOAT_EQ(m_window.GetScreenOffset().y, c.offset.y) << c.size.x;
  }
  // Windowed mode keeps the last full-screen values.
  m_window.ApplyMode(1024, 768, false, true);
  // The value is the last case's 1.0546875, not one computed for 1024 x 768.
  EXPECT_FLOAT_EQ(m_window.GetScreenScale(), 1.0546875f);
}

TEST_F(MainWindowTest, StyleOptionsApplyOnlyWhenWindowed) {
  m_window.WindowInit("t");
  ASSERT_NE(m_window.GetHwnd(), nullptr);
  // While full screen, the caption and sizable requests leave the style at popup plus topmost.
  m_window.ApplyMode(DESKTOP.x, DESKTOP.y, true, false);
  m_window.SetCaption(false);
  m_window.SetSizable(true);
  EXPECT_EQ(m_window.GetStyle(), MAIN_WINDOW::STYLE_POPUP | MAIN_WINDOW::STYLE_TOPMOST);

  // Back in windowed mode, SetSizable adds its bit to the caption style and, under X11, reaches
  // SDL's resizable flag.
  m_window.ApplyMode(1024, 768, false, true);
  m_window.SetSizable(true);
  EXPECT_EQ(m_window.GetStyle(), MAIN_WINDOW::STYLE_CAPTION | MAIN_WINDOW::STYLE_MINIMIZE_BOX |
                                     MAIN_WINDOW::STYLE_SIZABLE);
  if (RealWindowSystem()) {
    EXPECT_TRUE(SDL_GetWindowFlags(m_window.GetHwnd()) & SDL_WINDOW_RESIZABLE);
  }
  // Dropping the caption changes the style only; the client size stays 1024 x 768.
  m_window.SetCaption(false);
  EXPECT_FALSE(m_window.GetStyle() & MAIN_WINDOW::STYLE_CAPTION);
  EXPECT_EQ(Size(m_window.GetHwnd()), VECTOR2I(1024, 768));
}

TEST_F(MainWindowTest, ShowCursorForcesTheVisibility) {
  m_window.WindowInit("t");
  // Two hides and one show end visible, so ShowCursor sets the state outright instead of counting
  // calls; the result is read from SDL's global cursor state.
  m_window.ShowCursor(false);
  m_window.ShowCursor(false);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  m_window.ShowCursor(true);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(MainWindowTest, ScreenPointsBecomeClientPoints) {
  VECTOR2I out;
  EXPECT_FALSE(m_window.ScreenToLogical({5, 5}, out));  // no window yet
  m_window.WindowInit("t");
  m_window.ApplyMode(DESKTOP.x, DESKTOP.y, true, true);
  m_window.ApplyMode(1024, 768, true, true);  // a smaller size shown scaled over the desktop
  Settle();
  // The desktop point (285, 90) maps back by removing the 240 offset and dividing by the 1.40625
  // scale: 45 / 1.40625 = 32 and 90 / 1.40625 = 64.
  ASSERT_TRUE(m_window.ScreenToLogical({240 + 45, 90}, out));
  EXPECT_EQ(out, VECTOR2I(32, 64));
  // With the last ApplyMode argument false, the same point comes back unchanged.
  m_window.ApplyMode(1024, 768, true, false);
  ASSERT_TRUE(m_window.ScreenToLogical({240 + 45, 90}, out));
  EXPECT_EQ(out, VECTOR2I(285, 90));
  EXPECT_EQ(m_window.ScreenToLogical(VECTOR2I{240 + 45, 90}), VECTOR2I(32, 64));
}

TEST_F(MainWindowTest, IconFileIsOptional) {
  // The working directory is switched so the relative ICON_FILE name finds the non-image file.
  // EXPECT rather than ASSERT keeps the directory restore reachable.
  const std::string dir = testutil::MakeTempDir("icon");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  testutil::WriteFile(dir + "/" + MAIN_WINDOW::ICON_FILE, "not an image");
  EXPECT_EQ(m_window.WindowInit("t"), 1);
  EXPECT_NE(m_window.GetHwnd(), nullptr);
  std::filesystem::current_path(previous);
}

// The shell's mode changes reach the window: the stored windowed mode, then full screen and back.
TEST(ShellWindow, SystemResetSwitchesTheWindow) {
  // Init returns 0 on success; SystemReset takes a size and a full-screen flag.
  VAK::ST_GAME shell;
  shell.SetDesktopSize(DESKTOP);
  ASSERT_EQ(shell.Init("Co", "Prod"), 0);
  MAIN_WINDOW& window = *shell.GetWindow();
  ASSERT_NE(window.GetHwnd(), nullptr);
  shell.SystemReset(1024, 768, false);
  Settle();
  EXPECT_FALSE(window.IsFullScreen());
  EXPECT_EQ(Size(window.GetHwnd()), VECTOR2I(1024, 768));
  // Full screen ignores the requested 1024 x 768: the window and the size MAIN_WINDOW reports both
  // become the desktop's.
  shell.SystemReset(1024, 768, true);
  Settle();
  EXPECT_TRUE(window.IsFullScreen());
  EXPECT_EQ(Size(window.GetHwnd()), DESKTOP);
  EXPECT_EQ(VECTOR2I(window.GetWidth(), window.GetHeight()), DESKTOP);
}

}  // namespace
