// The message pump: removes every pending window event and hands it to the shell and its input state,
// in place of the window procedure the engine was designed around.
#pragma once

namespace VAK {
class ST_GAME;
}

namespace platform {

void PumpMessages(VAK::ST_GAME& game);

}  // namespace platform
