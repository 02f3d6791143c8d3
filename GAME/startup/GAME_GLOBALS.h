// The process-wide objects of the game, made at start-up and used by most screens until the process
// ends (none is freed): the engine shell and its renderer and input, the four fonts, the shared
// sprites, the game cursor, one sound per slot of the sound group, the board's particle emitters and
// the game object.
//
// Threads: the loading thread creates them while the main thread only draws the loading screen; the
// main thread uses them once loading mode has ended. The two music tracks are also reached by the
// focus hooks during loading, so they are published atomically.
#pragma once

#include <array>
#include <atomic>

class BITMAP_FONT;
class Grafix;
class INPUT_STATE;
class JMOUSEB;
class JSPRITE;
class SOUND_SAMPLE;

namespace VAK {
class ST_GAME;
class PARTIC;
}  // namespace VAK

namespace GAME {
class PUZZLE;
}

extern VAK::ST_GAME* JGAMENAME;
extern Grafix* VAKNAME;
extern INPUT_STATE* INPUTNAME;

extern BITMAP_FONT* font;
extern BITMAP_FONT* big_font;
extern BITMAP_FONT* font_loading;
extern BITMAP_FONT* font_expense;

extern JSPRITE* shadowSplain;
extern JSPRITE* whiteSplain;
extern JSPRITE* badgeSplain;
extern JSPRITE* rotYesIcon;
extern JSPRITE* rotNoIcon;
extern JSPRITE* blackSplain;
extern JMOUSEB* mouseCursor;

// The board's ice, join and bullet emitters ; made and deleted by the board.
extern std::array<VAK::PARTIC*, 3> boardEmitters;

extern std::atomic<GAME::PUZZLE*> puzzleGame;

// One sample per child of the sound group, null when it could not be made. Every user goes through
// PlaySound and friends, which accept null.
struct GAME_SOUNDS {
  static inline std::atomic<SOUND_SAMPLE*> game_01{nullptr};  // menu music
  static inline std::atomic<SOUND_SAMPLE*> game_02{nullptr};  // in-game music
  static inline SOUND_SAMPLE *button_disabled = nullptr, *button_over = nullptr, *button_play_press = nullptr,
                             *button_press = nullptr, *close_pocket = nullptr, *element_arrive = nullptr,
                             *element_connection_high = nullptr, *element_connection_med = nullptr,
                             *element_connection_low = nullptr, *element_pickup = nullptr, *element_put = nullptr,
                             *element_rotation = nullptr, *element_rotation_wrong = nullptr,
                             *groups_arrive = nullptr, *gui_click = nullptr, *level_win = nullptr,
                             *puzzle_over = nullptr, *puzzle_selection = nullptr, *tools_hint = nullptr,
                             *tools_sort = nullptr, *use_pocket = nullptr, *window_close = nullptr,
                             *window_open = nullptr, *tools_on = nullptr, *tools_off = nullptr;
};

// Plays a sound slot; nothing for a slot that holds no sound.
void PlaySound(SOUND_SAMPLE* sample);
