// The request by which a second copy of the game brings the running one to the front.
#include "ST/platform/FrontRequests.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "test_util.h"

namespace {

// Long enough for any answer that comes; the calls below that get none end sooner, refused or closed.
constexpr int kAnyAnswerMs = 60000;

// The running copy's main loop as far as requests go: it takes them on a thread of its own until it
// stops, and counts the passes in which one came.
class RUNNING_LOOP {
 public:
  explicit RUNNING_LOOP(platform::FRONT_REQUESTS& requests)
      : m_thread([this, &requests] {
          while (!m_stop.load()) {
            if (requests.Take()) m_taken.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}
  ~RUNNING_LOOP() { (void)Stop(); }
  // Ends the loop; the passes in which a request came.
  int Stop() {
    m_stop.store(true);
    if (m_thread.joinable()) m_thread.join();
    return m_taken.load();
  }

 private:
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_taken{0};
  std::thread m_thread;
};

// A request reaches only the copy listening for that very folder (by any spelling of its path), which
// answers it; nobody listening, or nobody listening any more, is told to the asker at once.
TEST(FrontRequests, AreAnsweredOnlyByTheListenerOfThatFolder) {
  const std::string folder = testutil::MakeTempDir();
  const std::string other = testutil::MakeTempDir();
  EXPECT_FALSE(platform::AskToComeForward(folder, kAnyAnswerMs)) << "nobody listens yet";

  platform::FRONT_REQUESTS running;
  ASSERT_TRUE(running.Listen(folder));
  EXPECT_TRUE(running.Listen(folder)) << "listening already";
  EXPECT_FALSE(running.Take());
  {
    RUNNING_LOOP loop(running);
    EXPECT_TRUE(platform::AskToComeForward(folder, kAnyAnswerMs));
    EXPECT_TRUE(platform::AskToComeForward(folder + "/.", kAnyAnswerMs));
    EXPECT_FALSE(platform::AskToComeForward(other, kAnyAnswerMs));
    EXPECT_FALSE(platform::AskToComeForward(folder + "/missing", kAnyAnswerMs));
    EXPECT_GE(loop.Stop(), 1);
  }
  platform::FRONT_REQUESTS second;
  EXPECT_FALSE(second.Listen(folder)) << "one listener per folder";

  running.StopListening();
  EXPECT_FALSE(platform::AskToComeForward(folder, kAnyAnswerMs)) << "nobody listens any more";
  EXPECT_TRUE(second.Listen(folder)) << "the name is free again";
}

// A copy that is stopped or hung still has its calls queued by the kernel, but its loop gives no
// answer: the asker is not answered, and tells the player itself. Taken once the copy goes on, the
// request of an asker that gave up brings nothing forward over what that asker showed.
TEST(FrontRequests, AStoppedCopyDoesNotAnswer) {
  const std::string folder = testutil::MakeTempDir();
  platform::FRONT_REQUESTS running;
  ASSERT_TRUE(running.Listen(folder));
  EXPECT_FALSE(platform::AskToComeForward(folder, 200));
  EXPECT_FALSE(running.Take());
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
// counts: the running copy neither answers nor comes forward for another user, and a second copy that
// met another user's listener was not answered (it then says so itself).
TEST(FrontRequests, AnotherUsersCallOrListenerDoesNotCount) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user here";
  const std::string folder = testutil::MakeTempDir();
  // The other user finds the folder's name by its device and inode.
  ASSERT_EQ(chmod(testutil::TempRoot().c_str(), 0711), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0711), 0);

  platform::FRONT_REQUESTS running;
  ASSERT_TRUE(running.Listen(folder));
  {
    RUNNING_LOOP loop(running);
    AsNobody([&] { EXPECT_FALSE(platform::AskToComeForward(folder, kAnyAnswerMs)) << "another user's call"; });
    EXPECT_TRUE(platform::AskToComeForward(folder, kAnyAnswerMs)) << "this user's call";
    EXPECT_EQ(loop.Stop(), 1) << "only this user's call brings the copy forward";
  }

  const std::string squatted = testutil::MakeTempDir();
  ASSERT_EQ(chmod(squatted.c_str(), 0711), 0);
  platform::FRONT_REQUESTS squatter;
  AsNobody([&] { ASSERT_TRUE(squatter.Listen(squatted)); });
  const RUNNING_LOOP loop(squatter);
  EXPECT_FALSE(platform::AskToComeForward(squatted, kAnyAnswerMs));
}

}  // namespace
