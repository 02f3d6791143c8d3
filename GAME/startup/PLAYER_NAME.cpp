#include "GAME/startup/PLAYER_NAME.h"

#include "GAME/startup/GAME_STRINGS.h"
#include "ST/files/UTF.h"

bool IsValidPlayerName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPlayerNameBytes) return false;
  if (name.front() == '.') return false;  // also ".", ".." and hidden folders
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  }
  // Damaged UTF-8 does not survive the way to UTF-16 and back unchanged.
  return UTF::ToUtf8(UTF::ToUtf16(name)) == name;
}

std::string DefaultPlayerName() {
  if (IsValidPlayerName(GAME_STRINGS::default_player_name)) return GAME_STRINGS::default_player_name;
  return "Player";
}
