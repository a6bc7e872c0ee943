#pragma once
// "Explain Next Step" on either grid: the puzzle's clues and the player's marks handed to the
// reasoning, its sentence shown, and the cell it is about lit until the next move.
#include "core/explain/explain.h"
#include "core/game/game_state.h"

namespace qm::session {

// The puzzle as the reasoning reads it; nothing when its clues' meanings are not known. An
// authored puzzle's meanings are its clue logic, read from the library the first time.
std::optional<explain::Puzzle> ExplainedPuzzle(Game& g);
// What the logic grid shows, or the values placed in the answer grid.
explain::Marks LogicGridMarks(const Game& g);
explain::Marks AnswerGridMarks(const Game& g);

// The logic-grid cell of a fact, -1 when the grid has none for it.
int LogicCellOf(const Game& g, const explain::Cell& c);

// The menu entry of the play window (logicGrid false) or of the logic grid window.
void ExplainNextStep(Game& g, bool logicGrid);
// The lit cells go out: a move was made.
void ForgetExplainedCell(Game& g);

}  // namespace qm::session
