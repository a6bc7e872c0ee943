/*
 * Handles the outcome of a grid check for a game in play. A solved grid beeps twice, stops the
 * clock, congratulates, records the result, then shows the hall of fame or asks for a new game. A
 * full but wrong grid beeps and says so while the clock is stopped. CountGamePlayed counts a
 * started game in the hall of fame and the player's record, and React sends lesson grids to the
 * lesson panel and records nothing.
 */
#include "core/session/end_of_game.h"

#include "core/game/fame_file.h"
#include "core/game/player_file.h"
#include "core/game/text_tables.h"
#include "core/play/clock.h"
#include "core/players/results.h"
#include "core/session/lessons.h"
#include "core/session/scores.h"

namespace qm::session {

namespace {

std::string Plain(int v) { return std::to_string(v); }

// For example, 3 minutes, 7 seconds and 2 hints read "You solved the puzzle in 3 minutes and 7
// seconds with only 2 hints!"; no hints gives the genius text.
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

void SolvedGame(Game& g) {
  g.ui.Beep();
  g.ui.Beep();
  play::StopClock(g);
  Congratulate(g);
  // The hall of fame is shown only when the time entered the level's top five; a failed read or
  // write also leads to the new-game question.
  if (RecordSolvedGame(g)) {
    ShowHallOfFame(g);
    return;
  }
  AskForNewGame(g);
}

void FullButWrong(Game& g) {
  g.ui.Beep();
  g.ui.Beep();
  play::StopClock(g);
  // The clock stands still while the message is up and starts again after it.
  Say(g, "Sorry, this is not the correct answer.");
  play::StartClock(g);
}

}  // namespace

void CountGamePlayed(Game& g) {
  // The level's record first, then record 1; a read or write that fails stops the loop, so record
  // 1 is then left uncounted.
  for (int recNo : {players::FameRecordNo(g.PlayingSet, g.CurLevel), 1}) {
    records::FameRec r;
    if (!ReadFame(g, recNo, r)) break;
    if (!WriteFame(g, recNo, players::CountPlayed(r))) break;
  }
  if (g.CurPlayerRec < 1 || !ReadPlayer(g, g.CurPlayerRec, g.PlayerRec)) return;
  g.PlayerRec =
      players::CountStarted(g.PlayerRec, players::ResultTable(g.PlayingSet, g.CurLevel));
  WritePlayer(g, g.CurPlayerRec, g.PlayerRec);
}

bool RecordSolvedGame(Game& g) {
  const players::GameTime time{g.ClockMinutes, g.ClockSeconds};
  const int recNo = players::FameRecordNo(g.PlayingSet, g.CurLevel);
  const bool hasPlayer = g.CurPlayerRec >= 1;
  records::FameRec all, level;
  records::PlayerRec player;
  if (!ReadFame(g, 1, all) || !ReadFame(g, recNo, level) ||
      (hasPlayer && !ReadPlayer(g, g.CurPlayerRec, player))) {
    return false;
  }
  const auto result = players::RecordInLevel(level, g.CurPlayer, time);
  std::vector<RecordChange> changes{FameChange(1, players::RecordAllGames(all, time)),
                                    FameChange(recNo, result.rec)};
  if (hasPlayer) {
    player = players::RecordSolved(player, players::ResultTable(g.PlayingSet, g.CurLevel), time);
    changes.push_back(PlayerChange(g.CurPlayerRec, player));
  }
  // The hall of fame and the player's record take the result together or not at all.
  if (!WriteAllOrNone(g, changes)) return false;
  // The in-memory player record follows the file only after every write succeeded.
  if (hasPlayer) g.PlayerRec = player;
  return result.enteredTopFive;
}

void React(Game& g, play::CheckOutcome outcome) {
  // A lesson's puzzle is not a game: its panel follows the grid, and nothing is recorded.
  if (g.lesson) {
    LessonGridChanged(g);
    return;
  }
  switch (outcome) {
    case play::CheckOutcome::Solved: SolvedGame(g); break;
    case play::CheckOutcome::FullButWrong: FullButWrong(g); break;
    case play::CheckOutcome::Nothing: break;
  }
}

void AskForNewGame(Game& g) {
  // Any answer but Yes leaves the finished game's windows as they are.
  if (Say(g, text::MsgText[4], Icon::Question, Buttons::YesNo, text::MsgText[8]) != Answer::Yes) {
    return;
  }
  ShowWindow(g, WindowId::Puzzle, false);
  ShowWindow(g, WindowId::LogicGrid, false);
  ShowWindow(g, WindowId::CluesWin, false);
  ShowWindow(g, WindowId::NewPuzzle, true);
  g.CorrectCount = 0;
}

}  // namespace qm::session
