#pragma once
// The options window: puzzle choice, quick-start and grid options, Generate Puzzle, closing.
#include "core/game/game_state.h"

namespace qm::session {

// Entry 0 is the standard puzzle; entry n the n-th puzzle of the library. A game on the
// screen that was dealt from another entry is put away first (see PutAwayGameInPlay).
void ChoosePuzzleSet(Game& g, int entry);
// The same for a choice the player did not make (the editor's puzzle, once the editor is
// left): a puzzle saved unfinished, which its save already warned of, gives way to the
// standard puzzle without a word.
void ChooseIfPlayable(Game& g, int entry);
// The options window stays beside a game restored to replay, and its choices are the game's
// own state: a game left on the screen under another puzzle's headings, or won in the name
// of a player who never started it, would be neither. It is put away as New Game does.
void PutAwayGameInPlay(Game& g);
void OptionsDataClick(Game& g, int option);
void OptionsGridClick(Game& g, int option);
void OptionsLevelChoice(Game& g, int level);
void OptionsGenerate(Game& g);
// Whether "Generate Puzzle" can start the chosen puzzle.
bool CanGenerate(const Game& g);
// Closing the options window (or Exit) ends the program.
void ExitGame(Game& g);

}  // namespace qm::session
