/*
 * Runs the play window's commands by calling the play rules and then reporting the outcome through
 * Say and window changes. Hint and score check ask a Yes/No question only while no hint has been
 * taken (HintsTaken is zero); give-up always asks, and a No changes nothing. Pause, New Game and
 * the introduction hide the puzzle window around their message or the next window.
 */
#include "core/session/play_events.h"

#include "core/game/interface_texts.h"
#include "core/game/text_tables.h"
#include "core/generator/generate.h"
#include "core/play/clock.h"
#include "core/session/editor_play.h"
#include "core/session/end_of_game.h"
#include "core/session/explain_events.h"

namespace qm::session {

bool Drop(Game& g, const play::Spot& source, const play::Spot& target) {
  const play::DropResult result = play::Drop(g, source, target);
  // The explained cell is forgotten only when the drop changed the grid, but the check outcome
  // goes to React even for a refused drop.
  if (result.accepted) ForgetExplainedCell(g);
  React(g, result.check);
  return result.accepted;
}

void HintCommand(Game& g) {
  if (IsComplete(g)) {
    Say(g, "I Don't Have Any Hints", Icon::Exclamation, Buttons::Ok, "HINTS");
    return;
  }
  // Only the first hint needs confirming; once HintsTaken is nonzero the key is shown at once.
  if (g.HintsTaken == 0 &&
      Say(g, text::MsgText[3], Icon::Question, Buttons::YesNo, text::MsgText[12]) != Answer::Yes) {
    return;
  }
  play::ShowHintKey(g);
}

void ScoreCheck(Game& g) {
  ScoreCheckOf(g, -1, false);
}

void ScoreCheckOf(Game& g, int filled, bool penaltyAlways) {
  if (g.GivenUp) {
    Say(g, "The game is over, you have already given-up");
    return;
  }
  const bool complete = IsComplete(g);
  if (!complete && g.HintsTaken == 0 &&
      Say(g, text::MsgText[2], Icon::Question, Buttons::YesNo, text::MsgText[13]) != Answer::Yes) {
    return;
  }
  // An incomplete grid always takes the penalty; a complete one takes it only when penaltyAlways
  // is set.
  if (!complete || penaltyAlways) play::AddScoreCheckPenalty(g);
  // The play window counts its own answer cells.
  if (filled < 0) {
    filled = play::FilledCells(g);
    g.play.FilledCount = filled;
  }
  // A full wrong grid was already told "Sorry" when it filled up; only a solve counts here.
  if (play::CheckAnswers(g) == play::CheckOutcome::Solved) React(g, play::CheckOutcome::Solved);
  // When every filled answer is correct the all-right message is shown; otherwise the right and
  // wrong counts are spelled out, e.g. 12 filled with CorrectCount 9 reports 9 and 3.
  if (g.CorrectCount == filled) {
    Say(g, text::MsgText[15], Icon::Exclamation, Buttons::Ok, text::MsgText[14]);
  } else {
    Say(g,
        text::MsgText[16] + " " + std::to_string(g.CorrectCount) + text::MsgText[17] + " " +
            std::to_string(filled - g.CorrectCount) + text::MsgText[18] + ".",
        Icon::Exclamation, Buttons::Ok, text::MsgText[14]);
  }
}

void GiveUp(Game& g) {
  if (IsComplete(g)) {
    Say(g, "The puzzle is already completed, you can't give-up!");
    return;
  }
  if (Say(g, text::MsgText[1], Icon::Exclamation, Buttons::YesNo, text::MsgText[11]) !=
      Answer::Yes) {
    return;
  }
  play::RevealSolution(g);
}

void ReplaySamePuzzle(Game& g) {
  play::RestartPuzzle(g);
  ForgetExplainedCell(g);
  // A replay is a fresh game of the same puzzle, so its clock runs.
  play::StartClock(g);
  Say(g, generator::IntroductionText(g, false), Icon::Information, Buttons::Ok, text::SolveTitle);
}

void Pause(Game& g) {
  play::StopClock(g);
  ShowWindow(g, WindowId::Puzzle, false);
  Say(g, "Game has been paused, Click OK to continue", Icon::Information);
  ShowWindow(g, WindowId::Puzzle, true);
  // The clock restarts only for a game still open; a completed or given-up game stays stopped
  // after the pause.
  if (!IsComplete(g) && !g.GivenUp) play::StartClock(g);
}

void NewGameFromPuzzle(Game& g) {
  // When EndPlayTest reports true, the clock and windows are left as they are.
  if (EndPlayTest(g)) return;
  play::StopClock(g);
  ShowWindow(g, WindowId::Puzzle, false);
  ShowWindow(g, WindowId::NewPuzzle, true);
}

void ShowIntro(Game& g) {
  ShowWindow(g, WindowId::Puzzle, false);
  Say(g, generator::IntroductionText(g, false), Icon::Information, Buttons::Ok, text::SolveTitle);
  ShowWindow(g, WindowId::Puzzle, true);
}

void ActivatePuzzle(Game& g) { SetInterfaceTexts(g, "GENERATEFORM"); }

}  // namespace qm::session
