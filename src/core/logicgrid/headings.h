#pragma once
// The choices and headings of a puzzle whose values are shown sorted: an authored puzzle and
// a restored game.
#include "core/game/game_state.h"

namespace qm::logicgrid {

// Position headings (numbers, or the key values for a puzzle without positions)
// and, for each category in play, its values sorted as text whatever their letter case ("100"
// before "95"): into the play window's choices, the grid's row labels, the data entry fields
// and, but for names, the grid's column labels (texts in capitals).
void FillChoicesAndHeadings(Game& g);

}  // namespace qm::logicgrid
