/*
 * Helpers shared by the test programs: temporary folders under the root that the test main makes,
 * whole-file reads and writes, a heap count, generated PNG and JPEG files (a JPEG with one chosen
 * table broken), shell checks, and packs built with zip. Scoped classes change the process for the
 * span of a test and put it back when destroyed: a watchdog thread, a stub xdg-open ahead on PATH,
 * a file-size limit that makes writes fail as on a full disk. OutputOf captures standard output.
 * TempRoot and MakeTempDir need g_tempRoot set by main before they are used.
 */
#include "test_util.h"

#include <malloc.h>
#include <stb_image_write.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Set under ASan or TSan, found through gcc's macros or clang's __has_feature; HeapInUse then asks
// the sanitizer runtime, whose allocator stands in place of malloc's.
#define ST_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ST_TEST_SANITIZED 1
#endif
#endif
#ifdef ST_TEST_SANITIZED
// The sanitizer runtime's count (gcc ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testutil {

std::string g_tempRoot;

const std::string& TempRoot() { return g_tempRoot; }

std::string MakeTempDir(const std::string& prefix) {
  // mkdtemp replaces the six X in place, so it needs a writable, null-terminated buffer rather
  // than the string's own storage.
  std::string tmpl = g_tempRoot + "/" + prefix + "XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  return buf.data();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

size_t HeapInUse() {
#ifdef ST_TEST_SANITIZED
  return __sanitizer_get_current_allocated_bytes();
#else
  // glibc counts bytes in chunks in use (uordblks) and bytes in mmapped blocks (hblkhd) apart; the
  // sum is the heap in use.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

void WritePng(const std::string& path, int width, int height, uint32_t argb) {
  // stb takes the bytes in R, G, B, A order, so 0x80FF0000 becomes {0xFF, 0x00, 0x00, 0x80}: red
  // at half opacity.
  const unsigned char rgba[4] = {static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
                                 static_cast<unsigned char>(argb), static_cast<unsigned char>(argb >> 24)};
  std::vector<unsigned char> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), rgba, rgba + 4);
  if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
    throw std::runtime_error("cannot write " + path);
  }
}

std::string JpegWithBrokenTable(int width, int height, JPEG_TABLE_FAULT fault) {
  std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 37 % 251);
  std::string jpeg;
  auto sink = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
  };
  if (stbi_write_jpg_to_func(sink, &jpeg, width, height, 3, rgb.data(), 90) == 0) throw std::runtime_error("jpeg");
  // The segments before the scan: marker, two length bytes, the body.
  std::string out = jpeg.substr(0, 2);
  size_t at = 2;
  bool huffmanDone = false;
  // Copies segment by segment up to the scan marker 0xDA. A length counts its own two bytes but
  // not the marker, so FF DB 00 43 is a segment of 2 + 67 = 69 bytes.
  while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at + 1]) != 0xDA) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    const size_t length = size_t(static_cast<unsigned char>(jpeg[at + 2])) << 8 | static_cast<unsigned char>(jpeg[at + 3]);
    std::string segment = jpeg.substr(at, 2 + length);
    at += 2 + length;
    // Dropping every DQT segment leaves the frame naming tables that never come. In the next step,
    // 4 + 6 + 3 + 2 lands on the second component's table byte, which is set to 3.
    if (marker == 0xDB && fault == JPEG_TABLE_FAULT::NO_QUANT_TABLE) continue;
    // The frame: precision, height, width and count (6 bytes after the length), then 3 bytes a component
    // whose last is its quantisation table.
    if (marker == 0xC0 && fault == JPEG_TABLE_FAULT::MISSING_QUANT_TABLE) segment[4 + 6 + 3 + 2] = 3;
    if (marker == 0xC4 && fault == JPEG_TABLE_FAULT::OVERFULL_HUFFMAN && !huffmanDone) {
      // The first table's code counts by length (after its class and id byte): all its codes one bit
      // long, the same number of values.
      int count = 0;
      for (size_t i = 0; i < 16; ++i) count += static_cast<unsigned char>(segment[5 + i]);
      for (size_t i = 0; i < 16; ++i) segment[5 + i] = 0;
      // Huffman codes allow only two codes of one bit; giving every value a one-bit code makes the
      // table overfull.
      segment[5] = static_cast<char>(count);
      huffmanDone = true;
    }
    out += segment;
  }
  // From the scan marker on, the bytes are copied unchanged.
  return out + jpeg.substr(at);
}

bool HasTool(const char* name) {
  const std::string command = std::string("command -v '") + name + "' >/dev/null 2>&1";
  // The exit status is 0 only when the shell finds the command.
  return std::system(command.c_str()) == 0;
}

bool InCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

bool MakePack(const std::string& pack, const std::string& folder, const std::string& password) {
  // zip appends ".zip" to a name without extension, so it writes under that name first.
  const std::string temp = pack + ".zip";
  // -j stores the names without folders, and running in the folder makes * its files; -P encrypts
  // the entries with the password.
  const std::string command =
      "cd '" + folder + "' && zip -q -j -P '" + password + "' '" + temp + "' * >/dev/null 2>&1 && mv '" + temp + "' '" + pack + "'";
  return std::system(command.c_str()) == 0;
}

std::string SourcePath(const std::string& relative) { return std::string(ST_TEST_SOURCE_DIR) + "/" + relative; }

WATCHDOG::WATCHDOG(const char* what, int seconds)
    : m_thread([this, what, seconds] {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The wait returns true as soon as the destructor sets m_over. Only on timeout does _Exit
        // end the process, skipping destructors and atexit handlers, which a hung test could
        // block.
        if (m_cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_over; })) return;
        std::fprintf(stderr, "FAILED: %s: still waiting after %d s\n", what, seconds);
        std::_Exit(1);
      }) {}

WATCHDOG::~WATCHDOG() {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_over = true;
  }
  m_cv.notify_all();
  m_thread.join();
}

STUB_OPENER::STUB_OPENER(const std::string& body) {
  const std::string bin = MakeTempDir("bin");
  WriteFile(bin + "/xdg-open", "#!/bin/sh\n" + body);
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  m_oldPath = path ? path : "";
  // The stub folder goes first on PATH so its xdg-open is found. Unsetting ST_NO_SHELL_OPEN lets
  // the game open it; the destructor restores both.
  setenv("PATH", (bin + ":" + m_oldPath).c_str(), 1);
  unsetenv("ST_NO_SHELL_OPEN");
}

STUB_OPENER::~STUB_OPENER() {
  setenv("PATH", m_oldPath.c_str(), 1);
  setenv("ST_NO_SHELL_OPEN", "1", 1);
}

FULL_DISK::FULL_DISK(uint64_t bytes) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("getrlimit failed");
  m_oldLimit = limit.rlim_cur;
  // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the process.
  m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
}

FULL_DISK::~FULL_DISK() {
  rlimit limit{};
  (void)getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = m_oldLimit;
  (void)setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, m_oldHandler);
}

std::string OutputOf(const std::function<void()>& fn) {
  // Flushing first keeps earlier buffered output out of the capture.
  std::fflush(stdout);
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
  const int saved = dup(STDOUT_FILENO);
  dup2(ends[1], STDOUT_FILENO);
  close(ends[1]);
  std::string out;
  // The pipe is drained while fn runs, so fn never blocks on a full pipe buffer.
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  });
  fn();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);  // the pipe's last writer goes: the reader sees its end
  close(saved);
  reader.join();
  close(ends[0]);
  return out;
}

}  // namespace testutil
