// The request channel between two copies of the game on one player folder. See FrontRequests.h.
#include "ST/platform/FrontRequests.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

// Connections that may wait for the running copy's next pass.
constexpr int kBacklog = 8;

struct ADDRESS {
  sockaddr_un addr{};
  socklen_t size = 0;
};

// The abstract name belongs to the user and the folder, not to its path: every spelling of the path
// (and a folder reached through a link) gives the same name, and each user has names of their own.
std::optional<ADDRESS> AddressOf(const std::string& path) {
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) != 0) return std::nullopt;
  ADDRESS a;
  a.addr.sun_family = AF_UNIX;
  // sun_path[0] stays 0: an abstract name, gone with the socket.
  const int n = std::snprintf(a.addr.sun_path + 1, sizeof a.addr.sun_path - 1, "st-game-front-%u-%llx-%llx",
                              static_cast<unsigned>(getuid()), static_cast<unsigned long long>(st.st_dev),
                              static_cast<unsigned long long>(st.st_ino));
  if (n <= 0) return std::nullopt;
  a.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(n));
  return a;
}

int NewSocket() { return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// Abstract names have no owner: anybody may take one or call it. The kernel's word on who is at the
// other end (the listener as it began to listen, the caller as it connected) is what counts.
bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && peer.uid == getuid();
}

// Waits for the one byte of the answer; false when the time passes or the call is closed unanswered.
bool AwaitAnswer(int fd, int waitMs) {
  using CLOCK = std::chrono::steady_clock;
  const CLOCK::time_point until = CLOCK::now() + std::chrono::milliseconds(std::max(waitMs, 0));
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - CLOCK::now()).count();
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char answer = 0;
    const ssize_t got = recv(fd, &answer, 1, MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return got == 1;
  }
}

}  // namespace

int FrontAnswerWaitMs() {
  const char* text = std::getenv("ST_FRONT_ANSWER_MS");
  if (!text || !*text) return kFrontAnswerWaitMs;
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  return (*end == '\0' && ms > 0 && ms <= 3600000) ? static_cast<int>(ms) : kFrontAnswerWaitMs;
}

FRONT_REQUESTS::~FRONT_REQUESTS() { StopListening(); }

bool FRONT_REQUESTS::Listen(const std::string& path) {
  if (m_fd >= 0) return true;
  const std::optional<ADDRESS> a = AddressOf(path);
  if (!a) return false;
  const int fd = NewSocket();
  if (fd < 0) return false;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&a->addr), a->size) != 0 || listen(fd, kBacklog) != 0) {
    close(fd);
    return false;
  }
  m_fd = fd;
  return true;
}

void FRONT_REQUESTS::StopListening() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
}

bool FRONT_REQUESTS::Take() {
  if (m_fd < 0) return false;
  bool asked = false;
  for (;;) {
    const int caller = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return asked;  // EAGAIN: nobody more waits
    }
    // The call is the request; one from another user is dropped unanswered. A caller that gave up
    // waiting (this copy was stopped) has shown its own message, which this window coming forward
    // would cover: its request no longer counts.
    if (PeerIsThisUser(caller) && send(caller, "", 1, MSG_DONTWAIT | MSG_NOSIGNAL) == 1) asked = true;
    close(caller);
  }
}

bool AskToComeForward(const std::string& path, int waitMs) {
  const std::optional<ADDRESS> a = AddressOf(path);
  if (!a) return false;
  const int fd = NewSocket();
  if (fd < 0) return false;
  // A full queue (EAGAIN) cannot say who listens.
  const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&a->addr), a->size) == 0 &&
                        PeerIsThisUser(fd) && AwaitAnswer(fd, waitMs);
  close(fd);
  return answered;
}

}  // namespace platform
