// The process locks that keep a second copy of the game off a player folder in use.
#include "ST/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "ST/platform/System.h"
#include "test_util.h"

namespace {

using platform::PROCESS_LOCK;

constexpr unsigned kNobody = 65534;

// Runs fn with the file-system identity of another user. The identity is per thread, so fn runs on a
// thread of its own; for root the kernel then also withdraws the power to override permissions.
void AsAnotherUser(const std::function<void()>& fn) {
  std::thread([&] {
    (void)setfsgid(kNobody);
    (void)setfsuid(kNobody);
    ASSERT_EQ(setfsuid(static_cast<uid_t>(-1)), kNobody) << "the file-system identity did not change";
    fn();
  }).join();
}

bool IsLockedByAnother(const std::string& path) {
  const int probe = open(path.c_str(), O_RDONLY);
  if (probe < 0) return false;
  const bool locked = flock(probe, LOCK_EX | LOCK_NB) != 0;
  close(probe);
  return locked;
}

// Another process's lock is one on another open file description, which conflicts the same way.
TEST(ProcessLock, IsRefusedWhileAnotherHoldsItAndKeptOnceTaken) {
  const std::string path = testutil::MakeTempDir() + "/game.lock";
  const int other = open(path.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(platform::LockForProcess(path), PROCESS_LOCK::BUSY);

  close(other);
  EXPECT_EQ(platform::LockForProcess(path), PROCESS_LOCK::HELD);
  EXPECT_EQ(platform::LockForProcess(path), PROCESS_LOCK::HELD) << "taken again by the same process";
  EXPECT_TRUE(IsLockedByAnother(path)) << "the lock stays held";
  platform::UnlockForProcess(path);
  EXPECT_FALSE(IsLockedByAnother(path)) << "let go";

  EXPECT_EQ(platform::LockForProcess(testutil::MakeTempDir() + "/missing/game.lock"), PROCESS_LOCK::FAILED);
}

// A lock file the player may not write (another user made it in the player's folder) still keeps a
// second copy out: flock needs no write access.
TEST(ProcessLock, IsTakenOnAFileThisUserMayNotWrite) {
  const std::string folder = testutil::MakeTempDir();
  const std::string path = folder + "/game.lock";
  testutil::WriteFile(path, "");
  PROCESS_LOCK got = PROCESS_LOCK::FAILED;
  if (geteuid() == 0) {
    // Root may write any file; here the file stays root's and the player is another user.
    ASSERT_EQ(chmod(testutil::TempRoot().c_str(), 0711), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    AsAnotherUser([&] {
      ASSERT_LT(open(path.c_str(), O_RDWR), 0) << "the file must not be writable for the player";
      got = platform::LockForProcess(path);
    });
  } else {
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    got = platform::LockForProcess(path);
  }
  EXPECT_EQ(got, PROCESS_LOCK::HELD);
  EXPECT_TRUE(IsLockedByAnother(path));
}

// Something other than a file where the lock file goes (a FIFO, which a plain open would wait on for
// a writer, a folder, a link) is nobody's lock: the start is refused, never held up.
TEST(ProcessLock, IsRefusedOnAnythingButARegularFile) {
  const std::string folder = testutil::MakeTempDir();
  struct Case {
    const char* what;
    std::function<int(const std::string&)> make;
  };
  const Case cases[] = {
      {"FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0644); }},
      {"folder", [](const std::string& p) { return mkdir(p.c_str(), 0755); }},
      {"symbolic link", [&](const std::string& p) { return symlink((folder + "/elsewhere").c_str(), p.c_str()); }},
  };
  const testutil::WATCHDOG dog("taking a lock on something other than a file");
  for (const Case& c : cases) {
    const std::string path = folder + "/" + c.what + ".lock";
    ASSERT_EQ(c.make(path), 0) << c.what;
    EXPECT_EQ(platform::LockForProcess(path), PROCESS_LOCK::NOT_FILE) << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/elsewhere"));
}

// A folder where no lock file can be made (read-only for the player, another user's) still takes the
// lock on itself, which asks only for read access; it is refused while another holds it, and let go
// on request.
TEST(ProcessLock, IsTakenOnAFolderThisUserMayNotWrite) {
  const std::string folder = testutil::MakeTempDir();
  PROCESS_LOCK got = PROCESS_LOCK::FAILED;
  if (geteuid() == 0) {
    ASSERT_EQ(chmod(testutil::TempRoot().c_str(), 0711), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    AsAnotherUser([&] {
      ASSERT_NE(platform::LockForProcess(folder + "/game.lock"), PROCESS_LOCK::HELD) << "no file can be made there";
      got = platform::LockFolderForProcess(folder);
    });
  } else {
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    ASSERT_NE(platform::LockForProcess(folder + "/game.lock"), PROCESS_LOCK::HELD) << "no file can be made there";
    got = platform::LockFolderForProcess(folder);
  }
  EXPECT_EQ(got, PROCESS_LOCK::HELD);
  EXPECT_TRUE(IsLockedByAnother(folder));

  platform::UnlockForProcess(folder);
  EXPECT_FALSE(IsLockedByAnother(folder));
  const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(platform::LockFolderForProcess(folder), PROCESS_LOCK::BUSY);
  close(other);
  EXPECT_EQ(platform::LockFolderForProcess(folder + "/missing"), PROCESS_LOCK::FAILED);
}

// Programs the game starts (the edition's files opened at exit) must not keep its lock: the next start
// would find the player folder in use for as long as they run. The stand-in opener lists what it holds.
TEST(ProcessLock, IsNotInheritedByProgramsTheGameStarts) {
  const std::string folder = testutil::MakeTempDir();
  const std::string lock = folder + "/game.lock";
  ASSERT_EQ(platform::LockForProcess(lock), PROCESS_LOCK::HELD);

  const std::string record = folder + "/held.txt";
  testutil::WriteFile(folder + "/site.url", "[InternetShortcut]");
  {
    const testutil::STUB_OPENER opener("for fd in /proc/$$/fd/*; do readlink \"$fd\"; done > '" + record + "'\n");
    ASSERT_TRUE(platform::ShellOpen(folder + "/site.url"));
  }

  const std::string held = testutil::ReadFile(record);
  ASSERT_NE(held.find(record), std::string::npos) << "the opener listed nothing: " << held;
  EXPECT_EQ(held.find(lock), std::string::npos) << held;
}

}  // namespace
