#pragma once
// The clues of a puzzle: the templates of its level rendered about the solution, shown in
// a random order.
#include <array>
#include <string>

#include "core/game/game_state.h"
#include "core/solver/constraint.h"

namespace qm::generator {

struct ClueSet {
  std::array<int, kClueSlots> ClueOrder{};  // template k is shown at slot ClueOrder[k]
  std::array<std::string, kClueSlots> ClueText{};         // by slot, in the game's words
  std::array<std::string, kClueSlots> ClueTextEnglish{};  // by slot, in plain English
  int clueMax = 0;                                        // the clue strip's last slot
  // What the clues say together, over arrangements of the solution's values numbered as
  // the solution orders them.
  solver::Constraints constraints;
};

// The display order of `count` clues: clue k is shown at slot order[k].
std::array<int, kClueSlots> DrawClueOrder(int count, Random& random);

// Number of clues each level writes (index 1..10).
int ClueCount(int level);

// The display order is drawn from `random` first; a level's rules may draw after it.
// A level outside 1..10 is taken as level 1.
ClueSet BuildClues(const Grid5& solution, int level, Random& random);

// What BuildClues's clues would say, without writing them and without drawing: no draw of a
// level changes what its clues mean.
solver::Constraints ClueMeaning(const Grid5& solution, int level);

}  // namespace qm::generator
