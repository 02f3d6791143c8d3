// The quit question: whether to leave the game (in the menu) or the puzzle (while playing).
// A QUESTION_WINDOW with its own picture and text; GAME::PUZZLE owns and polls it.
#pragma once

#include "GAME/screens/QUESTION_WINDOW.h"

namespace GAME {

class PUZZLE_QUIT_QUEST : public QUESTION_WINDOW {
 public:
  // Loads its images from the current pack (the owner sets the gui pack) and lays itself out.
  PUZZLE_QUIT_QUEST();
};

}  // namespace GAME
