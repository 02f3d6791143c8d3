#include "ST/shell/ST_GAME.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "ST/platform/Clock.h"
#include "test_util.h"

namespace {

struct Counters {
  int updates = 0;
  int draws = 0;
  int overlays = 0;
  float drawStep = 0.0f;
  VAK::ST_GAME* shell = nullptr;
  int quitAfterUpdates = -1;
  // How the game is ended in that update.
  void (*end)(VAK::ST_GAME&) = [](VAK::ST_GAME& shell) { shell.Quit(); };
};
Counters g;

void OnUpdate() {
  ++g.updates;
  if (g.quitAfterUpdates == g.updates) g.end(*g.shell);
}
void OnDraw() {
  ++g.draws;
  g.drawStep = g.shell->GetFrameTime();
}
void OnOverlay() { ++g.overlays; }

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Counters{};
    platform::SetClock([this] { return m_now; });
    m_shell = std::make_unique<VAK::ST_GAME>();
    g.shell = m_shell.get();
    m_shell->SetUpdateCallback(OnUpdate)->SetDrawCallback(OnDraw)->SetOverlayCallback(OnOverlay);
  }
  void TearDown() override {
    m_shell.reset();
    platform::SetClock({});
  }

  // One pass of the loop body as Run does it, after the clock moved on by ms.
  void Pass(uint32_t ms) {
    m_now += ms;
    m_shell->Update();
    m_shell->Render();
  }

  uint32_t m_now = 100000;
  std::unique_ptr<VAK::ST_GAME> m_shell;
};

TEST_F(ShellTest, FirstPassBelowOneCreditUpdatesWithoutDrawing) {
  Pass(5);  // 0.005 s x 90 = 0.45 of a frame
  EXPECT_EQ(g.updates, 1);
  EXPECT_EQ(g.draws, 0);
  EXPECT_EQ(g.overlays, 0);
}

TEST_F(ShellTest, DrawnFramesFollowTheNinetyPerSecondBudget) {
  struct Case {
    int passesPerSecond;
    int expectedDraws;
  };
  for (const Case c : {Case{60, 60}, Case{1000, 90}, Case{90, 90}}) {
    SetUp();
    uint32_t elapsed = 0;
    for (int i = 1; i <= c.passesPerSecond; ++i) {
      const uint32_t target = static_cast<uint32_t>(i * 1000 / c.passesPerSecond);
      Pass(target - elapsed);
      elapsed = target;
    }
    EXPECT_EQ(g.updates, c.passesPerSecond);
    EXPECT_NEAR(g.draws, c.expectedDraws, 1) << c.passesPerSecond << " passes a second";
    EXPECT_EQ(g.overlays, g.draws);
    TearDown();
  }
}

TEST_F(ShellTest, DrawnFrameSeesTheTimeSinceThePreviousDrawnFrame) {
  for (int i = 0; i < 40; ++i) Pass(1);
  ASSERT_GT(g.draws, 1);
  EXPECT_NEAR(g.drawStep, 1.0f / 90.0f, 0.0015f);
  Pass(1);
  EXPECT_FLOAT_EQ(m_shell->GetFrameTime(), 0.001f);
}

TEST_F(ShellTest, ASlowSpellDoesNotLiftTheCapAfterwards) {
  for (int i = 0; i < 10; ++i) Pass(180);  // far below 90 passes a second: every pass draws
  EXPECT_EQ(g.draws, 10);
  g.draws = 0;
  for (int i = 0; i < 1000; ++i) Pass(1);
  EXPECT_LE(g.draws, 92);
}

TEST_F(ShellTest, QuitInTheMiddleOfAPassFinishesThatPass) {
  int waits = 0;
  m_shell->SetWaiter([&](uint32_t) {
    ++waits;
    m_now += 20;
  });
  g.quitAfterUpdates = 3;
  EXPECT_EQ(m_shell->Run(), 0);
  EXPECT_EQ(g.updates, 3);
  EXPECT_GE(g.draws, 1);
  EXPECT_EQ(g.overlays, g.draws);
}

