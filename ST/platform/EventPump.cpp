/*
 * Turns SDL events into calls on the game shell and its INPUT_STATE. PumpMessages drains the queue
 * and hands each event to TranslateEvent, which routes window, key, button, motion and text events
 * to small handlers. Keys pass through VirtualKeyFromScancode, and mouse positions through
 * WindowToLogical using a POINTER_MAPPING built once per pass by CurrentMapping. Once the queue is
 * empty, a caught end signal or a destroyed window ends the game through EndUnasked.
 */
#include "ST/platform/EventPump.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ST/platform/System.h"
#include "ST/shell/ST_GAME.h"

namespace platform {

namespace {

// Letters give 0x41 upward, so SDL_SCANCODE_C, two past A, gives 0x43. F1..F12 give 0x70..0x7B and
// F13..F24 continue from 0x7C; keypad 1..9 give 0x61..0x69. Zero means no range matched, and
// VirtualKeyFromScancode then falls through to its switch.
int LetterOrDigitKey(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 0x41 + (scancode - SDL_SCANCODE_A);
  // SDL orders the digit row 1..9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return 0x31 + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return 0x30;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return 0x70 + (scancode - SDL_SCANCODE_F1);
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return 0x7C + (scancode - SDL_SCANCODE_F13);
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 0x61 + (scancode - SDL_SCANCODE_KP_1);
  return 0;
}

// Window events not listed, resizes included, are ignored here; a changed fit is read afresh at
// the next pass's first motion event.
void OnWindowEvent(const SDL_WindowEvent& window, VAK::ST_GAME& game) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing the focus pauses the game and puts the window away, in either mode.
      game.OnFocus(1);
      game.GetWindow()->Minimize();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      game.OnFocus(0);
      break;
    // The close button goes through Close, while the end requests handled in PumpMessages go
    // through EndUnasked.
    case SDL_WINDOWEVENT_CLOSE:
      game.Close();
      break;
    default:
      break;
  }
}

// Keys that map to 0 are dropped before reaching the input state. Any event that is not
// SDL_KEYDOWN counts as a release.
void OnKey(const SDL_KeyboardEvent& key, INPUT_STATE& input) {
  const int vk = VirtualKeyFromScancode(key.keysym.scancode);
  if (vk == 0) return;
  if (key.type == SDL_KEYDOWN) {
    input.OnKeyDown(vk);  // auto-repeats included: each adds to the count
  } else {
    input.OnKeyUp(vk);
  }
}

// Only the left and right buttons are passed on; the middle and extra buttons have no effect. The
// state comes from the event type alone.
void OnButton(const SDL_MouseButtonEvent& button, INPUT_STATE& input) {
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button == SDL_BUTTON_LEFT) input.SetLeftButton(down);
  if (button.button == SDL_BUTTON_RIGHT) input.SetRightButton(down);
}

}  // namespace

// The ranges come first and the switch covers the rest. Both Shifts, both Ctrls, both Alts and
// both Enter keys share one code, so left and right cannot be told apart.
int VirtualKeyFromScancode(int scancode) {
  if (const int vk = LetterOrDigitKey(scancode)) return vk;
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    case SDL_SCANCODE_ESCAPE:
      return 27;
    case SDL_SCANCODE_BACKSPACE:
      return 8;
    case SDL_SCANCODE_TAB:
      return 9;
    case SDL_SCANCODE_SPACE:
      return 32;
    case SDL_SCANCODE_PAGEUP:
      return 33;
    case SDL_SCANCODE_PAGEDOWN:
      return 34;
    case SDL_SCANCODE_END:
      return 35;
    case SDL_SCANCODE_HOME:
      return 36;
    case SDL_SCANCODE_LEFT:
      return 37;
    case SDL_SCANCODE_UP:
      return 38;
    case SDL_SCANCODE_RIGHT:
      return 39;
    case SDL_SCANCODE_DOWN:
      return 40;
    case SDL_SCANCODE_INSERT:
      return 45;
    case SDL_SCANCODE_DELETE:
      return 46;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return 16;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return 17;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return 18;
    case SDL_SCANCODE_KP_0:
      return 0x60;
    case SDL_SCANCODE_KP_MULTIPLY:
      return 0x6A;
    case SDL_SCANCODE_KP_PLUS:
      return 0x6B;
    case SDL_SCANCODE_KP_MINUS:
      return 0x6D;
    case SDL_SCANCODE_KP_PERIOD:
      return 0x6E;
    case SDL_SCANCODE_KP_DIVIDE:
      return 0x6F;
    // Punctuation is chosen by scancode, which is a physical key position, so each key keeps its
    // code whatever symbol the layout prints on it.
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_BACKSLASH:
      return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    case SDL_SCANCODE_CAPSLOCK:
      return 0x14;
    case SDL_SCANCODE_PAUSE:
      return 0x13;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return 0x90;
    case SDL_SCANCODE_SCROLLLOCK:
      return 0x91;
    case SDL_SCANCODE_PRINTSCREEN:
      return 0x2C;
    case SDL_SCANCODE_LGUI:
      return 0x5B;
    case SDL_SCANCODE_RGUI:
      return 0x5C;
    case SDL_SCANCODE_APPLICATION:
      return 0x5D;
    case SDL_SCANCODE_NONUSBACKSLASH:  // the extra key beside the left Shift of ISO keyboards
      return 0xE2;
    default:
      return 0;
  }
}

