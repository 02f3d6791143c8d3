// Entry point: the game reads its tables, packs and fonts from the folder the program lies in.
#include <cstdio>

#include "GAME/startup/STARTUP.h"
#include "ST/files/SYS_UTILS.h"

int main() {
  // Diagnostic lines go out whole as they are written, also into a pipe or a log file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  SYS_UTILS::Get().ChangeToProgramDir();
  return GameMain();
}
