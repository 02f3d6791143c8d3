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

std::optional<std::string> LastPlayerName(std::string_view text) {
  // Every text editor ends the file with a line break: trailing breaks and blanks are no part of a name,
  // nor of its length.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  if (!IsValidPlayerName(text)) return std::nullopt;
  return std::string(text);
}

std::string DefaultPlayerName() {
  if (IsValidPlayerName(GAME_STRINGS::default_player_name)) return GAME_STRINGS::default_player_name;
  return "Player";
}
