/*
 * Passes the exit picture and "exit_game" to QUESTION_WINDOW.
 */
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"

#include "GAME/startup/GAME_RESOURCES.h"

namespace GAME {

PUZZLE_QUIT_QUEST::PUZZLE_QUIT_QUEST() : QUESTION_WINDOW(GAME_RESOURCES::exit_question, "exit_game") {}

}  // namespace GAME
