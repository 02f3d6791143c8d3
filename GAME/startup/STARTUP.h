// The game's side of the engine shell: the program entry, the hooks it installs on the shell, and the
// start-up thread that creates the fonts, shared sprites, cursor, sounds and the game object while the
// main thread shows the loading screen.
#pragma once

#include <string>

#include "ST/shell/ST_GAME.h"

// Runs the whole program; its result is the process exit code: -1 when the desktop is too small, 1
// when the game cannot start (no display, no game data, no renderer, another copy running on the same
// user folder or its lock file unusable; each said on standard error, and in a message box where one
// can be seen: a second copy brings the running one to the front instead), else that of the main loop
// (1 when the system ended the game and the picture in play could not be kept).
int GameMain();

// The close hook: closing the window ends the game as Ctrl+Q does, saving a picture in play, and like
// Ctrl+Q stays to ask when that fails (PUZZLE::CloseAsked); the system's requests (SIGTERM, SIGHUP,
// the window or the display gone) save it too and end the game whatever happens (PUZZLE::QuitUnasked).
// True when what was in play is kept.
bool OnClose(VAK::ST_GAME::END_REQUEST request);

// Called by the board when its last border piece has been joined: releases the play panel's border
// button.
void OnBorderComplete();

// The callbacks of the menu's buttons, each one operation of the game object, where the rest of the
// menu acts too. The category callback takes the book's category button (a BUTTONACT) and selects the
// category held in its extra value; play starts the selected picture (PUZZLE::StartNow), cut opens its
// parameters (PUZZLE::SetPzlOpt), exit asks whether to quit (PUZZLE::ExitPressed). They do nothing
// before the game object exists.
void OnCategoryButton(void* button);
void OnPlayButton();
void OnCutButton();
void OnExitButton();

// The start-up thread body (argument unused). Public for tests.
void LoadingThread(void*);

// The hooks, public for tests.
void UpdateCallback();
void DrawFieldCallback();
void DrawOverlayCallback();
void OnDeactivate();
void OnActivate();

// The loading screen's progress, set under the process-wide lock.
void SetLoadingProgress(int percent);

// Loads the 27 sound slots from the current pack (or files), in the loading order: the menu music
// first and started at once (silent), the in-game music looped and waiting.
void LoadSounds();

// The line logged for a sound slot that could not be made.
std::string MissingSoundLine(const std::string& slot);
