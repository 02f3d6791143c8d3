// Shared by the fuzz harnesses: a temporary folder of the process (removed at exit) that also serves
// as HOME, and whole-file writes, for readers that take a path rather than bytes.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

// Made on first use; the harness's working folder and HOME from then on. Standard output, where the
// readers log, goes nowhere: the fuzzer's own report is on standard error.
inline const std::string& Folder() {
  static const std::string folder = [] {
    // In memory where there is a tmpfs: ext4 flushes a rewritten file to disk on every close, which
    // would make the file-reading harnesses wait on the disk for nearly every input.
    std::string tmpl = access("/dev/shm", W_OK) == 0 ? "/dev/shm/mozzle-fuzz-XXXXXX" : "/tmp/mozzle-fuzz-XXXXXX";
    if (!mkdtemp(tmpl.data())) std::abort();
    const std::string path = tmpl;
    std::filesystem::current_path(path);
    setenv("HOME", path.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (path + "/Documents").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ST_NONINTERACTIVE", "1", 1);
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    static const struct Remove {
      std::string path;
      ~Remove() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
      }
    } remove{path};
    return path;
  }();
  return folder;
}

// Replaces the file's content (made at Folder()/name); returns its path.
inline std::string WriteFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

}  // namespace fuzz
