/*
 * Judges a game in progress. Each answer change goes through SetAnswer to CheckAnswers, which
 * recounts correct and filled cells over the categories in play. A full correct grid then stops
 * the clock and records the result in both the hall of fame and the player file. The GivenUp and
 * InScoreCheck strings in Game decide which messages CheckAnswers may raise. The menu actions
 * (score check, give-up, restart, pause, new game) stop or start the clock around their dialogs
 * and window changes.
 */
#include "core/play/game_flow.h"

#include "core/game/interface_texts.h"
#include "core/game/text_tables.h"
#include "core/generator/generate.h"
#include "core/play/clock.h"
#include "core/players/hall_of_fame.h"
#include "core/players/player_file.h"

namespace qm::play {

namespace {

bool CategoryInPlay(const Game& g, int c) { return c < g.NumCategories; }

std::string Plain(int v) { return std::to_string(v); }

void RecordSolvedGame(Game& g, bool& enteredTopFive) {
  enteredTopFive = players::RecordSolvedInFame(g);
  players::RecordSolvedGame(g);
}

void Congratulate(Game& g) {
  const std::string m = Plain(g.ClockMinutes);
  const std::string s = Plain(g.ClockSeconds);
  const std::string text =
      g.HintsTaken == 0
          ? "You're a genius ... You solved the puzzle in " + m + " minutes and " + s +
                " seconds with no hints!"
          : "You solved the puzzle in " + m + " minutes and " + s + " seconds with only " +
                Plain(g.HintsTaken) + " hints!";
  Say(g, text, Icon::Exclamation, Buttons::Ok, text::MsgText[0]);
}

}  // namespace

void CheckAnswers(Game& g) {
  const int total = TotalCells(g);
  // Once every cell is correct, later changes are not counted or reported again.
  if (g.CorrectCount == total) return;
  g.CorrectCount = 0;
  g.play.FilledCount = 0;
  for (int i = 0; i < g.NumPositions; ++i) {
    // Five category slots are scanned, but only the first NumCategories are counted.
    for (int c = 0; c < 5; ++c) {
      if (!CategoryInPlay(g, c)) continue;
      const std::string& cell = g.play.answers[c][i];
      if (cell == g.Solution[c][i]) ++g.CorrectCount;
      if (!cell.empty()) ++g.play.FilledCount;
    }
  }
  // A given-up game is only counted: GiveUp fills the grid with the Solution, and this return
  // keeps that from being congratulated or recorded.
  if (g.GivenUp == "Y") return;
  if (g.CorrectCount == total) {
    g.ui.Beep();
    g.ui.Beep();
    StopClock(g);
    Congratulate(g);
    bool topFive = false;
    // RecordSolvedGame updates the hall of fame first; a top-five entry opens the hall of fame,
    // and AskForNewGame then follows when it is closed.
    RecordSolvedGame(g, topFive);
    if (topFive) {
      players::ShowHallOfFame(g);
      return;
    }
    AskForNewGame(g);
    return;
  }
  // During a score check the full-but-wrong message is held back, because ScoreCheck reports its
  // own counts.
  if (g.InScoreCheck == "N" && g.play.FilledCount == total) {
    g.ui.Beep();
    g.ui.Beep();
    StopClock(g);
    Say(g, "Sorry, this is not the correct answer.");
    // The clock is stopped only while the message box is open.
    StartClock(g);
  }
}

void SetAnswer(Game& g, int category, int position, const std::string& value) {
  std::string& cell = g.play.answers[category][position];
  if (cell == value) return;
  cell = value;
  CheckAnswers(g);
}

void AskForNewGame(Game& g) {
  if (Say(g, text::MsgText[4], Icon::Question, Buttons::YesNo, text::MsgText[8]) != Answer::Yes) {
    return;
  }
  ShowWindow(g, WindowId::Puzzle, false);
  ShowWindow(g, WindowId::LogicGrid, false);
  ShowWindow(g, WindowId::CluesWin, false);
  ShowWindow(g, WindowId::NewPuzzle, true);
  g.CorrectCount = 0;
}

void ScoreCheck(Game& g) {
  if (g.GivenUp == "Y") {
    Say(g, "The game is over, you have already given-up");
    return;
  }
  const bool complete = IsComplete(g);
  // Only a first check on an unfinished grid, with no hints yet taken, asks for confirmation
  // before the 30 s penalty.
  if (!complete && g.HintsTaken == 0 &&
      Say(g, text::MsgText[2], Icon::Question, Buttons::YesNo, text::MsgText[13]) != Answer::Yes) {
    return;
  }
  if (!complete) AddScoreCheckPenalty(g);
  // Filled cells are recounted here because CheckAnswers returns before counting when the grid is
  // already solved.
  g.play.FilledCount = 0;
  for (int i = 0; i < g.NumPositions; ++i)
    for (int c = 0; c < g.NumCategories && c < 5; ++c)
      if (!g.play.answers[c][i].empty()) ++g.play.FilledCount;
  const int filled = g.play.FilledCount;
  g.InScoreCheck = "Y";
  CheckAnswers(g);
  g.InScoreCheck = "N";
  // When every filled cell is correct, one message is shown; otherwise the correct and wrong
  // counts are shown, where wrong = filled − correct.
  if (g.CorrectCount == filled) {
    Say(g, text::MsgText[15], Icon::Exclamation, Buttons::Ok, text::MsgText[14]);
  } else {
    Say(g,
        text::MsgText[16] + " " + Plain(g.CorrectCount) + text::MsgText[17] + " " +
            Plain(filled - g.CorrectCount) + text::MsgText[18] + ".",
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
  // GivenUp is set before the cells are filled, so each SetAnswer's CheckAnswers only counts.
  g.GivenUp = "Y";
  StopClock(g);
  for (int i = 0; i < 5; ++i) {
    for (int c = 0; c < 5; ++c) {
      g.play.choices[c][i].clear();
      SetAnswer(g, c, i, g.Solution[c][i]);
    }
  }
}

void RestartPuzzle(Game& g) {
  for (int i = 0; i < 5; ++i) {
    for (int c = 0; c < 5; ++c) {
      // The choice boxes are refilled from the entry fields, and every answer cell and marker is
      // cleared.
      g.play.choices[c][i] = g.entry.fields[c][i];
      g.play.answers[c][i].clear();
      g.play.markers[c][i] = false;
    }
  }
  g.play.hintVisible = false;
  g.HintsTaken = 0;
  g.ClockMinutes = 0;
  g.ClockSeconds = 0;
  g.GivenUp = "N";
  g.CorrectCount = 0;
  RefreshClock(g);
  // RestartPuzzle sets the clock fields to zero without starting the clock; ReplaySamePuzzle
  // starts it afterwards.
  g.logic.clickNo = 1;
}

void ReplaySamePuzzle(Game& g) {
  RestartPuzzle(g);
  // A replay is a fresh game of the same puzzle, so its clock runs.
  StartClock(g);
  generator::ShowIntroduction(g, false);
}

void Pause(Game& g) {
  StopClock(g);
  ShowWindow(g, WindowId::Puzzle, false);
  Say(g, "Game has been paused, Click OK to continue", Icon::Information);
  ShowWindow(g, WindowId::Puzzle, true);
  // A finished or given-up game stays stopped after the pause.
  if (!IsComplete(g) && g.GivenUp != "Y") StartClock(g);
}

void NewGameFromPuzzle(Game& g) {
  StopClock(g);
  ShowWindow(g, WindowId::Puzzle, false);
  ShowWindow(g, WindowId::NewPuzzle, true);
}

void ShowIntro(Game& g) {
  ShowWindow(g, WindowId::Puzzle, false);
  generator::ShowIntroduction(g, false);
  ShowWindow(g, WindowId::Puzzle, true);
}

void ClueScrolled(Game& g, int value) {
  // Values outside the clues shown are ignored, so the labels never read past the clue slots.
  if (value < 0 || value > g.play.clueMax || value >= kClueSlots) return;
  g.play.clueValue = value;
  g.play.clueLabel = g.ClueText[value];
  g.play.englishClue = g.ClueTextEnglish[value];
}

void ActivatePuzzle(Game& g) {
  g.TextKey = "GENERATEFORM";
  SetInterfaceTexts(g);
}

}  // namespace qm::play