// Copies the renderer's fit, then sets the scale as back-buffer size over window size. For
// example, a 2560-pixel back buffer in a 1280-point window gives 2.0. A zero on either side leaves
// the scale at 1.0, which avoids division by zero.
POINTER_MAPPING CurrentMapping(VAK::ST_GAME& game) {
  const Grafix& grafix = *game.GetGrafix();
  POINTER_MAPPING mapping;
  mapping.fit.logicalWidth = grafix.GetWidth();
  mapping.fit.logicalHeight = grafix.GetHeight();
  mapping.fit.scaledWidth = grafix.GetScaledWidth();
  mapping.fit.scaledHeight = grafix.GetScaledHeight();
  mapping.fit.shiftX = grafix.GetShiftX();
  mapping.fit.shiftY = grafix.GetShiftY();
  if (SDL_Window* window = game.GetHwnd()) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && grafix.GetBackBufferWidth() > 0) mapping.pixelsPerPointX = double(grafix.GetBackBufferWidth()) / w;
    if (h > 0 && grafix.GetBackBufferHeight() > 0) mapping.pixelsPerPointY = double(grafix.GetBackBufferHeight()) / h;
  }
  return mapping;
}

// Scales the point into back-buffer pixels and then undoes the letterbox. At scale 2.0, x = 101
// gives px = 202. floor, unlike a plain cast, also rounds negative values down: -0.5 becomes -1,
// not 0.
VECTOR2I WindowToLogical(const POINTER_MAPPING& mapping, int x, int y) {
  const int px = static_cast<int>(std::floor(x * mapping.pixelsPerPointX));
  const int py = static_cast<int>(std::floor(y * mapping.pixelsPerPointY));
  return INPUT_STATE::ClientToLogical(mapping.fit, px, py);
}

// Only motion events read mapping, so a default 1:1 mapping is harmless for every other kind.
void TranslateEvent(const SDL_Event& event, VAK::ST_GAME& game, const POINTER_MAPPING& mapping) {
  INPUT_STATE& input = *game.GetInput();
  switch (event.type) {
    case SDL_QUIT:
      // The system's request (SDL's own signal handler queues it for SIGTERM and SIGINT until the
      // loop catches them itself); closing the window does not send it (InitVideo).
      game.EndUnasked();
      break;
    case SDL_WINDOWEVENT:
      OnWindowEvent(event.window, game);
      break;
    case SDL_MOUSEMOTION: {
      const VECTOR2I p = WindowToLogical(mapping, event.motion.x, event.motion.y);
      input.OnMouseMove(p.x, p.y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnButton(event.button, input);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(event.key, input);
      break;
    case SDL_TEXTINPUT:
      input.OnTextInput(event.text.text);
      break;
    default:
      break;
  }
}

void PumpMessages(VAK::ST_GAME& game) {
  SDL_Event event;
  bool haveMapping = false;
  // Stays at the 1:1 default unless a motion event arrives in this pass.
  POINTER_MAPPING mapping;
  while (SDL_PollEvent(&event)) {
    // The fit only changes between passes; read it once, when the first pointer event needs it.
    if (!haveMapping && event.type == SDL_MOUSEMOTION) {
      mapping = CurrentMapping(game);
      haveMapping = true;
    }
    TranslateEvent(event, game, mapping);
  }
  // Checked only after the queue is drained, so every event already queued is still delivered
  // before the end request.
  if (const int signal = TakeEndSignal()) {
    std::printf("Asked to end: %s\n", strsignal(signal));
    game.EndUnasked();
  }
  // TakeWindowLost resets its flag, so a lost window is reported once even while X errors about it
  // keep arriving.
  if (TakeWindowLost()) {
    std::printf("The window was destroyed\n");
    game.EndUnasked();
  }
}

}  // namespace platform
