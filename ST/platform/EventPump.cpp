#include "ST/platform/EventPump.h"

#include <SDL.h>

#include "ST/ST_GAME.h"

namespace platform {

void PumpMessages(VAK::ST_GAME& game) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        game.Stop();
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game.OnFocus(1);
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game.OnFocus(0);
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) game.Stop();
        break;
      default:
        break;
    }
  }
}

}  // namespace platform
