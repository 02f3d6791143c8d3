// The shell with its start-up thread against a real window: quitting while the thread still waits on
// the main loop stops and joins it. A window test: Init opens the window and its GL context, whose
// driver threads the leak checker cannot walk once the driver is unloaded.
#include "ST/shell/ST_GAME.h"

#include <gtest/gtest.h>

#include <atomic>

#include "ST/platform/Clock.h"

namespace {

std::atomic<bool> g_threadSawStop{false};
void WaitingLoader(void*) {
  // Stands for a loader waiting on the main loop (splash images) that never comes back.
  while (!VAK::ST_GAME::Get()->IsStopping()) platform::SleepMs(1);
  g_threadSawStop = true;
}

TEST(ShellThread, QuittingDuringLoadingStopsAndJoinsTheStartUpThread) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->SetLoadingThread(WaitingLoader);
  shell->SetDesktopSize({1024, 768});
  ASSERT_EQ(shell->Init("Co", "Prod"), 0);
  EXPECT_EQ(shell->GetLoadingMode(), 2);
  int waits = 0;
  shell->SetWaiter([&](uint32_t) {
    if (++waits == 3) shell->Quit();
  });
  EXPECT_EQ(shell->Run(), 0);
  EXPECT_TRUE(g_threadSawStop);
}

}  // namespace
