// Player names become folder names under the players root, so every name that reaches a path (typed
// in the name dialog, read from LC.pzl, picked from the list) passes this one check first.
#pragma once

#include <string>
#include <string_view>

constexpr size_t kMaxPlayerNameBytes = 64;

// False for "", ".", "..", a leading '.', a '/' or '\', a control character, text that is not UTF-8,
// or more than 64 bytes.
[[nodiscard]] bool IsValidPlayerName(std::string_view name);

// The name a new installation starts with and an emptied player list gets back: the string table's
// default_player_name, or a fixed name when that text could not be a folder. The profile and the
// selection dialog both take it from here, so the list and the current player never disagree.
[[nodiscard]] std::string DefaultPlayerName();
