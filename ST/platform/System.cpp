#include "ST/platform/System.h"

#include <SDL.h>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// Written by the signal handler, read by the main loop: nothing but a lock-free store in between.
std::atomic<int> g_endSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnEndSignal(int signal) { g_endSignal.store(signal); }

// The process showing a message box, while it shows one; 0 otherwise.
std::atomic<pid_t> g_boxShower{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// SDL shows an X11 message box from a child process that it forks, while the parent only waits (a
// Wayland box is a program it starts). A game ended by a signal would leave that child behind: the box,
// the display connection and the window it inherited, all outliving the game. A child forked while a
// box is up ends with the process that shows it instead. Runs in the new child, where only
// async-signal-safe calls may be made.
void EndWithTheBoxShower() {
  const pid_t shower = g_boxShower.load();
  if (shower == 0) return;
  (void)prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have ended before the line above, when no signal would come any more.
  if (getppid() != shower) _exit(1);
}

}  // namespace

bool InitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // The game pauses itself when it loses the focus; a full-screen window must not also minimise.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Closing the window is the player's request, which the game may answer with a question; SDL would
  // follow it with a quit event, the system's request, which is not asked about.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::printf("SDL video init failed: %s\n", SDL_GetError());
    return false;
  }
  std::printf("Video driver: %s\n", SDL_GetCurrentVideoDriver());
  return true;
}

bool IsVisibleDriver(const std::string& driver, bool requested) {
  if (driver.empty()) return false;
  return requested || (driver != "offscreen" && driver != "dummy");
}

bool HasDisplay() {
  if (!InitVideo()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  return IsVisibleDriver(driver ? driver : "", requested && *requested);
}

VECTOR2I DesktopSize() {
  if (!InitVideo()) return {0, 0};
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {0, 0};
  return {mode.w, mode.h};
}

void ShowMessageBox(const std::string& text, const std::string& caption) {
  std::printf("%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stdout);
  if (std::getenv("ST_NONINTERACTIVE")) return;
  // SDL's handlers turn these signals into a quit event, which only the main loop reads; the box's
  // own loop never does, so it would outlive every request to end.
  ReleaseEndSignals();
  static std::once_flag forkHook;
  std::call_once(forkHook, [] { (void)pthread_atfork(nullptr, nullptr, EndWithTheBoxShower); });
  g_boxShower.store(getpid());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
  g_boxShower.store(0);
}

bool ShellOpen(const std::string& path) {
  if (std::getenv("ST_NO_SHELL_OPEN")) return false;
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::vector<char> prog{'x', 'd', 'g', '-', 'o', 'p', 'e', 'n', '\0'};
  std::vector<char> arg(path.begin(), path.end());
  arg.push_back('\0');
  char* argv[] = {prog.data(), arg.data(), nullptr};
  // The game ignores SIGPIPE; the program it starts gets the default back, as any program expects.
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return false;
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  (void)posix_spawnattr_setsigdefault(&attributes, &defaults);
  (void)posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "xdg-open", nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return false;
  // xdg-open hands the file on and returns quickly; reap it so no zombie is left behind.
  int status = 0;
  waitpid(pid, &status, 0);
  return true;
}

std::string CurrentDirectory() {
  std::vector<char> buf(4096);
  if (!getcwd(buf.data(), buf.size())) return {};
  return buf.data();
}

std::string ProgramDirectory() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string dir = base;
  SDL_free(base);
  return dir;
}

void WaitForEvent(uint32_t timeoutMs) {
  if (timeoutMs == 0) return;
  SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
}

void CatchEndSignals() {
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    (void)sigaction(signal, &action, nullptr);
  }
  // The log read through a pipe whose reader is gone (`mozzle | tee` in a terminal that was closed)
  // must not end the game before it has saved: the write fails instead.
  struct sigaction pipe {};
  if (sigaction(SIGPIPE, nullptr, &pipe) == 0 && pipe.sa_handler == SIG_DFL) (void)signal(SIGPIPE, SIG_IGN);
}

int TakeEndSignal() { return g_endSignal.exchange(0); }

void ReleaseEndSignals() {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) (void)signal(sig, SIG_DFL);
  }
}

int UsableCpuCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  (void)malloc_trim(0);
#endif
}

}  // namespace platform
