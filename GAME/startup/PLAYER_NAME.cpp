#include "GAME/startup/PLAYER_NAME.h"

bool IsValidPlayerName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPlayerNameBytes) return false;
  if (name.front() == '.') return false;  // also ".", ".." and hidden folders
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  }
  return true;
}
