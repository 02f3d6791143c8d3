// Whether the video runs on a display a player can see.
#include "ST/platform/System.h"

#include <gtest/gtest.h>

namespace {

// Without a reachable display SDL falls back to drivers that draw nowhere: the game would run unseen
// and write the player's files. They count only when SDL_VIDEODRIVER asked for them.
TEST(Display, DriversThatDrawNowhereCountOnlyWhenAskedFor) {
  struct Case {
    const char* driver;
    bool requested;
    bool visible;
  };
  const Case cases[] = {
      {"x11", false, true},      {"wayland", false, true},  {"KMSDRM", false, true},
      {"offscreen", false, false}, {"dummy", false, false}, {"offscreen", true, true},
      {"dummy", true, true},     {"", false, false},        {"", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::IsVisibleDriver(c.driver, c.requested), c.visible) << c.driver << " " << c.requested;
  }
}

}  // namespace
