// game.xml: written on the first start, read back at every start; it creates the window and renderer.
// The user folder's lock, taken before it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ST/platform/FrontRequests.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/render/Grafix.h"
#include "ST/shell/ST_GAME.h"
#include "test_util.h"

namespace {

std::string UserFolder() { return std::string(std::getenv("XDG_DOCUMENTS_DIR")) + "/Co/Prod/"; }

void WriteGameXml(const std::string& body) {
  std::filesystem::create_directories(UserFolder());
  testutil::WriteFile(UserFolder() + "game.xml", body);
}

std::string GameXml(int x, int y, bool full) {
  return "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"" + std::to_string(x) + "\" resY=\"" +
         std::to_string(y) + "\" support1024=\"true\" FullScreen=\"" + (full ? "true" : "false") +
         "\" Log=\"false\" />\n</Config>\n";
}

// The offscreen driver lists no 60 Hz mode; these tests stand for a desktop that lists 1024 x 768.
void ListUsualModes(VAK::ST_GAME& shell) {
  shell.GetGrafix()->SetDisplayModeSource([] {
    return std::vector<DISPLAY_MODE>{{1024, 768, 60}, {1920, 1080, 60}};
  });
}

TEST(GameXml, FirstStartWritesTheDesktopSizeInFullScreen) {
  VAK::ST_GAME shell;
  ListUsualModes(shell);
  shell.SetDesktopSize({1024, 768});
  ASSERT_EQ(shell.Init("Co", "Prod"), 0);
  EXPECT_EQ(testutil::ReadFile(UserFolder() + "game.xml"), GameXml(1024, 768, true));
  EXPECT_TRUE(shell.IsFullScreen());
  EXPECT_EQ(shell.GetResolutionCode(), 1024 * 768);
  EXPECT_EQ(shell.GetCenter(), VECTOR2I(512, 384));
}

TEST(GameXml, StoredModesAreClampedAndApplied) {
  struct Case {
    std::string file;
    VECTOR2I stored;     // resolution kept by the shell
    VECTOR2I logical;    // logical screen during start-up
    bool full;
  };
  const Case cases[] = {
      // Width fits the desktop, height does not: both become the desktop size.
      {GameXml(1440, 1200, false), {1920, 1080}, {1920, 1080}, false},
      // Full screen always shows the desktop size; the stored mode is applied later by the game.
      {GameXml(1024, 768, true), {1024, 768}, {1920, 1080}, true},
      {GameXml(1440, 900, false), {1440, 900}, {1440, 900}, false},
      // Damaged, empty or zero-sized files fall back to the defaults, never to a 0 x 0 screen.
      {"<Config><Main resX=\"10", {1920, 1080}, {1920, 1080}, true},
      {"", {1920, 1080}, {1920, 1080}, true},
      {GameXml(0, 0, false), {1920, 1080}, {1920, 1080}, true},
      // A window below the smallest mode could not show the game: it opens at that mode.
      {GameXml(1, 1, false), {1024, 768}, {1024, 768}, false},
      {GameXml(1440, 700, false), {1024, 768}, {1024, 768}, false},
      {GameXml(800, 900, true), {1024, 768}, {1920, 1080}, true},
  };
  for (const Case& c : cases) {
    WriteGameXml(c.file);
    VAK::ST_GAME shell;
    ListUsualModes(shell);
    shell.SetDesktopSize({1920, 1080});
    ASSERT_EQ(shell.Init("Co", "Prod"), 0);
    EXPECT_EQ(VECTOR2I(shell.GetResolutionWidth(), shell.GetResolutionHeight()), c.stored) << c.file;
    EXPECT_EQ(shell.GetResolutionCode(), c.stored.x * c.stored.y) << c.file;
    EXPECT_EQ(VECTOR2I(shell.GetWidth(), shell.GetHeight()), c.logical) << c.file;
    EXPECT_EQ(shell.IsFullScreen(), c.full) << c.file;
  }
}

TEST(GameXml, SaveConfigRewritesTheFileAndKeepsTheSupportFlag) {
  VAK::ST_GAME shell;
  ListUsualModes(shell);
  shell.SetDesktopSize({1024, 768});
  ASSERT_EQ(shell.Init("Co", "Prod"), 0);
  shell.SaveConfig(1024, 768, false, true);
  EXPECT_EQ(testutil::ReadFile(UserFolder() + "game.xml"),
            "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"1024\" resY=\"768\" support1024=\"true\" "
            "FullScreen=\"false\" Log=\"true\" />\n</Config>\n");
  EXPECT_FALSE(std::filesystem::exists(UserFolder() + "game.xml.tmp"));
}

// The first frame after start fills the window edge to edge: the window is made at the size of the
// start-up mode, so no frame lands in a surface still of an earlier size (the logo cut and misplaced).
TEST(GameXml, TheFirstFrameFillsTheWholeWindow) {
  struct Case {
    std::string file;
    VECTOR2I window;
  };
  const Case cases[] = {{GameXml(1024, 768, true), {1920, 1080}}, {GameXml(1440, 900, false), {1440, 900}}};
  for (const Case& c : cases) {
    WriteGameXml(c.file);
    VAK::ST_GAME shell;
    ListUsualModes(shell);
    shell.SetDesktopSize({1920, 1080});
    ASSERT_EQ(shell.Init("Co", "Prod"), 0);
    Grafix& g = *shell.GetGrafix();
    if (g.IsHeadless()) GTEST_SKIP() << "no GL context";
    g.SetClearColor(0xFFFF0000u);
    int rc = g.BeginFrame();
    for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();  // a mode change reports a reset
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(g.EndFramePass(), 0);
    ASSERT_EQ(g.PresentPass(), 0);
    g.GetBackend()->SetCapture(true);
    ASSERT_EQ(g.Present(), 0);
    int w = 0;
    int h = 0;
    const std::vector<uint32_t> px = g.GetBackend()->Captured(w, h);
    ASSERT_EQ(VECTOR2I(w, h), c.window) << c.file;
    // Read back bottom row first: the window's four corners.
    for (const size_t i : {size_t(0), size_t(w - 1), size_t(w) * size_t(h - 1), px.size() - 1}) {
      EXPECT_EQ(px[i] & 0xFFFFFFu, 0xFF0000u) << c.file << " pixel " << i;
    }
  }
}

bool IsLockedByAnother(const std::string& path) {
  const int probe = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (probe < 0) return false;
  const bool locked = flock(probe, LOCK_EX | LOCK_NB) != 0;
  close(probe);
  return locked;
}

// A user folder in which the player may make no lock file (read-only for him, as another user's folder
// can be) may still hold his writable player folders: two copies must not both write them, so the
// folder itself is locked. Root may write anywhere; for root this thread touches files as user nobody
// while the game starts (the file-system identity is per thread).
TEST(UserFolderLock, AFolderThePlayerMayNotWriteIsLockedAllTheSame) {
  const std::string user = UserFolder();
  std::filesystem::create_directories(user);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chmod(testutil::TempRoot().c_str(), 0711), 0);
    (void)setfsgid(65534);
    (void)setfsuid(65534);
    ASSERT_EQ(setfsuid(static_cast<uid_t>(-1)), 65534u) << "the file-system identity did not change";
  } else {
    ASSERT_EQ(chmod(user.c_str(), 0555), 0);
  }
  VAK::ST_GAME shell;
  ListUsualModes(shell);
  shell.SetDesktopSize({1024, 768});
  const int started = shell.Init("Co", "Prod");
  const bool fileMade = std::filesystem::exists(user + VAK::ST_GAME::kLockFile);
  if (root) {
    (void)setfsuid(0);
    (void)setfsgid(0);
  } else {
    (void)chmod(user.c_str(), 0755);
  }
  ASSERT_FALSE(fileMade) << "the folder took a file";
  EXPECT_EQ(started, VAK::ST_GAME::kReady);
  EXPECT_TRUE(IsLockedByAnother(user));
}

// A renderer that cannot start refuses the start, whose message box may stay up for long: neither the
// user folder's locks, nor the name a second copy calls, nor the window outlive the refusal.
TEST(UserFolderLock, ARefusedRendererLeavesNothingHeldNorShown) {
  ASSERT_EQ(setenv("MESA_GL_VERSION_OVERRIDE", "3.0", 1), 0);
  VAK::ST_GAME shell;
  ListUsualModes(shell);
  shell.SetDesktopSize({1024, 768});
  EXPECT_EQ(shell.Init("Co", "Prod"), VAK::ST_GAME::kRendererFailed);
  unsetenv("MESA_GL_VERSION_OVERRIDE");
  EXPECT_EQ(shell.GetHwnd(), nullptr);
  EXPECT_FALSE(IsLockedByAnother(UserFolder()));
  EXPECT_FALSE(IsLockedByAnother(UserFolder() + VAK::ST_GAME::kLockFile));
  platform::FRONT_REQUESTS next;
  EXPECT_TRUE(next.Listen(UserFolder())) << "the name second copies call is still taken";
}

}  // namespace
