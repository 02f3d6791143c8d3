// The system layer: whether the video runs on a display a player can see, and the CPUs the process
// may run on.
#include "ST/platform/System.h"

#include <gtest/gtest.h>
#include <sched.h>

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

// A container or taskset gives the process fewer CPUs than the machine has; workers follow the mask.
TEST(SystemCpus, TheCountFollowsTheAffinityMask) {
  cpu_set_t all;
  CPU_ZERO(&all);
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(platform::UsableCpuCount(), CPU_COUNT(&all));

  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(platform::UsableCpuCount(), 1);
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

}  // namespace
