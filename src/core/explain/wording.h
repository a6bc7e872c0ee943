#pragma once
// The sentences of an explanation.
#include <string>
#include <vector>

#include "core/explain/explain.h"

namespace qm::explain {

// "NORMA is not standing first.", "The person wearing RED weighs 150 pounds."; within a
// sentence (`capital` false) "the person wearing RED ...".
std::string FactText(const Puzzle& p, const Mark& fact, bool capital = true);
// How the player's mark is named: "Your Yes at HUGO / 2", "Your HUGO at position 2".
std::string MarkText(const Puzzle& p, const Mark& mark, Grid grid);
// "Clue 3: NORMA is standing next to both ORLINE and HUGO." for each clue, one after another.
std::string Quotes(const Puzzle& p, const std::vector<int>& clueIndexes);
// "clue 3", "clues 3 and 5", "clues 1, 3 and 5".
std::string ClueList(const Puzzle& p, const std::vector<int>& clueIndexes);
// A clue's text as shown, without its number and the blanks around it.
std::string WithoutNumber(const std::string& text);

}  // namespace qm::explain
