// Player names become folder names under the players root, so every name that reaches a path (typed
// in the name dialog, read from LC.pzl, picked from the list) passes this one check first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr size_t kMaxPlayerNameBytes = 64;
// The most of LC.pzl that is read: a name of the longest length and the line break or blanks an editor
// may leave after it. A longer file is no name.
constexpr size_t kMaxLastPlayerFileBytes = kMaxPlayerNameBytes + 16;

// False for "", ".", "..", a leading '.', a '/' or '\', a control character, text that is not UTF-8,
// or more than 64 bytes.
[[nodiscard]] bool IsValidPlayerName(std::string_view name);

// The name that LC.pzl's text gives: the text without the line breaks and blanks after it, when that
// is a valid name; nothing otherwise.
[[nodiscard]] std::optional<std::string> LastPlayerName(std::string_view text);

// The name a new installation starts with and an emptied player list gets back: the string table's
// default_player_name, or a fixed name when that text could not be a folder. The profile and the
// selection dialog both take it from here, so the list and the current player never disagree.
[[nodiscard]] std::string DefaultPlayerName();
