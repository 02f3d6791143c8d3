// The request by which a second copy of the game brings the running one to the front.
#include "ST/platform/FrontRequests.h"

#include <gtest/gtest.h>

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

}  // namespace
