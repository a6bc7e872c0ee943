#pragma once
// The logic grid's keyboard cursor: its way over the cells in play.
#include "core/game/game_state.h"

namespace qm::logicgrid {

// The next cell in play from `cell` in the step's direction, jumping the gaps between blocks
// and the rows and columns the puzzle leaves out. A step off the staircase stays where it is;
// a cursor on a cell out of play starts again at the first cell.
int StepCursor(const Game& g, int cell, CursorStep step);

}  // namespace qm::logicgrid