TEST_F(ShellTest, PausingFreezesUpdatesAndLoadingFrames) {
  struct Screen : JST::ST {
    int updates = 0;
    int Update(int, float) override { return ++updates, 0; }
    int Draw(int) override { return 0; }
  };
  for (int loading : {0, 2}) {
    Screen screen;
    m_shell->SetLoadingMode(loading);
    m_shell->SetLoadingScreen(&screen);
    m_shell->OnFocus(1);
    int waits = 0;
    m_shell->SetWaiter([&](uint32_t) {
      m_now += 100;
      if (++waits == 5) m_shell->Quit();
    });
    (void)m_shell->Run();
    EXPECT_EQ(g.updates, 0) << "loading mode " << loading;
    EXPECT_EQ(screen.updates, 0) << "loading mode " << loading;
    EXPECT_TRUE(m_shell->IsPaused());
    m_shell->OnFocus(0);
    EXPECT_FALSE(m_shell->IsPaused());
    m_shell->SetLoadingScreen(nullptr);
  }
}

// The start-up thread clears the loading screen when the main loop may be drawing already: the
// renderer's blend mode changes on the main thread, at its next frame, never on the calling thread.
TEST_F(ShellTest, LoadingScreenChangesTheBlendModeOnTheMainThreadOnly) {
  for (bool loading : {false, true}) {
    ASSERT_EQ(m_shell->GetGrafix()->SetBlend(2), 0);
    std::thread([&] { m_shell->SetLoadingScreen(nullptr); }).join();
    EXPECT_EQ(m_shell->GetGrafix()->GetBlend(), 2);
    if (loading) {
      m_shell->LoadingFrame(0);
    } else {
      Pass(1);
    }
    EXPECT_EQ(m_shell->GetGrafix()->GetBlend(), 1) << (loading ? "loading frame" : "normal pass");
  }
}

TEST_F(ShellTest, IdleLoopWaitsForTheNextDueFrameInsteadOfSpinning) {
  std::vector<uint32_t> waits;
  m_shell->SetWaiter([&](uint32_t ms) {
    waits.push_back(ms);
    m_now += ms;
    if (waits.size() == 20) m_shell->Quit();
  });
  (void)m_shell->Run();
  ASSERT_EQ(waits.size(), 20u);
  for (size_t i = 1; i < waits.size(); ++i) {
    EXPECT_GE(waits[i], 10u);
    EXPECT_LE(waits[i], 12u);
  }
  EXPECT_NEAR(g.draws, 20, 1);
}

