// POSIX implementation of the file-system calls of SYS_UTILS.
#include "ST/platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

namespace platform {

namespace {

constexpr int kMaxTreeDepth = 128;
constexpr std::string_view kTemporaryTag = ".tmp.";

// Closes a descriptor when it leaves scope.
class FD {
 public:
  explicit FD(int fd) : m_fd(fd) {}
  FD(const FD&) = delete;
  FD& operator=(const FD&) = delete;
  ~FD() {
    if (m_fd >= 0) close(m_fd);
  }
  [[nodiscard]] int Get() const { return m_fd; }
  int Release() { return std::exchange(m_fd, -1); }

 private:
  int m_fd;
};

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Folder entries by name, read before anything is deleted so that deleting cannot disturb the walk.
bool ReadNames(int dirFd, std::vector<std::string>& names) {
  const int walkFd = dup(dirFd);
  if (walkFd < 0) return false;
  DIR* dir = fdopendir(walkFd);
  if (!dir) {
    close(walkFd);
    return false;
  }
  rewinddir(dir);
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return true;
}

bool RemoveTreeAt(int parentFd, const std::string& name, int depth) {
  if (depth > kMaxTreeDepth) return false;
  struct stat st {};
  if (fstatat(parentFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) return false;
  // A folder without owner permissions could be neither listed nor emptied; as its owner we may add them.
  if ((st.st_mode & S_IRWXU) != S_IRWXU) (void)fchmodat(parentFd, name.c_str(), st.st_mode | S_IRWXU, 0);
  FD dirFd(openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (dirFd.Get() < 0) return false;
  std::vector<std::string> names;
  if (!ReadNames(dirFd.Get(), names)) return false;
  for (const std::string& entry : names) {
    struct stat est {};
    if (fstatat(dirFd.Get(), entry.c_str(), &est, AT_SYMLINK_NOFOLLOW) != 0) return false;
    const bool ok = S_ISDIR(est.st_mode) ? RemoveTreeAt(dirFd.Get(), entry, depth + 1)
                                         : unlinkat(dirFd.Get(), entry.c_str(), 0) == 0;
    if (!ok) return false;
  }
  return unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0;
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return {};
}

// XDG_DOCUMENTS_DIR as xdg-user-dirs writes it: XDG_DOCUMENTS_DIR="$HOME/Documents" or an absolute path.
std::string DocumentsFromUserDirs(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string folder = (config && *config == '/') ? std::string(config) : home + "/.config";
  std::ifstream in(folder + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    line.erase(0, line.find_first_not_of(" \t"));
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = line.substr(key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t')) value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/')) return home + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
    return {};
  }
  return {};
}

// The folder itself when it exists or could be made, without a trailing '/'; "" otherwise.
std::string UsableFolder(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty() || path.front() != '/') return {};
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec) ? path : std::string();
}

// Both byte containers are filled the same way, so that callers get their bytes without a copy.
template <class BYTES>
FILE_READ ReadInto(const std::string& path, BYTES& out, size_t maxBytes) {
  out.clear();
  // Non-blocking, so that opening a FIFO cannot hang; only regular files are read from it then.
  FD fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) return (errno == ENOENT || errno == ENOTDIR) ? FILE_READ::MISSING : FILE_READ::FAILED;
  struct stat st {};
  if (fstat(fd.Get(), &st) != 0) return FILE_READ::FAILED;
  if (!S_ISREG(st.st_mode)) return FILE_READ::NOT_FILE;
  out.reserve(std::min(static_cast<size_t>(st.st_size), maxBytes));
  char chunk[65536];
  while (out.size() < maxBytes) {
    const size_t want = std::min(sizeof chunk, maxBytes - out.size());
    const ssize_t n = read(fd.Get(), chunk, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.clear();
      return FILE_READ::FAILED;
    }
    if (n == 0) break;
    out.insert(out.end(), chunk, chunk + n);
  }
  return FILE_READ::OK;
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0;
}

bool MakeFolder(const std::string& path) { return !path.empty() && mkdir(path.c_str(), 0777) == 0; }

bool TruncateExistingFile(const std::string& path) {
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  FD fd(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  return fd.Get() >= 0;
}

bool RenamePath(const std::string& from, const std::string& to) {
  return !from.empty() && !to.empty() && rename(from.c_str(), to.c_str()) == 0;
}

bool DeleteFile(const std::string& path) { return !path.empty() && unlink(path.c_str()) == 0; }

FILE_READ ReadWholeFile(const std::string& path, std::string& out, size_t maxBytes) {
  return ReadInto(path, out, maxBytes);
}

FILE_READ ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
  return ReadInto(path, out, maxBytes);
}

bool CreateFileIfMissing(const std::string& path) {
  if (path.empty()) return false;
  FD fd(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
  return fd.Get() >= 0;
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
  if (path.empty() || path.back() == '/') return false;
  static std::atomic<unsigned> counter{0};
  std::string tmp;
  int raw = -1;
  for (int attempt = 0; attempt < 16 && raw < 0; ++attempt) {
    tmp = path + std::string(kTemporaryTag) + std::to_string(getpid()) + "." + std::to_string(counter++);
    raw = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw < 0 && errno != EEXIST) return false;
  }
  if (raw < 0) return false;
  FD fd(raw);
  const bool written = WriteAll(fd.Get(), static_cast<const uint8_t*>(data), size) && fsync(fd.Get()) == 0;
  const bool closed = close(fd.Release()) == 0;
  if (!written || !closed || rename(tmp.c_str(), path.c_str()) != 0) {
    unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here does not undo the write.
  FD folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) (void)fsync(folder.Get());
  return true;
}

