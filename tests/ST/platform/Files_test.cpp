// The process lock that keeps a second copy of the game off a player folder in use.
#include "ST/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "test_util.h"

namespace {

using platform::PROCESS_LOCK;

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
  const int late = open(path.c_str(), O_RDWR);
  ASSERT_GE(late, 0);
  EXPECT_NE(flock(late, LOCK_EX | LOCK_NB), 0) << "the lock stays held";
  close(late);

  EXPECT_EQ(platform::LockForProcess(testutil::MakeTempDir() + "/missing/game.lock"), PROCESS_LOCK::FAILED);
}

}  // namespace