TEST_F(ShellTest, DesktopBelow1024x768IsRefusedWithNothingCreated) {
  for (VECTOR2I desktop : {VECTOR2I(1023, 768), VECTOR2I(1024, 767)}) {
    m_shell->SetDesktopSize(desktop);
    EXPECT_EQ(m_shell->Init("Co", "Prod"), -2);
    EXPECT_EQ(m_shell->GetHwnd(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(std::string(std::getenv("XDG_DOCUMENTS_DIR")) + "/Co"));
  }
}

std::string UserFolder() { return std::string(std::getenv("XDG_DOCUMENTS_DIR")) + "/Co/Prod/"; }

// True when another open file description can take the lock on path: nothing holds it.
bool IsFree(const std::string& path) {
  const int probe = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (probe < 0) return true;
  const bool free = flock(probe, LOCK_EX | LOCK_NB) == 0;
  close(probe);
  return free;
}

// A second copy of the game on a user folder in use (the folder's or its lock file's lock held by
// another open file description, as another process would hold it) stops before it writes anything
// there, and keeps neither lock: its refusal must not keep the next start out.
TEST_F(ShellTest, AUserFolderInUseIsRefusedWithNothingWrittenNorKept) {
  m_shell->SetDesktopSize({1024, 768});
  const std::string user = UserFolder();
  std::filesystem::create_directories(user);
  testutil::WriteFile(user + VAK::ST_GAME::kLockFile, "");
  for (const std::string& held : {user + VAK::ST_GAME::kLockFile, user}) {
    const int other = open(held.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(m_shell->Init("Co", "Prod"), VAK::ST_GAME::kAlreadyRunning) << held;
    EXPECT_EQ(m_shell->GetHwnd(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(user + "game.xml"));
    close(other);
    EXPECT_TRUE(IsFree(user)) << held;
    EXPECT_TRUE(IsFree(user + VAK::ST_GAME::kLockFile)) << held;
  }
}

// Something other than a regular file in place of the lock file (here a symbolic link, which is never
// followed) keeps every copy from taking it: the start is refused with nothing written nor kept.
TEST_F(ShellTest, ALockFileThatIsNoRegularFileIsRefusedWithNothingWrittenNorKept) {
  m_shell->SetDesktopSize({1024, 768});
  const std::string user = UserFolder();
  std::filesystem::create_directories(user);
  std::filesystem::create_symlink(user + "elsewhere", user + VAK::ST_GAME::kLockFile);
  EXPECT_EQ(m_shell->Init("Co", "Prod"), VAK::ST_GAME::kLockFailed);
  EXPECT_EQ(m_shell->GetHwnd(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(user + "game.xml"));
  EXPECT_FALSE(std::filesystem::exists(user + "elsewhere"));
  EXPECT_TRUE(IsFree(user));
}

TEST(ShellName, LongNamesAreCutOnACharacterBoundary) {
  VAK::ST_GAME shell;
  std::string name(62, 'a');
  name += "\xD0\x96\xD0\x96";  // two two-byte letters: the first would straddle byte 63
  shell.SetName(name);
  EXPECT_EQ(shell.GetName(), std::string(62, 'a'));
}

// At exit the edition's link and program are handed to the desktop's opener, only as plain files of
// the working directory, and only when the player ended the game: when the system ends it (a logout,
// a closed terminal, the window or the display gone) nothing is started, nor waited for. A stub opener
// on PATH records what it is given.
TEST_F(ShellTest, TheEditionsLinkAndProgramAreOpenedAtExitWhenThePlayerEndsTheGame) {
  const std::string work = testutil::MakeTempDir("work");
  const std::string record = work + "/opened.txt";
  testutil::WriteFile(work + "/site.url", "[InternetShortcut]");
  testutil::WriteFile(work + "/setup.sh", "");
  const testutil::STUB_OPENER opener("printf '%s\\n' \"$@\" >> '" + record + "'\n");
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(work);

  using End = void (*)(VAK::ST_GAME&);
  const End quit = [](VAK::ST_GAME& shell) { shell.Quit(); };
  const std::string both = work + "/site.url\n" + work + "/setup.sh\n";
  struct Case {
    const char* how;
    std::string url, exe;
    End end;
    std::string opened;
  };
  const Case cases[] = {
      {"quit", "site.url", "setup.sh", quit, both},
      {"close box", "site.url", "setup.sh", [](VAK::ST_GAME& shell) { shell.Close(); }, both},
      {"outside the folder; missing", "../site.url", "missing.sh", quit, ""},
      {"the system", "site.url", "setup.sh", [](VAK::ST_GAME& shell) { shell.EndUnasked(); }, ""},
      {"SIGHUP", "site.url", "setup.sh", [](VAK::ST_GAME&) { std::raise(SIGHUP); }, ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(record);
    m_shell->SetExitFiles(c.url, c.exe);
    g.quitAfterUpdates = g.updates + 1;
    g.end = c.end;
    m_shell->SetWaiter([&](uint32_t) { m_now += 20; });
    EXPECT_EQ(m_shell->Run(), 0) << c.how;
    EXPECT_EQ(g.quitAfterUpdates, g.updates) << c.how << ": the loop ended in that update's pass";
    EXPECT_EQ(std::filesystem::exists(record) ? testutil::ReadFile(record) : "", c.opened) << c.how;
  }
  std::filesystem::current_path(cwd);
}

using ShellDeathTest = ShellTest;

// Once the loop has ended on a request to end, nobody reads the next one: it ends the process, as it
// ends any program, should the rest of the way out hang. A signal the game was started to ignore
// (nohup) stays ignored.
TEST_F(ShellDeathTest, ARequestToEndAfterTheLoopEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  g.quitAfterUpdates = 1;
  g.end = [](VAK::ST_GAME&) { std::raise(SIGTERM); };
  m_shell->SetWaiter([&](uint32_t) { m_now += 20; });
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    EXPECT_EXIT(
        {
          (void)m_shell->Run();
          std::raise(sig);
          std::_Exit(0);
        },
        testing::KilledBySignal(sig), "")
        << strsignal(sig);
  }
  EXPECT_EXIT(
      {
        (void)signal(SIGHUP, SIG_IGN);
        (void)m_shell->Run();
        std::raise(SIGHUP);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
