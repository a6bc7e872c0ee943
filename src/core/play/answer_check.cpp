/*
 * Judges the answer grid: CheckAnswers recounts correct and filled cells after each change made
 * through SetAnswer and reports the outcome. When a full grid differs from the stored solution, it
 * falls back on the puzzle's clues. Give-up, restart and the clue strip's scroll change the same
 * Game state.
 */
#include "core/play/answer_check.h"

#include <algorithm>

#include "core/play/clock.h"
#include "core/solver/solver.h"

namespace qm::play {

namespace {

// Whether a full answer grid fits every clue of the puzzle. The clues, not the one solution
// they were dealt from, say what is right: a player who found another arrangement they allow
// has solved the puzzle.
bool FitsTheClues(const Game& g) {
  const PuzzleConstraints& constraints = g.constraints;
  // Clues made for another solution are not used, and without matching clues a full grid counts as
  // wrong.
  if (constraints.list.empty() || constraints.madeFor != g.Solution) return false;
  solver::Arrangement a = solver::Unplaced(g.NumPositions);
  for (int c = 0; c < g.NumCategories && c < kMaxCategories; ++c) {
    const Row5& values = g.Solution[c];
    for (int p = 0; p < g.NumPositions; ++p) {
      const auto found = std::find(values.begin(), values.begin() + g.NumPositions,
                                   g.play.answers[c][p]);
      const int v = static_cast<int>(found - values.begin());
      // An answer missing from the solution's values, or a value used twice in one category,
      // cannot fit.
      if (v == g.NumPositions || a.where[c][v] >= 0) return false;
      a.at[c][p] = static_cast<std::int8_t>(v);
      a.where[c][v] = static_cast<std::int8_t>(p);
    }
  }
  return solver::Fits(constraints.list, a);
}

}  // namespace

CheckOutcome CheckAnswers(Game& g) {
  const int total = TotalCells(g);
  // Once the grid is complete (solved, given up with all answers revealed, or accepted by the
  // clues), every later check reports Nothing.
  if (g.CorrectCount == total) return CheckOutcome::Nothing;
  g.CorrectCount = 0;
  g.play.FilledCount = 0;
  for (int i = 0; i < g.NumPositions; ++i) {
    for (int c = 0; c < g.NumCategories && c < kMaxCategories; ++c) {
      const std::string& cell = g.play.answers[c][i];
      if (cell == g.Solution[c][i]) ++g.CorrectCount;
      if (!cell.empty()) ++g.play.FilledCount;
    }
  }
  // After giving up, the counts still update but nothing is decided.
  if (g.GivenUp) return CheckOutcome::Nothing;
  if (g.CorrectCount == total) return CheckOutcome::Solved;
  if (g.play.FilledCount < total) return CheckOutcome::Nothing;
  if (!FitsTheClues(g)) return CheckOutcome::FullButWrong;
  // Solved as surely as with the stored solution: the game is complete from here on.
  g.CorrectCount = total;
  return CheckOutcome::Solved;
}

CheckOutcome SetAnswer(Game& g, int category, int position, const std::string& value) {
  std::string& cell = g.play.answers[category][position];
  if (cell == value) return CheckOutcome::Nothing;
  cell = value;
  return CheckAnswers(g);
}

CheckOutcome Decisive(CheckOutcome earlier, CheckOutcome later) {
  // Solved then Nothing gives Solved; Nothing then FullButWrong gives FullButWrong.
  return later == CheckOutcome::Nothing ? earlier : later;
}

void RevealSolution(Game& g) {
  // GivenUp is set first, so none of the SetAnswer checks below reports Solved.
  g.GivenUp = true;
  StopClock(g);
  for (int i = 0; i < kMaxPositions; ++i) {
    for (int c = 0; c < kMaxCategories; ++c) {
      g.play.choices[c][i].clear();
      SetAnswer(g, c, i, g.Solution[c][i]);
    }
  }
}

int FilledCells(const Game& g) {
  int filled = 0;
  for (int i = 0; i < g.NumPositions; ++i)
    for (int c = 0; c < g.NumCategories && c < kMaxCategories; ++c)
      if (!g.play.answers[c][i].empty()) ++filled;
  return filled;
}

void RestartPuzzle(Game& g) {
  for (int i = 0; i < kMaxPositions; ++i) {
    for (int c = 0; c < kMaxCategories; ++c) {
      g.play.choices[c][i] = g.entry.fields[c][i];
      g.play.answers[c][i].clear();
      g.play.markers[c][i] = false;
    }
  }
  g.play.hintVisible = false;
  g.HintsTaken = 0;
  g.ClockMinutes = 0;
  g.ClockSeconds = 0;
  g.GivenUp = false;
  g.CorrectCount = 0;
  RefreshClock(g);
  // A clickNo of 1 means no logic-grid moves have been made.
  g.logic.clickNo = 1;
  ForgetPlayMarks(g);
}

void ClueScrolled(Game& g, int value) {
  // A value past clueMax or past the clue slots leaves the strip as it is.
  if (value < 0 || value > g.play.clueMax || value >= kClueSlots) return;
  g.play.clueValue = value;
  g.play.clueLabel = g.ClueText[value];
  g.play.englishClue = g.ClueTextEnglish[value];
}

}  // namespace qm::play
