// Player names become folder names under the players root, so every name that reaches a path (typed
// in the name dialog, read from LC.pzl, picked from the list) passes this one check first.
#pragma once

#include <string_view>

constexpr size_t kMaxPlayerNameBytes = 64;

// False for "", ".", "..", a leading '.', a '/' or '\', a control character, or more than 64 bytes.
[[nodiscard]] bool IsValidPlayerName(std::string_view name);
