#pragma once
// Puzzle codes in the options window: playing the puzzle of a code, and Today's Puzzle.
#include <string>

#include "core/game/game_state.h"

namespace qm::session {

// "Play a Puzzle Code...": asks for a code and deals its puzzle; a code refused is asked for
// again, until one is dealt or the question is cancelled.
void AskPuzzleCode(Game& g);
// Deals the puzzle of a typed code on the grid chosen in the options window. A code refused
// says why, changes nothing and gives false; an empty one (the question cancelled) does
// nothing.
bool PlayPuzzleCode(Game& g, const std::string& typed);
// "Today's Puzzle": the puzzle of today's date, at the level of the day of the week.
void PlayTodaysPuzzle(Game& g);

}  // namespace qm::session
