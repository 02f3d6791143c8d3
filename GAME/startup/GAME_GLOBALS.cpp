/*
 * Defines the shared pointers the header declares, each starting null until start-up fills it, and
 * the null-tolerant PlaySound.
 */
#include "GAME/startup/GAME_GLOBALS.h"

#include "ST/audio/SOUND_SAMPLE.h"

VAK::ST_GAME* JGAMENAME = nullptr;
Grafix* VAKNAME = nullptr;
INPUT_STATE* INPUTNAME = nullptr;

BITMAP_FONT* font = nullptr;
BITMAP_FONT* big_font = nullptr;
BITMAP_FONT* font_loading = nullptr;
BITMAP_FONT* font_expense = nullptr;

JSPRITE* shadowSplain = nullptr;
JSPRITE* whiteSplain = nullptr;
JSPRITE* badgeSplain = nullptr;
JSPRITE* rotYesIcon = nullptr;
JSPRITE* rotNoIcon = nullptr;
JSPRITE* blackSplain = nullptr;
JMOUSEB* mouseCursor = nullptr;

std::array<VAK::PARTIC*, 3> boardEmitters{};

std::atomic<GAME::PUZZLE*> puzzleGame{nullptr};

void PlaySound(SOUND_SAMPLE* sample) {
  // Passes 0 to Play; a null slot is skipped, so callers need no check.
  if (sample) sample->Play(0);
}
