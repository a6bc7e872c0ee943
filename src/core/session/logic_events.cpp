#include "core/session/logic_events.h"

#include "core/game/text_tables.h"
#include "core/generator/generate.h"
#include "core/logicgrid/hint.h"
#include "core/logicgrid/marking.h"
#include "core/logicgrid/moves.h"
#include "core/play/answer_check.h"
#include "core/play/clock.h"
#include "core/session/end_of_game.h"
#include "core/session/explain_events.h"
#include "core/session/lessons.h"
#include "core/session/new_game.h"
#include "core/session/play_events.h"

namespace qm::session {

namespace {

// The grid's answers go through the play window's answer cells, where the answer check
// decides; the outcome that decides something is returned.
play::CheckOutcome WriteAnswers(Game& g, const logicgrid::AnswerChanges& changes) {
  play::CheckOutcome outcome = play::CheckOutcome::Nothing;
  for (const auto& c : changes) {
    outcome = play::Decisive(outcome, play::SetAnswer(g, c.category, c.position, c.value));
  }
  return outcome;
}

bool RefusedAfterGiveUp(Game& g) {
  if (!g.GivenUp) return false;
  Say(g, "Sorry, you already gave-up", Icon::Exclamation, Buttons::Ok, "HINTS");
  return true;
}

// The grid as it stood after the first n moves, rebuilt from an empty one. The answers it
// holds replace the play window's, and the game is checked once: a full wrong grid met on the
// way back was told "Sorry" when it was played, so only a solve is news.
void ReplayMoves(Game& g, int n) {
  if (!logicgrid::CanRebuild(g.logic, n)) {
    Say(g, "The saved game kept the first " + std::to_string(g.logic.keptMoves) +
               " moves only, so the grid can go back to move " +
               std::to_string(g.logic.keptMoves + 1) + " or earlier.");
    return;
  }
  logicgrid::ForgetUnkept(g.logic);
  ForgetExplainedCell(g);
  const CellGrid replayed = logicgrid::Replay(g.logic.moves, n, g.logic.rowLabels);
  logicgrid::CopyMarks(replayed, g.logic.grid);
  g.play.answers = replayed.answers;
  g.logic.clickNo = n + 1;
  const play::CheckOutcome outcome = play::CheckAnswers(g);
  if (g.lesson || outcome == play::CheckOutcome::Solved) React(g, outcome);
}

void ShowLogicWindows(Game& g, bool shown) {
  ShowWindow(g, WindowId::LogicGrid, shown);
  ShowWindow(g, WindowId::CluesWin, shown);
}

void Introduction(Game& g, bool logicGrid) {
  Say(g, generator::IntroductionText(g, logicGrid), Icon::Information, Buttons::Ok,
      text::SolveTitle);
}

// Every cell and answer of both grids empty, the clock and the hints back to zero.
void RestartLogicGrid(Game& g) {
  ClearCellGrid(g.logic.grid);
  ForgetExplainedCell(g);
  for (auto& row : g.play.answers) row.fill("");
  g.logic.moves.clear();
  g.logic.keptMoves = -1;
  g.logic.clickNo = 1;
  g.HintsTaken = 0;
  g.GivenUp = false;
  g.ClockMinutes = 0;
  g.ClockSeconds = 0;
  g.CorrectCount = 0;
  play::RefreshClock(g);
  ForgetPlayMarks(g);
}

int ParsedAnswer(Game& g, const std::string& prompt, const std::string& title) {
  return logicgrid::LeadingCount(g.ui.Input(prompt, title, "")).value_or(-1);
}

}  // namespace

void LogicClick(Game& g, int cell, bool yes) {
  if (!logicgrid::CellInPlay(g, cell)) return;
  g.logic.cursor = cell;  // the keyboard goes on from the cell last clicked
  const LogicMove move{cell, yes};
  ForgetExplainedCell(g);
  logicgrid::RecordMove(g.logic, move);
  const auto changes = logicgrid::Apply(g.logic.grid, move, g.logic.rowLabels);
  React(g, WriteAnswers(g, changes));
}

void UndoLastMove(Game& g) {
  if (RefusedAfterGiveUp(g)) return;
  if (logicgrid::MovesMade(g.logic) >= 1) ReplayMoves(g, logicgrid::MovesMade(g.logic) - 1);
}

void UndoMultipleMoves(Game& g) {
  if (RefusedAfterGiveUp(g)) return;
  const int k = ParsedAnswer(g, "How many moves do you wish to undo?", "Undo Multiple Moves");
  const int made = logicgrid::MovesMade(g.logic);
  if (k < 0 || k > made) {
    Say(g, "Can't go back that many moves");
    return;
  }
  ReplayMoves(g, made - k);
}

void GoBackToMove(Game& g) {
  if (RefusedAfterGiveUp(g)) return;
  const int a = ParsedAnswer(g, "What move to you wish to go back to?", "Go Back to a certain point");
  if (a < 1 || a > logicgrid::MovesMade(g.logic)) {
    Say(g, "Not a valid move");
    return;
  }
  ReplayMoves(g, a - 1);
}

void RedoMove(Game& g) {
  if (RefusedAfterGiveUp(g)) return;
  if (const auto move = logicgrid::TakeRedo(g.logic)) {
    ForgetExplainedCell(g);
    React(g, WriteAnswers(g, logicgrid::Apply(g.logic.grid, *move, g.logic.rowLabels)));
  }
}

void ShowEraser(Game& g) {
  g.logic.eraserVisible = true;
  g.logic.eraserHelpVisible = true;
}

void EraseBlock(Game& g, int cell) {
  if (!g.logic.eraserVisible || !logicgrid::CellInPlay(g, cell)) return;
  g.logic.eraserHelpVisible = false;
  ForgetExplainedCell(g);
  React(g, WriteAnswers(g, logicgrid::ClearBlock(g.logic.grid, cell)));
}

void LogicHint(Game& g) {
  if (g.lesson) {
    LessonNextStep(g);
    return;
  }
  if (IsComplete(g)) {
    Say(g, "I Don't Have Any Hints", Icon::Exclamation, Buttons::Ok, "HINTS");
    return;
  }
  if (g.HintsTaken == 0 &&
      Say(g, text::MsgText[3], Icon::Question, Buttons::YesNo, text::MsgText[12]) != Answer::Yes) {
    return;
  }
  play::AddHintPenalty(g);
  logicgrid::HintPuzzle puzzle{g.Solution, g.NumCategories, g.NumPositions, g.PlayingSet};
  if (!g.SetOrdered) {
    puzzle.keyName = g.KeyCategoryName;
    puzzle.keyValues = g.KeyValues;
  }
  if (const auto sentence = logicgrid::Hint(g.logic, puzzle)) Say(g, *sentence);
}

void LogicNewGame(Game& g) {
  if (EndLesson(g, LessonExit::NewGame)) return;
  // The game is left: its clock stops, as on the play window.
  play::StopClock(g);
  g.logic.elapsed = play::ClockText(0, 0);
  g.logic.clickNo = 1;
  ShowLogicWindows(g, false);
  ShowWindow(g, WindowId::NewPuzzle, true);
}

void ReplayLogicGrid(Game& g) {
  // A lesson replayed starts again from its first step.
  if (g.lesson) {
    StartLesson(g, g.lesson->number);
    return;
  }
  RestartLogicGrid(g);
  // A replay is a fresh game of the same puzzle, so its clock runs.
  play::StartClock(g);
  Introduction(g, true);
}

void ReplayWithoutLogicGrid(Game& g) {
  // A lesson is taught on the logic grid.
  if (g.lesson) {
    StartLesson(g, g.lesson->number);
    return;
  }
  RestartLogicGrid(g);
  g.UseLogicGrid = 0;
  ShowLogicWindows(g, false);
  ShowWindow(g, WindowId::Puzzle, true);
  play::StartClock(g);
  Introduction(g, false);
}

void ReplayWithLogicGrid(Game& g) {
  if (AllowedGrid(g, 1) != 1) return;
  play::RestartPuzzle(g);
  ClearCellGrid(g.logic.grid);
  g.logic.moves.clear();
  g.logic.keptMoves = -1;
  g.UseLogicGrid = 1;
  ShowWindow(g, WindowId::Puzzle, false);
  generator::FillCluesWindow(g);
  g.logic.elapsedVisible = true;
  ShowLogicWindows(g, true);
  play::StartClock(g);
  Introduction(g, true);
}

void LogicGiveUp(Game& g) {
  if (g.lesson) {
    Say(g, text::LessonNoGiveUp, Icon::Information, Buttons::Ok, text::LessonTitle);
    return;
  }
  if (IsComplete(g)) {
    Say(g, "The puzzle is already completed, you can't give-up!");
    return;
  }
  if (Say(g, text::MsgText[1], Icon::Exclamation, Buttons::YesNo, text::MsgText[11]) !=
      Answer::Yes) {
    return;
  }
  g.GivenUp = true;
  play::StopClock(g);
  g.CorrectCount = TotalCells(g);
  g.logic.grid.answers = g.Solution;
}

void LogicScoreCheck(Game& g) {
  int filled = 0;
  for (const auto& row : g.logic.grid.answers)
    for (const auto& box : row) filled += box.empty() ? 0 : 1;
  ScoreCheckOf(g, filled, true);
}

void LogicPause(Game& g) {
  play::StopClock(g);
  ShowLogicWindows(g, false);
  Say(g, "Game has been paused, Click OK to continue", Icon::Information);
  ShowLogicWindows(g, true);
  if (!IsComplete(g) && !g.GivenUp) play::StartClock(g);
}

void LogicIntro(Game& g) {
  ShowLogicWindows(g, false);
  Introduction(g, true);
  ShowLogicWindows(g, true);
}

void LogicWindowResized(Game& g, WindowId window, bool minimised) {
  play::PlayWindowResized(g, minimised);
  const WindowId partner = window == WindowId::LogicGrid ? WindowId::CluesWin : WindowId::LogicGrid;
  if (IsVisible(g, partner) == minimised) ShowWindow(g, partner, !minimised);
}

}  // namespace qm::session
