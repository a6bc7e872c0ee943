#pragma once
// "Explain Next Step": the next deduction a player can make, reasoned from what the clues
// mean and what the player has marked. It never looks at where the values really stand:
// values are only numbered as the clues' meanings number them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/explain/knowledge.h"
#include "core/explain/search.h"

namespace qm::explain {

// One clue as the player reads it, and what it means.
struct Clue {
  int number = 0;    // as shown
  std::string text;  // as shown, without its number
  Facts facts;
};

// How the sentences name the values: a generated puzzle says what kind of value each is
// (wearing, years old, inches tall, pounds); an authored one, whose categories are free,
// names the values alone.
enum class Wording { Standard, Authored };

struct Puzzle {
  Shape shape;
  std::vector<Clue> clues;  // in number order
  // The values' texts, [dimension][value]; dimension 0 holds the positions' texts ("1" to
  // "5", or the key values of a puzzle without positions).
  std::array<std::array<std::string, solver::kMaxSize>, kDims> values{};
  std::array<std::string, solver::kMaxSize> categoryNames{};
  Wording wording = Wording::Standard;
};

// Which grid the player marks: the logic grid (Yes and No on every cell) or the answer grid
// (values placed at positions, which can say no No).
enum class Grid { Logic, Answers };

struct Board {
  Grid grid = Grid::Logic;
  Marks marks;  // every mark the grid shows
};

enum class Step {
  WrongMark,    // a mark no arrangement fitting the clues agrees with
  OneClue,      // a cell one clue forces, with the marks
  TwoClues,     // a cell two clues force together
  Bookkeeping,  // a cell the grid's own rules force
  Fewest,       // nothing from up to two clues: the answer with the fewest possibilities
  Nothing,      // every answer is in place
};

struct Explanation {
  Step step = Step::Nothing;
  std::string sentence;
  // The cell to show: the wrong mark, the fact's cell, or the answer with the fewest
  // possibilities (there, the first of them).
  std::optional<Mark> fact;
  std::vector<int> clues;  // the clue numbers the sentence names
  int possibilities = 0;   // Fewest: how many values are left for the answer
  // Bookkeeping: every cell the grid's own rules settle with the marks, `fact` first; the
  // other steps: `fact` alone.
  Marks settled;
  // What the player's marks already show that the step relies on besides its clues, as the
  // cells of the grid that say it.
  Marks premises;
  // Fewest: each value left is a valid answer (an arrangement fitting every clue and mark
  // was found with each one).
  bool anyIsValid = false;
};

Explanation Explain(const Puzzle& puzzle, const Board& board);

// The clues of a puzzle from its facts: each fact's group is the template (or stored clue)
// it belongs to; clue k is shown at slot order[k] with texts[order[k]].
std::vector<Clue> GroupClues(const solver::Constraints& facts, const std::vector<int>& order,
                             const std::vector<std::string>& texts);

// The marks a logic grid shows after `mark` is made on it: a Yes rules out the rest of its
// row and column of the block, as the grid marks them.
void MarkOnGrid(Marks& marks, const Mark& mark, int positions);

}  // namespace qm::explain
