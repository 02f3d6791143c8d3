// Test main shared by every test program: runs headless (offscreen video, dummy audio), never shows a
// message box, and points HOME, the Documents folder and Mesa's shader cache into a temporary folder of its own, so tests
// never touch the user's files and never see each other's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testutil {
extern std::string g_tempRoot;
}

int main(int argc, char** argv) {
  const char* base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/mozzle-test-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return 3;
  testutil::g_tempRoot = buf.data();
  const std::string home = testutil::g_tempRoot + "/home";
  const std::string docs = home + "/Documents";
  const std::string runtime = testutil::g_tempRoot + "/run";
  std::filesystem::create_directories(docs);
  std::filesystem::create_directories(home + "/.cache");
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);

  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // Mesa finds its shader cache through the password entry, not HOME: both names point it here.
  setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
  setenv("MESA_SHADER_CACHE_DIR", (home + "/.cache/mesa_shader_cache").c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ST_NONINTERACTIVE", "1", 1);
  setenv("ST_NO_SHELL_OPEN", "1", 1);

  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  if (!std::getenv("ST_KEEP_TEST_TMP")) std::filesystem::remove_all(testutil::g_tempRoot, ec);
  return rc;
}
