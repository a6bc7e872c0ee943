#include "core/play/answer_check.h"

#include "core/play/clock.h"

namespace qm::play {

CheckOutcome CheckAnswers(Game& g) {
  const int total = TotalCells(g);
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
  if (g.GivenUp) return CheckOutcome::Nothing;
  if (g.CorrectCount == total) return CheckOutcome::Solved;
  if (g.play.FilledCount == total) return CheckOutcome::FullButWrong;
  return CheckOutcome::Nothing;
}

CheckOutcome SetAnswer(Game& g, int category, int position, const std::string& value) {
  std::string& cell = g.play.answers[category][position];
  if (cell == value) return CheckOutcome::Nothing;
  cell = value;
  return CheckAnswers(g);
}

CheckOutcome Decisive(CheckOutcome earlier, CheckOutcome later) {
  return later == CheckOutcome::Nothing ? earlier : later;
}

void RevealSolution(Game& g) {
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
  g.logic.clickNo = 1;
}

void ClueScrolled(Game& g, int value) {
  if (value < 0 || value > g.play.clueMax || value >= kClueSlots) return;
  g.play.clueValue = value;
  g.play.clueLabel = g.ClueText[value];
  g.play.englishClue = g.ClueTextEnglish[value];
}

}  // namespace qm::play
