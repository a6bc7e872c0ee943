#pragma once
// The sentences of an explanation.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/explain/explain.h"

namespace qm::explain {

// "NORMA is not standing first.", "The person wearing RED weighs 150 pounds."; within a
// sentence (`capital` false) "the person wearing RED ...".
std::string FactText(const Puzzle& p, const Mark& fact, bool capital = true);
// How the player's mark is named, in the words of the facts: "Your mark that HUGO is not
// standing second", "Your answer that HUGO is standing second".
std::string MarkText(const Puzzle& p, const Mark& mark, Grid grid);
// "the person standing second", "the person in position 2".
std::string PositionText(const Puzzle& p, int q);
// What a row of the grid still allows for value u of dimension a among the values of b (one
// bit each, a in either order), the shorter way: "the person wearing GLOVES is standing first
// or second", "HUGO is not 60 inches tall".
std::string RowText(const Puzzle& p, int a, int u, int b, std::uint8_t bits);
// "CAL is not standing first or second": value u of a with none of the values ws of b.
std::string NoneText(const Puzzle& p, int a, int u, int b, const std::vector<int>& ws);
// "The person standing second": a phrase with a capital.
std::string Capitalised(std::string s);
// A phrase made a sentence: a capital, and a full stop.
std::string Sentence(const std::string& s);
// The sums behind the numbers the clues compare, each a sentence after a blank: " Only 60 and
// 65 inches are 5 apart: 60 + 5 = 65." Nothing when they compare none.
std::string Arithmetic(const Puzzle& p, const std::vector<int>& clueIndexes);
// Which values the words of a clue name ("KESSIA", "A HAT", "first"), [dimension][value].
using NamedValues = std::array<std::array<bool, solver::kMaxSize>, kDims>;
NamedValues Named(const Puzzle& p, int clueIndex);
// Whether the clue's text says the fact in the same words.
bool Restates(const Clue& clue, const std::string& fact);
// "Clue 3: NORMA is standing next to both ORLINE and HUGO." for each clue, one after another.
std::string Quotes(const Puzzle& p, const std::vector<int>& clueIndexes);
// "clue 3", "clues 3 and 5", "clues 1, 3 and 5".
std::string ClueList(const Puzzle& p, const std::vector<int>& clueIndexes);
// A clue's text as shown, without its number and the blanks around it.
std::string WithoutNumber(const std::string& text);

}  // namespace qm::explain
