// The system layer: whether the video runs on a display a player can see, the CPUs the process may
// run on, and the signals the game keeps for itself.
#include "ST/platform/System.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "tests/test_util.h"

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

// A log pipe whose reader is gone must not end the game before it has saved; the program the game
// starts still gets SIGPIPE's default, as every program expects.
TEST(EndSignals, AClosedLogPipeDoesNotEndTheGameNorReachTheProgramsItStarts) {
  platform::CatchEndSignals();
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  EXPECT_EQ(write(ends[1], "x", 1), -1);  // SIGPIPE would have ended this test here
  close(ends[1]);

  const std::string folder = testutil::MakeTempDir();
  const std::string record = folder + "/ignored.txt";
  testutil::WriteFile(folder + "/site.url", "[InternetShortcut]");
  {
    const testutil::STUB_OPENER opener("grep SigIgn /proc/$$/status > '" + record + "'\n");
    ASSERT_TRUE(platform::ShellOpen(folder + "/site.url"));
  }

  const std::string line = testutil::ReadFile(record);
  ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
  const unsigned long long ignored = std::strtoull(line.c_str() + 7, nullptr, 16);
  EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << line;
}

}  // namespace
