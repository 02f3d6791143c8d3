// The request channel between two copies of the game on one player folder. See FrontRequests.h.
#include "ST/platform/FrontRequests.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

namespace platform {

namespace {

constexpr char kRequest[] = "front";

struct ADDRESS {
  sockaddr_un addr{};
  socklen_t size = 0;
};

// The abstract name belongs to the file, not to its path: every spelling of the path (and a folder
// reached through a link) gives the same name.
std::optional<ADDRESS> AddressOf(const std::string& lockPath) {
  struct stat st {};
  if (lockPath.empty() || stat(lockPath.c_str(), &st) != 0) return std::nullopt;
  ADDRESS a;
  a.addr.sun_family = AF_UNIX;
  // sun_path[0] stays 0: an abstract name, gone with the socket.
  const int n = std::snprintf(a.addr.sun_path + 1, sizeof a.addr.sun_path - 1, "st-game-front-%llx-%llx",
                              static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
  if (n <= 0) return std::nullopt;
  a.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(n));
  return a;
}

int NewSocket() { return socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

}  // namespace

FRONT_REQUESTS::~FRONT_REQUESTS() {
  if (m_fd >= 0) close(m_fd);
}

bool FRONT_REQUESTS::Listen(const std::string& lockPath) {
  if (m_fd >= 0) return true;
  const std::optional<ADDRESS> a = AddressOf(lockPath);
  if (!a) return false;
  const int fd = NewSocket();
  if (fd < 0) return false;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&a->addr), a->size) != 0) {
    close(fd);
    return false;
  }
  m_fd = fd;
  return true;
}

bool FRONT_REQUESTS::Take() {
  if (m_fd < 0) return false;
  bool asked = false;
  char buf[sizeof kRequest];
  for (;;) {
    const ssize_t n = recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      return asked;  // EAGAIN: nothing more waits
    }
    // Only the game's own request counts; anything else sent to the name is dropped.
    if (static_cast<size_t>(n) == sizeof kRequest - 1 && std::memcmp(buf, kRequest, sizeof kRequest - 1) == 0) {
      asked = true;
    }
  }
}

bool AskToComeForward(const std::string& lockPath) {
  const std::optional<ADDRESS> a = AddressOf(lockPath);
  if (!a) return false;
  const int fd = NewSocket();
  if (fd < 0) return false;
  ssize_t n = -1;
  do {
    n = sendto(fd, kRequest, sizeof kRequest - 1, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&a->addr), a->size);
  } while (n < 0 && errno == EINTR);
  // A full queue means the listener has requests waiting already: it is there.
  const bool delivered = n >= 0 || errno == EAGAIN;
  close(fd);
  return delivered;
}

}  // namespace platform
