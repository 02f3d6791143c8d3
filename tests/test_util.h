// Helpers shared by the test programs: the per-process temporary folder that the test main made,
// and small file utilities for fixtures.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace testutil {

// The folder that HOME points at for this test process (made with mkdtemp by the test main).
const std::string& TempRoot();

// A new empty folder inside TempRoot().
std::string MakeTempDir(const std::string& prefix = "t");

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Writes a PNG image of the given size in one colour, for tests that need images with real sizes
// without a pack.
void WritePng(const std::string& path, int width, int height, uint32_t argb = 0xFF808080u);

// A baseline colour JPEG of the given size whose header reads but one of whose tables is broken, so
// that no decoder can start on it.
enum class JPEG_TABLE_FAULT {
  NO_QUANT_TABLE,      // the quantisation tables dropped
  MISSING_QUANT_TABLE, // a component names a quantisation table that is not there
  OVERFULL_HUFFMAN,    // a Huffman table with more one-bit codes than one bit can tell apart
};
std::string JpegWithBrokenTable(int width, int height, JPEG_TABLE_FAULT fault);

// True when the command is on PATH.
bool HasTool(const char* name);
// True under CI (CI=true), where a missing tool fails the test instead of skipping it: coverage must
// not disappear with a package.
bool InCi();

// Makes an encrypted pack (a ZIP without extension, entries stored flat) from files in a folder, with
// Info-ZIP's zip. False when zip is missing or fails.
bool MakePack(const std::string& pack, const std::string& folder, const std::string& password);

// Bytes of heap the process has allocated and not freed (the sanitizer's count under a sanitizer),
// for tests that bound what an operation keeps.
size_t HeapInUse();

// Path of a file in the source tree, e.g. SourcePath("tests/ST/fixtures/a.fnt").
std::string SourcePath(const std::string& relative);

// For code that could wait for good: while it lives, a limit far beyond any honest wait runs; once
// passed, the test process ends, failing with a line naming what it waited for, instead of hanging
// until the test runner gives up on it without a word.
class WATCHDOG {
 public:
  explicit WATCHDOG(const char* what, int seconds = 60);
  ~WATCHDOG();
  WATCHDOG(const WATCHDOG&) = delete;
  WATCHDOG& operator=(const WATCHDOG&) = delete;

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_over = false;
  std::thread m_thread;
};

// A stand-in for the desktop's opener while it lives: an xdg-open shell script with the given body,
// first on PATH, and opening switched on (the test main switches it off). PATH and the switch are put
// back afterwards.
class STUB_OPENER {
 public:
  explicit STUB_OPENER(const std::string& body);
  ~STUB_OPENER();
  STUB_OPENER(const STUB_OPENER&) = delete;
  STUB_OPENER& operator=(const STUB_OPENER&) = delete;

 private:
  std::string m_oldPath;
};

// While it lives no regular file grows past `bytes` (the file-size limit, with SIGXFSZ ignored): writes
// fail as on a full disk, for the superuser too, whom permissions would not stop. Freeing the disk is
// letting it go.
class FULL_DISK {
 public:
  explicit FULL_DISK(uint64_t bytes = 0);
  ~FULL_DISK();
  FULL_DISK(const FULL_DISK&) = delete;
  FULL_DISK& operator=(const FULL_DISK&) = delete;

 private:
  uint64_t m_oldLimit = 0;
  void (*m_oldHandler)(int) = nullptr;
};

// What fn writes on standard output. Read through a pipe, which a FULL_DISK does not stop (gtest's
// capture goes to a file).
std::string OutputOf(const std::function<void()>& fn);

}  // namespace testutil

// Skips the test when the tool is missing; fails it under CI.
#define ST_REQUIRE_TOOL(tool)                                                     \
  do {                                                                            \
    if (!testutil::HasTool(tool)) {                                               \
      if (testutil::InCi()) FAIL() << tool << " is required under CI";            \
      GTEST_SKIP() << tool << " is not installed";                                \
    }                                                                             \
  } while (false)
