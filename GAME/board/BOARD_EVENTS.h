// What the board's logic reports to its view in one update: sounds to play, join popups, hint
// sparkles and the completed border. The logic only queues them; the view turns them into sounds,
// effects and emitter bursts in the order they were queued.
#pragma once

namespace GAME {

enum class BOARD_SOUND {
  element_pickup,
  element_put,
  element_rotation,
  element_rotation_wrong,
  element_connection_high,
  element_connection_med,
  element_connection_low,
  level_win,
  tools_on,
  tools_off,
  tools_hint,
  tools_sort,
  use_pocket,
  close_pocket
};

struct BOARD_EVENT {
  enum class KIND { SOUND, JOIN_POPUP, ICE_SPARKLE, BORDER_COMPLETE };
  KIND kind = KIND::SOUND;
  BOARD_SOUND sound{};
  int x = 0, y = 0;  // JOIN_POPUP: the popup point; ICE_SPARKLE: where one ice particle is emitted
  int radius = 0;    // JOIN_POPUP: join-burst radius; ICE_SPARKLE: the ice emitter's radius
  int points = 0;    // JOIN_POPUP: the "+N" value

  [[nodiscard]] static BOARD_EVENT Sound(BOARD_SOUND s) { return {KIND::SOUND, s, 0, 0, 0, 0}; }
  bool operator==(const BOARD_EVENT&) const = default;
};

}  // namespace GAME
