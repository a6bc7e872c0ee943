#pragma once
// Puzzle codes in the options window: playing the puzzle of a code, and Today's Puzzle.
#include <string>

#include "core/game/game_state.h"

namespace qm::session {

// "Play a Puzzle Code...": asks for a code and deals its puzzle.
void AskPuzzleCode(Game& g);
// Deals the puzzle of a typed code on the grid chosen in the options window. A code refused
// says why and changes nothing; an empty one (the question cancelled) does nothing.
void PlayPuzzleCode(Game& g, const std::string& typed);
// "Today's Puzzle": the puzzle of today's date, at the level of the day of the week.
void PlayTodaysPuzzle(Game& g);

}  // namespace qm::session
