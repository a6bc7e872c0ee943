#pragma once
// Generation: from the data of five people to a game in play.
#include <cstdint>
#include <optional>

#include "core/game/game_state.h"
#include "core/generator/clues.h"

namespace qm::generator {

// Checks the data (a standard puzzle's; an authored set's is taken as it is) and, when it
// passes, sets up a new game of it: the play windows fitted and filled, the Solution shuffled
// (a set that keeps its answers keeps them), the clues written, the clock at zero.
// A standard puzzle of the System data is dealt from `seed` (a fresh one when none is given)
// and gets its puzzle code; any other puzzle has none.
// Returns the checks' refusals; DataErrors tells whether the game was set up.
Notices Generate(Game& g, std::optional<std::uint32_t> seed = std::nullopt);

// A standard puzzle dealt from the data rows at a level, every draw taken from `random`: the
// Solution (shuffled again while the clues would admit a second answer, at most kMaxRedraws
// times) and then its clues.
struct StandardDeal {
  Grid5 Solution{};
  ClueSet clues;
  int redraws = 0;
};
StandardDeal DealStandard(const Grid5& rows, int level, Random& random);

// The puzzle code of a deal of `rows` from `seed` at `level`; empty when the rows are not the
// System data, whose puzzles alone a code can bring back.
std::string CodeOfDeal(const Grid5& rows, int level, std::uint32_t seed);

// `code` (as written by FormatCode) when it deals the standard game in play (its data, level,
// Solution and clues), else empty: a game brought back from a file shows a code only when the
// code brings back that very puzzle.
std::string CodeIfItDeals(const Game& g, const std::string& code);

// Shows and hides the rows, columns and logic-grid cells for the puzzle's size.
void FitPlayWindows(Game& g);

// Draws each category's values of rows 0..NumPositions-1 into the Solution; a draw that hits
// a filled slot is drawn again.
void ShuffleSolution(Game& g);

// How many times a standard puzzle is shuffled again at most when its clues admit more than
// one answer. Where a redraw can help at all, a few do (one or two in ten thousand deals need
// more than one); where none can, every redraw is time lost before the game starts.
constexpr int kMaxRedraws = 20;

// ShuffleSolution, then shuffles again while the clues of CurLevel would admit more than one
// arrangement, at most kMaxRedraws times. Returns the number of redraws.
int DealSolution(Game& g);

// The clues window's text: every clue trimmed, each followed by a blank line.
void FillCluesWindow(Game& g);

// The introduction: IntroText, two carriage returns, and the how-to line.
std::string IntroductionText(const Game& g, bool logicGrid);

// The play windows' category captions and the logic grid's titles for the chosen puzzle.
void ApplyCategoryCaptions(Game& g);

}  // namespace qm::generator
