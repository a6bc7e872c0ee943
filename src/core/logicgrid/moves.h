#pragma once
// The move history of a logic-grid game, and the numbers the undo commands are given.
#include <optional>
#include <string>

#include "core/game/game_state.h"

namespace qm::logicgrid {

// Stores a move as move number clickNo and advances clickNo. A new move ends the moves kept
// for redo: they belonged to the line of play the player left.
// The history has no length limit: every move of a game can be undone.
void RecordMove(LogicGridState& logic, const LogicMove& move);

// Whether the grid can be rebuilt as it stood after n moves: not between the last move a
// restored game's file kept and the moves made after it.
inline bool CanRebuild(const LogicGridState& logic, int n) {
  return logic.keptMoves < 0 || n <= logic.keptMoves;
}
// After a rebuild at or before the last kept move, the history is whole again: only the kept
// moves follow.
void ForgetUnkept(LogicGridState& logic);

// Moves made so far.
inline int MovesMade(const LogicGridState& logic) { return logic.clickNo - 1; }

// Moves undone and kept for redo.
int MovesKept(const LogicGridState& logic);

// The next kept move, now counted as made again (clickNo advances); nullopt when none is kept.
std::optional<LogicMove> TakeRedo(LogicGridState& logic);

// The whole number an undo or go-back answer starts with (blanks first are skipped; no
// number is 0). A sign, a fraction or a number too large is no answer: nullopt.
std::optional<int> LeadingCount(const std::string& answer);

// Whether the click may be played: a cell of a block and row and column in play.
bool CellInPlay(const Game& g, int cell);

}  // namespace qm::logicgrid
