#pragma once
// The logic grid's marking rules as a function on a grid value: a move in, the grid and the
// answers it wrote out. The live click, undo and go back all use it.
#include <vector>

#include "core/game/game_state.h"

namespace qm::logicgrid {

// An answer the grid wrote (or emptied) for a category at a position.
struct AnswerChange {
  int category = 0;
  int position = 0;
  std::string value;
};
using AnswerChanges = std::vector<AnswerChange>;

// Applies a Yes or No click to the grid; `rowLabels` are the values the answers are taken
// from. Returns the answers written, in order (the grid's own answer boxes are already set).
AnswerChanges Apply(CellGrid& grid, const LogicMove& move, const Grid5& rowLabels);

// Empties every cell of the block holding `cell` (and, for a position block, the answers of
// its category). Returns the answers emptied.
AnswerChanges ClearBlock(CellGrid& grid, int cell);

// The grid after the first `count` moves, from an empty one.
CellGrid Replay(const std::vector<LogicMove>& moves, int count, const Grid5& rowLabels);

// Copies what a move changes (marks, shades, tags, answers) from one grid into another,
// leaving which cells are in play as it is.
void CopyMarks(const CellGrid& from, CellGrid& to);

}  // namespace qm::logicgrid
