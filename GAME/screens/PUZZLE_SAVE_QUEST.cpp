/*
 * Builds the save question from its own picture and text key.
 */
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"

#include "GAME/startup/GAME_RESOURCES.h"

namespace GAME {

PUZZLE_SAVE_QUEST::PUZZLE_SAVE_QUEST() : QUESTION_WINDOW(GAME_RESOURCES::save_question, "save_puzzle") {}

}  // namespace GAME
