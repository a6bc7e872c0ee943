#pragma once
// Generation: from the data of five people to a game in play.
#include "core/game/game_state.h"

namespace qm::generator {

// Checks the data, fits the play windows, shuffles the Solution, writes the clues, starts
// the clock, greets the player and counts the game.
void Generate(Game& g);

// Shows and hides the rows, columns and logic-grid cells for the puzzle's size.
void FitPlayWindows(Game& g);

// Draws each category's values of rows 0..NumPositions-1 into the Solution; a draw that hits
// a filled slot is drawn again.
void ShuffleSolution(Game& g);

// The game counts as played in HOF.TXT and in the player's record.
void CountGamePlayed(Game& g);

// The introduction box: IntroText, two carriage returns, and the how-to line.
void ShowIntroduction(Game& g, bool logicGrid);

}  // namespace qm::generator
