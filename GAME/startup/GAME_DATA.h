// The game data the program cannot run without: the packs that the resource table names, beside the
// program. Checked at start, before anything of the player is touched, so that a missing or damaged
// installation is said plainly instead of showing an empty window.
//
// Depends on GAME_RESOURCES (loaded first) and SYS_UTILS (reading packs). Main thread, at start-up.
#pragma once

#include <string>
#include <vector>

// What is wrong with the game data, one line each ("the folder DATA is missing", "DATA/gui cannot be
// read"), paths as the table gives them; empty when every pack can be opened.
[[nodiscard]] std::vector<std::string> FindGameDataProblems();
