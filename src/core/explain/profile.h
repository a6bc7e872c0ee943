#pragma once
// How hard a puzzle is to reason through: a player who asks "Explain Next Step" on an empty
// logic grid and does what each answer says, until every answer is in place.
#include "core/explain/explain.h"

namespace qm::explain {

struct Profile {
  int steps = 0;    // explanations taken
  int deepest = 0;  // the deepest step needed: 1 one clue, 2 two clues, 3 more
  bool solved = false;
  Marks marks;  // the grid at the end
};

// Plays the steps from `start` on the given grid, at most `maxSteps` of them. A "fewest
// possibilities" answer is followed by taking its first possibility.
Profile Play(const Puzzle& puzzle, Grid grid, Marks start = {}, int maxSteps = 2000);

// The answers the marks place, [category][position]; -1 where none is placed.
std::array<std::array<int, solver::kMaxSize>, solver::kMaxSize> Answers(const Marks& marks);

}  // namespace qm::explain
