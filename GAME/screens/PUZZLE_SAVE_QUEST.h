// The save question that follows the quit question while playing: whether to save the puzzle.
// A QUESTION_WINDOW with its own picture and text; GAME::PUZZLE owns and polls it.
#pragma once

#include "GAME/screens/QUESTION_WINDOW.h"

namespace GAME {

class PUZZLE_SAVE_QUEST : public QUESTION_WINDOW {
 public:
  // Loads its images from the current pack (the owner sets the gui pack) and lays itself out.
  PUZZLE_SAVE_QUEST();
};

}  // namespace GAME
