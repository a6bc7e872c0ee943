#pragma once
// The options window: puzzle choice, quick-start and grid options, Generate Puzzle, closing.
#include "core/game/game_state.h"

namespace qm::session {

// Entry 0 is the standard puzzle; entry n the n-th puzzle of the library.
void ChoosePuzzleSet(Game& g, int entry);
void OptionsDataClick(Game& g, int option);
void OptionsGridClick(Game& g, int option);
void OptionsLevelChoice(Game& g, int level);
void OptionsGenerate(Game& g);
// Whether "Generate Puzzle" can start the chosen puzzle.
bool CanGenerate(const Game& g);
// Closing the options window (or Exit) ends the program.
void ExitGame(Game& g);

}  // namespace qm::session
