/*
 * Tests the loading screen's splash timing. The fixture runs in an empty working folder, clears
 * the edition info and swaps the platform clock for a lambda that returns m_now, so time moves
 * only when Frame adds to it. Splashes are the regular files logo1.png and logo2.png; each present
 * splash adds two seconds, and a click ends the one being shown.
 */
#include "GAME/startup/LOADING_SCREEN.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GAME/startup/EDITION_INFO.h"
#include "IN_TEMP_DIR.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/platform/Clock.h"
#include "test_util.h"

namespace {

class LoadingScreenTest : public InTempDir {
 protected:
  // The clock lambda captures this. TearDown restores the default clock before leaving the folder,
  // so nothing calls into the fixture after the test.
  void SetUp() override {
    InTempDir::SetUp();
    m_dir = Dir();
    platform::SetClock([this] { return m_now; });
    EDITION_INFO::Clear();
  }
  void TearDown() override {
    platform::SetClock({});
    InTempDir::TearDown();
  }
  // Splash files need only exist as regular files for the timing; their pixels do not matter.
  void MakeSplashes(bool first, bool second) {
    if (first) testutil::WriteFile(m_dir + "/logo1.png", "x");
    if (second) testutil::WriteFile(m_dir + "/logo2.png", "x");
  }
  // Frame advances the clock, holds the left button for exactly one Update and then releases it.
  // The arguments given to Update are zero, so only the clock drives the timing.
  void Frame(GAME::LOADING_SCREEN& screen, uint32_t ms, bool click = false) {
    m_now += ms;
    INPUT_STATE* input = VAK::ST_GAME::Get()->GetInput();
    if (click) input->SetLeftButton(true);
    screen.Update(0, 0.0f);
    if (click) input->SetLeftButton(false);
  }

  // The clock starts at 5000 ms, not zero, so the screen must measure time from its own start.
  uint32_t m_now = 5000;
  std::string m_dir;
};

// Traced: two splashes give 4.0 s. At +500 ms the first is shown, at +2500 the second, and at
// +4500 none, with the remaining time negative.
TEST_F(LoadingScreenTest, TwoSplashesShowTwoSecondsEachThenTheProgress) {
  MakeSplashes(true, true);
  GAME::LOADING_SCREEN screen;
  EXPECT_FLOAT_EQ(screen.GetSplashTime(), 4.0f);
  Frame(screen, 500);
  EXPECT_EQ(screen.ShownSplash(), 1);
  Frame(screen, 2000);
  EXPECT_EQ(screen.ShownSplash(), 2);
  Frame(screen, 2000);
  EXPECT_EQ(screen.ShownSplash(), 0);
  EXPECT_LT(screen.GetSplashTime(), 0.0f);
}

TEST_F(LoadingScreenTest, ClicksShortenTheSplashes) {
  MakeSplashes(true, true);
  GAME::LOADING_SCREEN screen;
  Frame(screen, 10);
  // The release frame in between is needed so that the second press counts as a new click.
  Frame(screen, 10, true);
  EXPECT_EQ(screen.ShownSplash(), 2);
  Frame(screen, 10);  // the release
  Frame(screen, 10, true);
  EXPECT_EQ(screen.ShownSplash(), 0);
}

TEST_F(LoadingScreenTest, OneOrNoSplash) {
  struct Case {
    bool first, second;
    float time;
    int shown;
  };
  // The loop reuses one folder, so both files are removed before each case makes its own.
  for (const Case c : {Case{true, false, 2.0f, 1}, Case{false, true, 2.0f, 2}, Case{false, false, 0.0f, 0}}) {
    std::filesystem::remove(m_dir + "/logo1.png");
    std::filesystem::remove(m_dir + "/logo2.png");
    MakeSplashes(c.first, c.second);
    GAME::LOADING_SCREEN screen;
    EXPECT_FLOAT_EQ(screen.GetSplashTime(), c.time);
    EXPECT_EQ(screen.ShownSplash(), c.shown);
  }
}

// A folder with a splash's name is not a splash: only regular files count.
TEST_F(LoadingScreenTest, AFolderNamedLikeASplashIsNoSplash) {
  std::filesystem::create_directory(m_dir + "/logo1.png");
  GAME::LOADING_SCREEN screen;
  EXPECT_FALSE(screen.HasFirstSplash());
  EXPECT_FLOAT_EQ(screen.GetSplashTime(), 0.0f);
}

}  // namespace
