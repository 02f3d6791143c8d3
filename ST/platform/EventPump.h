// The message pump and event translator: removes every pending SDL event and turns it into calls on
// the shell (focus; closing the window through ST_GAME::Close; the system's requests to end, the
// signals of CatchEndSignals and a window destroyed by another client, through ST_GAME::EndUnasked)
// and its input state (mouse, buttons, keys, typed text), in place of the window procedure the engine
// was designed around. Keys become Windows virtual-key codes; mouse positions become logical pixels
// through the inverse of the renderer's letterbox fit.
//
// Main thread only: the shell's Run calls PumpMessages once per pass, after the update and the draw.
#pragma once

#include "ST/shell/INPUT_STATE.h"

union SDL_Event;

namespace VAK {
class ST_GAME;
}

namespace platform {

// How window points become logical pixels.
struct POINTER_MAPPING {
  SCREEN_FIT fit;
  // Back-buffer pixels per window point: the renderer stretches its back buffer over the whole window,
  // which the system may have made larger or smaller than asked.
  double pixelsPerPointX = 1.0;
  double pixelsPerPointY = 1.0;
};

// The Windows virtual-key code of an SDL scancode (SDL_Scancode value); 0 for keys the game ignores.
[[nodiscard]] int VirtualKeyFromScancode(int scancode);

// The mapping in force: the renderer's current fit and the main window's size (1:1 without a window).
[[nodiscard]] POINTER_MAPPING CurrentMapping(VAK::ST_GAME& game);

// A window point in logical pixels.
[[nodiscard]] VECTOR2I WindowToLogical(const POINTER_MAPPING& mapping, int x, int y);

// Hands one event to the shell and its input state. Events of other kinds are ignored.
void TranslateEvent(const SDL_Event& event, VAK::ST_GAME& game, const POINTER_MAPPING& mapping);

// Translates every pending event, then hears a request to end that came by signal or X error.
void PumpMessages(VAK::ST_GAME& game);

}  // namespace platform