namespace {

// A run of decimal digits, whole, as a number.
std::optional<long> Digits(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.front() == '-' || text.front() == '+') {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<TEMPORARY_NAME> ParseTemporaryName(std::string_view name) {
  const size_t lastDot = name.rfind('.');
  if (lastDot == std::string_view::npos || !Digits(name.substr(lastDot + 1))) return std::nullopt;
  const std::string_view head = name.substr(0, lastDot);
  const size_t tag = head.rfind(kTemporaryTag);
  if (tag == std::string_view::npos || tag == 0) return std::nullopt;
  const std::optional<long> pid = Digits(head.substr(tag + kTemporaryTag.size()));
  if (!pid || *pid <= 0) return std::nullopt;
  return TEMPORARY_NAME{std::string(head.substr(0, tag)), *pid};
}

bool ProcessExists(long pid) {
  if (pid <= 0 || pid > static_cast<long>(std::numeric_limits<pid_t>::max())) return false;
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

long CurrentProcessId() { return static_cast<long>(getpid()); }

FILE_STAMP StampOf(const std::string& path) {
  FILE_STAMP stamp;
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + static_cast<int64_t>(st.st_mtim.tv_nsec);
  return stamp;
}

bool ListFolder(const std::string& path, std::vector<FOLDER_ENTRY>& out) {
  out.clear();
  FD dirFd(open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.Get() < 0) return false;
  std::vector<std::string> names;
  if (!ReadNames(dirFd.Get(), names)) return false;
  for (std::string& name : names) {
    struct stat st {};
    const bool folder = fstatat(dirFd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    out.push_back({std::move(name), folder});
  }
  return true;
}

bool RemoveFolderTree(const std::string& path) {
  std::string trimmed = path;
  // A trailing '/' would make the final lookup follow a symbolic link.
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  if (trimmed.empty() || trimmed == "/") return false;
  return RemoveTreeAt(AT_FDCWD, trimmed, 0);
}

bool ChangeDirectory(const std::string& path) { return !path.empty() && chdir(path.c_str()) == 0; }

std::string DocumentsDirectory() {
  if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && *env) {
    if (std::string dir = UsableFolder(env); !dir.empty()) return dir;
  }
  const std::string home = HomeDirectory();
  if (home.empty()) return {};
  if (std::string dir = UsableFolder(DocumentsFromUserDirs(home)); !dir.empty()) return dir;
  if (std::string dir = UsableFolder(home + "/Documents"); !dir.empty()) return dir;
  return UsableFolder(home);
}

namespace {

// A lock taken by flock belongs to one open file description: a second descriptor of this process
// would find its own lock in the way. So the descriptors held are kept by path.
struct HELD_LOCKS {
  std::mutex mutex;
  std::map<std::string, int> fds;
};

HELD_LOCKS& HeldLocks() {
  static HELD_LOCKS held;
  return held;
}

// Locks what fd is open on and keeps it held under path; closes fd otherwise.
PROCESS_LOCK HoldLock(HELD_LOCKS& held, const std::string& path, FD& fd) {
  if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? PROCESS_LOCK::BUSY : PROCESS_LOCK::FAILED;
  held.fds[path] = fd.Release();
  return PROCESS_LOCK::HELD;
}

}  // namespace

PROCESS_LOCK LockForProcess(const std::string& path) {
  HELD_LOCKS& held = HeldLocks();
  const std::lock_guard<std::mutex> lock(held.mutex);
  if (held.fds.count(path) != 0) return PROCESS_LOCK::HELD;
  // Read-only: flock asks for no write access, and a lock file that this user may not write (made by
  // another user in the player's folder) must still keep a second copy out.
  // Without O_NONBLOCK a FIFO put in its place would hold the start until some writer came along.
  FD fd(open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (fd.Get() < 0) {
    // A link (ELOOP), a folder (EISDIR) or a socket (ENXIO) stands where the file goes.
    return (errno == ELOOP || errno == EISDIR || errno == ENXIO) ? PROCESS_LOCK::NOT_FILE : PROCESS_LOCK::FAILED;
  }
  // Only a regular file is the lock file: a FIFO or a device there is somebody else's.
  struct stat st {};
  if (fstat(fd.Get(), &st) != 0) return PROCESS_LOCK::FAILED;
  if (!S_ISREG(st.st_mode)) return PROCESS_LOCK::NOT_FILE;
  return HoldLock(held, path, fd);
}

PROCESS_LOCK LockFolderForProcess(const std::string& path) {
  HELD_LOCKS& held = HeldLocks();
  const std::lock_guard<std::mutex> lock(held.mutex);
  if (held.fds.count(path) != 0) return PROCESS_LOCK::HELD;
  FD fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) return PROCESS_LOCK::FAILED;
  return HoldLock(held, path, fd);
}

void UnlockForProcess(const std::string& path) {
  HELD_LOCKS& held = HeldLocks();
  const std::lock_guard<std::mutex> lock(held.mutex);
  const auto found = held.fds.find(path);
  if (found == held.fds.end()) return;
  close(found->second);  // the lock goes with the last descriptor of its open file description
  held.fds.erase(found);
}

std::string DataHomeDirectory() {
  if (const char* env = std::getenv("XDG_DATA_HOME"); env && *env == '/') {
    if (std::string dir = UsableFolder(env); !dir.empty()) return dir;
  }
  const std::string home = HomeDirectory();
  if (home.empty()) return {};
  return UsableFolder(home + "/.local/share");
}

}  // namespace platform
