// Preloaded into the real program by its process tests: flock fails as it does on a file system
// without locks (NFS without its lock service), whatever it is asked to lock.
#include <sys/file.h>

#include <cerrno>

extern "C" int flock(int, int) noexcept {
  errno = ENOLCK;
  return -1;
}
