#pragma once
// The referee of a game in progress: it counts the answers and says what that means; what
// happens then (the congratulation, the scores, the "Sorry") is decided by the caller.
#include "core/game/game_state.h"

namespace qm::play {

enum class CheckOutcome {
  Nothing,     // the game goes on (or is already decided)
  Solved,      // every answer cell in play now equals the Solution
  FullButWrong  // every answer cell in play is filled, and some are wrong
};

// Counts the answer cells that equal the Solution (CorrectCount) and the filled ones. A full
// grid that differs from the Solution but fits every clue of a generated puzzle is solved too,
// and counts as complete from then on.
CheckOutcome CheckAnswers(Game& g);
// Writes an answer cell of the play window; a real change runs CheckAnswers.
CheckOutcome SetAnswer(Game& g, int category, int position, const std::string& value);
// Of two outcomes in one move, the one that decides something.
CheckOutcome Decisive(CheckOutcome earlier, CheckOutcome later);

// Give-up: the Solution fills the answer grid and the choices empty; the clock stops.
void RevealSolution(Game& g);

// The score check's count: cells filled in play (the check itself is CheckAnswers).
int FilledCells(const Game& g);

// Back to the start of the same puzzle: choices refilled, answers, marks, hints and clock
// cleared.
void RestartPuzzle(Game& g);

// The clue strip's scroll bar moved.
void ClueScrolled(Game& g, int value);

}  // namespace qm::play
