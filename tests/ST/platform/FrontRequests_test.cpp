// The request by which a second copy of the game brings the running one to the front.
#include "ST/platform/FrontRequests.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "test_util.h"

namespace {

// A request reaches only the copy listening for that very lock file (by any spelling of its path),
// several requests come as one, and nobody listening is reported to the asker.
TEST(FrontRequests, ReachOnlyTheListenerOfThatLockFile) {
  const std::string folder = testutil::MakeTempDir();
  const std::string lock = folder + "/game.lock";
  const std::string other = folder + "/other.lock";
  testutil::WriteFile(lock, "");
  testutil::WriteFile(other, "");
  EXPECT_FALSE(platform::AskToComeForward(lock)) << "nobody listens yet";

  platform::FRONT_REQUESTS running;
  ASSERT_TRUE(running.Listen(lock));
  EXPECT_TRUE(running.Listen(lock)) << "listening already";
  EXPECT_FALSE(running.Take());
  EXPECT_TRUE(platform::AskToComeForward(lock));
  EXPECT_TRUE(platform::AskToComeForward(folder + "/./game.lock"));
  EXPECT_TRUE(running.Take());
  EXPECT_FALSE(running.Take()) << "both requests were taken at once";

  EXPECT_FALSE(platform::AskToComeForward(other));
  EXPECT_FALSE(platform::AskToComeForward(folder + "/missing.lock"));
  EXPECT_FALSE(running.Take());
  platform::FRONT_REQUESTS second;
  EXPECT_FALSE(second.Listen(lock)) << "one listener per lock file";
}

// Runs fn on a thread of its own whose effective user is nobody while its real user stays this
// process's (so that it finds the same socket name). Credentials are per thread in the kernel; the
// C library's setresuid would change every thread, the system call changes only the caller.
void AsNobody(const std::function<void()>& fn) {
  std::thread([&] {
    ASSERT_EQ(syscall(SYS_setresuid, -1, 65534, -1), 0);
    fn();
  }).join();
}

// Abstract socket names have no owner: another user can call on the name, or take it first. Neither
// counts: the running copy does not come forward for another user, and a second copy that met another
// user's listener was not answered (it then says so itself).
TEST(FrontRequests, AnotherUsersCallOrListenerDoesNotCount) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user here";
  const std::string folder = testutil::MakeTempDir();
  const std::string lock = folder + "/game.lock";
  testutil::WriteFile(lock, "");
  // The other user finds the lock file's name by its device and inode.
  ASSERT_EQ(chmod(testutil::TempRoot().c_str(), 0711), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0711), 0);

  platform::FRONT_REQUESTS running;
  ASSERT_TRUE(running.Listen(lock));
  AsNobody([&] { EXPECT_TRUE(platform::AskToComeForward(lock)) << "the call is made"; });
  EXPECT_FALSE(running.Take()) << "another user's call";
  EXPECT_TRUE(platform::AskToComeForward(lock));
  EXPECT_TRUE(running.Take()) << "this user's call";

  const std::string squatted = folder + "/squatted.lock";
  testutil::WriteFile(squatted, "");
  platform::FRONT_REQUESTS squatter;
  AsNobody([&] { ASSERT_TRUE(squatter.Listen(squatted)); });
  EXPECT_FALSE(platform::AskToComeForward(squatted));
}

}  // namespace
