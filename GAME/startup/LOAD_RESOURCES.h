// Start-up loading of the three tables in the working directory: writes each missing table with its
// defaults (an existing file is never rewritten), then reads resource.xml, config.xml and strings.xml
// into GAME_RESOURCES, GAME_CONFIG and GAME_STRINGS; a table that does not parse is logged and read as
// its defaults. Runs once, on the main thread, before the engine
// shell is initialised; the tables are read-only afterwards.
//
// Depends on GAME_RESOURCES, GAME_CONFIG, GAME_STRINGS and the engine shell (for the window name).
#pragma once

namespace VAK {
class ST_GAME;
}

// Loads the tables and hands the window name of strings.xml, when it has one, to the shell.
void LoadResources();
// The same with the given shell; null keeps the window name in GAME_STRINGS::wnd_name only.
void LoadResources(VAK::ST_GAME* shell);
