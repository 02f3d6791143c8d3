// The shell with its start-up thread against a real window: quitting while the thread still waits on
// the main loop stops and joins it, and the thread's texture locks are served when no frame comes. A
// window test: Init opens the window and its GL context, whose driver threads the leak checker cannot
// walk once the driver is unloaded.
#include "ST/shell/ST_GAME.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "ST/platform/Clock.h"
#include "ST/render/GRAFIX_TEXTURE.h"
#include "test_util.h"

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

constexpr uint32_t kDrawnColour = 0xFF123456u;

// A loader that ends its work with a lock of a texture the main thread has drawn (so GL holds its only
// copy and the main thread must read it back): at once, or only once the main loop has ended.
struct LOCKER {
  std::atomic<VAKTEX> texture{nullptr};
  std::atomic<bool> afterLoop{false};
  std::atomic<bool> done{false};
  std::vector<uint32_t> seen;
};
LOCKER g_locker;

void LockingLoader(void*) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  VAKTEX t = nullptr;
  for (;;) {
    t = g_locker.texture.load();
    if (t && (!g_locker.afterLoop || shell->IsStopping())) break;
    if (!t && shell->IsStopping()) return;
    platform::SleepMs(1);
  }
  if (uint32_t* px = shell->GetGrafix()->LockTexture(t)) {
    g_locker.seen.assign(px, px + 16);
    (void)shell->GetGrafix()->UnlockTexture(t);
  }
  g_locker.done = true;
}

// A 4 x 4 texture drawn in one frame, after which only GL holds its pixels; null when that failed.
VAKTEX DrawnTexture(Grafix& g) {
  VAKTEX t = g.TextureCreate(4, 4);
  uint32_t* px = g.LockTexture(t);
  if (!px) return nullptr;
  std::fill(px, px + 16, kDrawnColour);
  (void)g.UnlockTexture(t);
  int rc = 2;
  for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();  // the first frames rebuild the target
  if (rc != 0) return nullptr;
  SPRITE_QUAD q;
  q.v[SPRITE_QUAD::TOP_LEFT] = {0, 0, 0, 0};
  q.v[SPRITE_QUAD::BOTTOM_LEFT] = {0, 4, 0, 1};
  q.v[SPRITE_QUAD::BOTTOM_RIGHT] = {4, 4, 1, 1};
  q.v[SPRITE_QUAD::TOP_RIGHT] = {4, 0, 1, 0};
  q.tex = t;
  g.DrawSprite(q, 0, 0, 1, 1, 0, 0, 0);
  (void)g.EndFramePass();
  (void)g.PresentPass();
  (void)g.Present();
  return t->pixels.empty() ? t : nullptr;
}

VAK::ST_GAME* StartWithLocker() {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->SetLoadingThread(LockingLoader);
  shell->SetDesktopSize({1024, 768});
  return shell->Init("Co", "Prod") == VAK::ST_GAME::kReady ? shell : nullptr;
}

// No frame begins while the game is paused (its window lost the focus); unpaused, normal passes would
// serve the lock.
TEST(ShellThread, ATextureLockOfTheLoadingThreadIsServedWhileTheGameIsPaused) {
  VAK::ST_GAME* shell = StartWithLocker();
  ASSERT_NE(shell, nullptr);
  const VAKTEX t = DrawnTexture(*shell->GetGrafix());
  ASSERT_NE(t, nullptr);
  shell->SetLoadingMode(0);
  shell->OnFocus(1);
  g_locker.texture = t;
  bool servedWhilePaused = false;
  shell->SetWaiter([&](uint32_t) {
    if (!g_locker.done) return;
    servedWhilePaused = shell->IsPaused();
    shell->Quit();
  });
  // A locker that is never served leaves the main thread waiting for good.
  const testutil::WATCHDOG dog("a lock made while paused", 120);
  EXPECT_EQ(shell->Run(), 0);
  EXPECT_TRUE(servedWhilePaused);
  EXPECT_EQ(g_locker.seen, std::vector<uint32_t>(16, kDrawnColour));
}

// No frame begins either once the loop has ended and the loading thread is being joined.
TEST(ShellThread, ATextureLockOfTheLoadingThreadIsServedWhileTheThreadIsJoined) {
  VAK::ST_GAME* shell = StartWithLocker();
  ASSERT_NE(shell, nullptr);
  const VAKTEX t = DrawnTexture(*shell->GetGrafix());
  ASSERT_NE(t, nullptr);
  g_locker.afterLoop = true;
  g_locker.texture = t;
  shell->SetWaiter([&](uint32_t) { shell->Quit(); });
  const testutil::WATCHDOG dog("a lock made while the loading thread is joined", 120);
  EXPECT_EQ(shell->Run(), 0);
  EXPECT_TRUE(g_locker.done);
  EXPECT_EQ(g_locker.seen, std::vector<uint32_t>(16, kDrawnColour));
}

}  // namespace
