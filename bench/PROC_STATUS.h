// The process's own memory figures, as the kernel reports them in /proc/self/status.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace benchstatus {

// A "Name:   1234 kB" line of /proc/self/status in MiB ("VmRSS", "VmHWM", "RssAnon" ...), or -1 when
// the line is missing.
inline double StatusMiB(const char* name) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1.0;
  char line[256];
  double mib = -1.0;
  const size_t length = std::strlen(name);
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
      mib = std::strtod(line + length + 1, nullptr) / 1024.0;
      break;
    }
  }
  std::fclose(f);
  return mib;
}

}  // namespace benchstatus
