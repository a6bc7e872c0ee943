// Generating a game and playing it: drops, hints, the clock, score checks, completion,
// give-up and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/session/options.h"
#include "core/session/new_game.h"
#include "core/session/startup.h"
#include "core/game/text_tables.h"
#include "core/generator/data_entry.h"
#include "core/session/scores.h"
#include "core/generator/generate.h"
#include "core/play/answer_grid.h"
#include "core/play/clock.h"
#include "core/session/play_events.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "core/records/fame_rec.h"
#include "core/records/player_rec.h"
#include "core/game/data_files.h"
#include "core/records/record_file.h"
#include "standard_game.h"

namespace qm {
namespace {

using play::Spot;

struct Playing : test::World {
  // Starts a standard game at the given level, 1 by default.
  explicit Playing(int level = 1) { test::StartStandardGame(*this, level); }
  Spot Cell(int c, int i) const { return {Spot::AnswerCell, c, i}; }
  Spot Choice(int c, int i) const { return {Spot::ChoiceBox, c, i}; }
  // Returns 5, the row's end, when v is not among the choices.
  int ChoiceOf(int c, const std::string& v) const {
    const auto& row = game.play.choices[c];
    return static_cast<int>(std::find(row.begin(), row.end(), v) - row.begin());
  }
  // Drags the solution value of (c, i) from the choices into its cell.
  void Place(int c, int i) { session::Drop(game, Choice(c, ChoiceOf(c, game.Solution[c][i])), Cell(c, i)); }
  // Counts shown messages with exactly this text, so a repeated message counts 2.
  int Count(const std::string& text) const {
    return static_cast<int>(std::count_if(ui.messages.begin(), ui.messages.end(),
                                          [&](const test::Shown& m) { return m.text == text; }));
  }
};

TEST(Generate, SystemDataBecomesAShuffledGameAndIsCounted) {
  Playing w(4);
  const Game& g = w.game;
  EXPECT_TRUE(IsVisible(g, WindowId::Puzzle));
  EXPECT_FALSE(IsVisible(g, WindowId::NewPuzzle));
  for (int c = 0; c < 5; ++c) {
    // The solution is a rearrangement of the entered values, so both are sorted before comparing;
    // the choices list the values in entry order.
    auto sorted = g.Solution[c];
    auto entered = g.entry.fields[c];
    std::sort(sorted.begin(), sorted.end());
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(sorted, entered);
    EXPECT_EQ(g.play.choices[c], g.entry.fields[c]);
  }
  // clueMax is the last clue index, so there are nine clues, 0 to 8.
  EXPECT_EQ(g.play.clueMax, 8);
  EXPECT_EQ(g.play.clueLabel, g.ClueText[0]);
  EXPECT_EQ(g.IntroText, text::ShuffledText);
  EXPECT_TRUE(g.timerEnabled);
  EXPECT_EQ(g.play.elapsed, "00:00");

  // Generation counts the game in the level's hall-of-fame record and in the player's record 2.
  // The fame record here is 5 for level 4, and the test below writes record 2 for a level-1 game.
  records::Bytes b;
  FameFile(w.game).Read(5, b);
  EXPECT_EQ(records::FameRec::Decode(b).GamesPlayed, 1);
  PlayerFile(w.game).Read(2, b);
  const auto p = records::PlayerRec::Decode(b);
  // Index 0 and the level's index 4 each count one game.
  EXPECT_EQ(p.GamesPlayed[0], 1);
  EXPECT_EQ(p.GamesPlayed[4], 1);
}

TEST(Generate, StartMessageAndItsTitle) {
  test::World w;
  session::StartUp(w.game);
  w.game.enterPlayer.box = "Sam";
  session::EnterPlayerOk(w.game);
  // Generates with the options left as start-up set them.
  session::OptionsGenerate(w.game);
  const auto& m = w.ui.messages.back();
  EXPECT_EQ(m.title, "Solve the Puzzle!");
  EXPECT_EQ(m.icon, Icon::Information);
  // The three texts are joined with two carriage returns.
  EXPECT_EQ(m.text, text::ShuffledText + "\r\r" + text::DragHelpText + "\r\r" + text::DragKeysText);
}

TEST(Generate, AmbiguousDataStopsGeneration) {
  test::World w;
  session::StartUp(w.game);
  w.game.enterPlayer.box = "Sam";
  session::EnterPlayerOk(w.game);
  // Data option 0 opens the entry form instead of a puzzle.
  session::OptionsDataClick(w.game, 0);
  session::OptionsGenerate(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::GenerateForm));
  // The form is filled with the system values, then two ages are changed.
  generator::LoadSystemData(w.game);
  session::SetField(w.game, kAges, 4, "14");  // 5-9 and 9-14 are both 4 and 5 apart...
  session::SetField(w.game, kAges, 2, "13");  // ... 9 and 13 are 4 apart like 5 and 9
  session::Generate(w.game);
  // One data error is found, no puzzle window opens, and the game start time stays 0.
  EXPECT_EQ(w.game.DataErrors, 1);
  EXPECT_FALSE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_EQ(w.game.GameStartTime, 0);
}

TEST(Drops, ValuesMoveOnlyIntoEmptyPlacesOfTheirCategory) {
  Playing w;
  // A value may not go into another category's cell.
  EXPECT_FALSE(session::Drop(w.game, w.Choice(kNames, 0), w.Cell(kClothes, 0)));
  EXPECT_TRUE(session::Drop(w.game, w.Choice(kNames, 0), w.Cell(kNames, 0)));
  // The target cell is taken, so the drop is refused and OSCAR stays in the choices.
  EXPECT_FALSE(session::Drop(w.game, w.Choice(kNames, 1), w.Cell(kNames, 0)));
  EXPECT_EQ(w.game.play.choices[kNames][1], "OSCAR");
  // Choice 0 was emptied by the first drop.
  EXPECT_FALSE(session::Drop(w.game, w.Choice(kNames, 0), w.Cell(kNames, 3)));  // empty source
  EXPECT_TRUE(session::Drop(w.game, w.Cell(kNames, 0), w.Cell(kNames, 4)));
  // A value can go back from a cell to an empty choice box.
  EXPECT_TRUE(session::Drop(w.game, w.Cell(kNames, 4), w.Choice(kNames, 0)));
  EXPECT_EQ(w.game.play.choices[kNames][0], "ORLINE");
  // With the name back in the choices, no cell is filled.
  EXPECT_EQ(w.game.play.FilledCount, 0);
}

TEST(Drops, AFullWrongGridSaysSoOncePerChange) {
  Playing w;
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 5; ++i) w.Place(c, i);
  // Solved: undo that by building a wrong grid instead.
  Playing v;
  // Every cell except the first two ages gets its right value.
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 5; ++i) {
      if (c == kAges && i < 2) continue;
      v.Place(c, i);
    }
  const std::string a0 = v.game.Solution[kAges][0];
  const std::string a1 = v.game.Solution[kAges][1];
  // a1 goes into cell 0 while cell 1 is still empty, so the grid is not full and no message shows.
  session::Drop(v.game, v.Choice(kAges, v.ChoiceOf(kAges, a1)), v.Cell(kAges, 0));
  EXPECT_EQ(v.Count("Sorry, this is not the correct answer."), 0);
  // a0 goes into cell 1, filling the grid with those two ages swapped, and the wrong-answer
  // message appears once.
  session::Drop(v.game, v.Choice(kAges, v.ChoiceOf(kAges, a0)), v.Cell(kAges, 1));
  EXPECT_EQ(v.Count("Sorry, this is not the correct answer."), 1);
  EXPECT_EQ(v.ui.beeps, 2);
  // The wrong answer does not stop the clock.
  EXPECT_TRUE(v.game.timerEnabled);
  // 25 cells less the two swapped ages.
  EXPECT_EQ(v.game.CorrectCount, 23);
}

TEST(Completion, ReportsOnceRecordsTheResultAndOpensTheHallOfFame) {
  Playing w(2);
  // A preset time of 3:07, to find in the message.
  w.game.ClockMinutes = 3;
  w.game.ClockSeconds = 7;
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 5; ++i) w.Place(c, i);
  EXPECT_EQ(w.Count("You're a genius ... You solved the puzzle in 3 minutes and 7 seconds with no hints!"), 1);
  EXPECT_EQ(w.ui.messages.front().title, "SUCCESS!");
  EXPECT_FALSE(w.game.timerEnabled);
  EXPECT_TRUE(IsVisible(w.game, WindowId::HallofFame));
  // Moving values around afterwards reports nothing more.
  session::Drop(w.game, w.Cell(kNames, 0), w.Choice(kNames, 0));
  session::Drop(w.game, w.Choice(kNames, 0), w.Cell(kNames, 0));
  EXPECT_EQ(w.ui.messages.size(), 1u);
  records::Bytes b;
  PlayerFile(w.game).Read(2, b);
  // The best time is recorded at the level's index 2.
  EXPECT_EQ(records::PlayerRec::Decode(b).BestSeconds[2], 7);
  // Closing the hall of fame asks for a new game.
  w.ui.answers = {Answer::Yes};
  session::CloseHallOfFame(w.game);
  EXPECT_EQ(w.ui.messages.back().text, "Do you to want start a new game?");
  EXPECT_EQ(w.ui.messages.back().title, "Another Game?");
  EXPECT_TRUE(IsVisible(w.game, WindowId::NewPuzzle));
  EXPECT_FALSE(IsVisible(w.game, WindowId::Puzzle));
  // The new game starts with no correct answers.
  EXPECT_EQ(w.game.CorrectCount, 0);
}

TEST(Completion, WithHintsOutsideTheTopFiveAsksForANewGame) {
  Playing w;
  // Yes confirms the hint, which costs a minute.
  w.ui.answers = {Answer::Yes};
  session::HintCommand(w.game);
  w.ui.messages.clear();
  // Five better results already fill the level's list.
  records::FameRec full;
  // Slots 0 to 5 hold results of 10 to 15 seconds, all better than this game's one minute; record
  // 2 belongs to level 1.
  full.RecIndex = 1;
  for (int i = 0; i <= 5; ++i) {
    full.FameNames[i] = "X";
    full.FameMinutes[i] = 0;
    full.FameSeconds[i] = 10 + i;
  }
  FameFile(w.game).Write(2, full.Encode());
  // No to the new-game question, so the puzzle window stays open.
  w.ui.answers = {Answer::No};
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 5; ++i) w.Place(c, i);
  // The minute shown is the hint's cost.
  EXPECT_EQ(w.ui.messages[0].text, "You solved the puzzle in 1 minutes and 0 seconds with only 1 hints!");
  EXPECT_EQ(w.ui.messages[1].text, "Do you to want start a new game?");
  EXPECT_FALSE(IsVisible(w.game, WindowId::HallofFame));
  EXPECT_TRUE(IsVisible(w.game, WindowId::Puzzle));
}

TEST(ScoreCheck, CostsThirtySecondsAndAsksOnlyTheFirstTime) {
  struct Case {
    int m, s, m2, s2;
  };
  // 30 seconds are added with carry: 0:45 becomes 1:15, and 0:29 becomes 0:59.
  for (const Case c : {Case{0, 45, 1, 15}, Case{0, 29, 0, 59}}) {
    Playing w;
    w.game.ClockMinutes = c.m;
    w.game.ClockSeconds = c.s;
    w.ui.answers = {Answer::Yes};
    session::ScoreCheck(w.game);
    // The first check asks MsgText[2] before reporting.
    EXPECT_EQ(w.ui.messages[0].text, text::MsgText[2]);
    EXPECT_EQ(w.ui.messages[0].title, "Check Score");
    EXPECT_EQ(w.game.ClockMinutes, c.m2);
    EXPECT_EQ(w.game.ClockSeconds, c.s2);
    EXPECT_EQ(w.game.play.elapsed, play::ClockText(c.m2, c.s2));
  }
  Playing w;
  w.Place(kNames, 0);
  w.Place(kNames, 1);
  // The solution age for position 1 is dropped at position 0, so it is a wrong answer.
  session::Drop(w.game, w.Choice(kAges, w.ChoiceOf(kAges, w.game.Solution[kAges][1])), w.Cell(kAges, 0));
  w.ui.answers = {Answer::Yes};
  session::ScoreCheck(w.game);
  // Only filled cells are counted: two names right and one age wrong.
  EXPECT_EQ(w.ui.messages.back().text, "You have  2 correct and  1 wrong so far.");
  EXPECT_EQ(w.ui.messages.back().title, "Score");
  session::ScoreCheck(w.game);  // no question the second time, still 30 seconds
  EXPECT_EQ(w.ui.messages.size(), 3u);
  // From 0:00, two checks of 30 seconds make one minute.
  EXPECT_EQ(w.game.ClockMinutes, 1);
  // Both checks count as hints.
  EXPECT_EQ(w.game.HintsTaken, 2);
  Playing right;
  right.Place(kNames, 0);
  right.ui.answers = {Answer::Yes};
  // A single right answer is reported as all correct.
  session::ScoreCheck(right.game);
  EXPECT_EQ(right.ui.messages.back().text, "All your answers are correct so far");
}

TEST(Hints, KeyCostsAMinuteAndItsDropsFollowTheRules) {
  Playing w;
  w.game.ClockMinutes = 2;
  w.game.ClockSeconds = 50;
  // Refusing the question gives no key.
  w.ui.answers = {Answer::No};
  session::HintCommand(w.game);
  EXPECT_FALSE(w.game.play.hintVisible);
  w.ui.answers = {Answer::Yes};
  session::HintCommand(w.game);
  EXPECT_TRUE(w.game.play.hintVisible);
  // A minute is added: 2:50 becomes 3:50.
  EXPECT_EQ(w.game.play.elapsed, "03:50");
  session::HintCommand(w.game);  // no question now; another minute, still one key
  EXPECT_EQ(w.game.HintsTaken, 2);
  // Two questions were shown, the refused one and the accepted one; the third hint asks nothing.
  EXPECT_EQ(w.ui.messages.size(), 2u);
  const Spot key{Spot::HintKey, 0, 0};

  // The cell's correct value sits in another cell: it moves here, the old value goes back.
  const std::string right = w.game.Solution[kClothes][2];
  const std::string wrong = w.game.Solution[kClothes][0];
  // The right value is first put in cell 4, the wrong cell, and then a wrong value goes into cell
  // 2.
  session::Drop(w.game, w.Choice(kClothes, w.ChoiceOf(kClothes, right)), w.Cell(kClothes, 4));
  session::Drop(w.game, w.Choice(kClothes, w.ChoiceOf(kClothes, wrong)), w.Cell(kClothes, 2));
  session::Drop(w.game, key, w.Cell(kClothes, 2));
  EXPECT_EQ(w.game.play.answers[kClothes][2], right);
  EXPECT_EQ(w.game.play.answers[kClothes][4], "");
  // The wrong value is among the choices again; 5 would mean it is absent.
  EXPECT_NE(w.ChoiceOf(kClothes, wrong), 5);
  EXPECT_FALSE(w.game.play.hintVisible);
  EXPECT_FALSE(session::Drop(w.game, key, w.Cell(kClothes, 2)));  // the key is used up

  // On a cell already right nothing changes.
  w.game.play.hintVisible = true;
  const auto before = w.game.play;
  session::Drop(w.game, key, w.Cell(kClothes, 2));
  EXPECT_EQ(w.game.play.answers, before.answers);
  EXPECT_EQ(w.game.play.choices, before.choices);

  // On an empty choice box the key is spent for nothing.
  w.game.play.hintVisible = true;
  // A choice box left empty by the earlier drops.
  const int empty = w.ChoiceOf(kClothes, "");
  session::Drop(w.game, key, w.Choice(kClothes, empty));
  // The key is used up and nothing moves.
  EXPECT_FALSE(w.game.play.hintVisible);
  EXPECT_EQ(w.game.play.answers, before.answers);

  // On a choice: that value goes to its cell.
  w.game.play.hintVisible = true;
  const std::string age = w.game.Solution[kAges][3];
  // Dropped on a choice, the key sends that value to its solution cell at position 3.
  session::Drop(w.game, key, w.Choice(kAges, w.ChoiceOf(kAges, age)));
  EXPECT_EQ(w.game.play.answers[kAges][3], age);
}

TEST(GiveUp, ShowsTheSolutionAndEndsTheGame) {
  Playing w;
  w.ui.answers = {Answer::Yes};
  session::GiveUp(w.game);
  // The first message is the give-up question; once it is answered, the solution fills the
  // answers.
  EXPECT_EQ(w.ui.messages[0].text, "Are you sure you want to give up?");
  EXPECT_EQ(w.ui.messages[0].title, "Give-up");
  EXPECT_EQ(w.game.play.answers, w.game.Solution);
  EXPECT_EQ(w.game.CorrectCount, 25);
  EXPECT_FALSE(w.game.timerEnabled);
  EXPECT_EQ(w.ui.messages.size(), 1u);  // no congratulations for giving up
  // After giving up, a score check, a second give-up and a hint are each refused with a message.
  session::ScoreCheck(w.game);
  EXPECT_EQ(w.ui.messages.back().text, "The game is over, you have already given-up");
  session::GiveUp(w.game);
  EXPECT_EQ(w.ui.messages.back().text, "The puzzle is already completed, you can't give-up!");
  session::HintCommand(w.game);
  EXPECT_EQ(w.ui.messages.back().text, "I Don't Have Any Hints");
  EXPECT_EQ(w.ui.messages.back().title, "HINTS");

  // A replay is a fresh game of the same puzzle, with its clock running.
  const auto solution = w.game.Solution;
  session::ReplaySamePuzzle(w.game);
  EXPECT_EQ(w.game.Solution, solution);
  // The choices are back in entry order and the answers are empty.
  EXPECT_EQ(w.game.play.choices, w.game.entry.fields);
  EXPECT_EQ(w.game.play.answers[kNames][0], "");
  // The replay clears the given-up state.
  EXPECT_FALSE(w.game.GivenUp);
  EXPECT_EQ(w.game.CorrectCount, 0);
  EXPECT_EQ(w.game.play.elapsed, "00:00");
  EXPECT_TRUE(w.game.timerEnabled);
}

// Whatever box the player keeps open for 8 seconds, the clock counts them, except under the
// boxes that stop it: the pause, the wrong answer, the completion; and while the play window
// is minimised.
TEST(Clock, MeasuresTheTimeUnderEveryBoxButThoseThatStopIt) {
  struct Case {
    const char* what;
    void (*command)(Playing&);
    int shownAfter;  // seconds: 5.5 before, 8 during the command, 0.6 after
  };
  // With 5.5 seconds before, 8 under the box and 0.6 after, a running clock shows 14, and a hint
  // taken adds 60 for 74. The boxes that stop the clock leave 5.5 + 0.6 = 6.1, shown as 6.
  // Completion stops the clock for good and leaves 5.
  const Case cases[] = {
      {"introduction", [](Playing& w) { session::ShowIntro(w.game); }, 14},
      {"hint question refused", [](Playing& w) { session::HintCommand(w.game); }, 14},
      {"score check question refused", [](Playing& w) { session::ScoreCheck(w.game); }, 14},
      {"give-up question refused", [](Playing& w) { session::GiveUp(w.game); }, 14},
      {"hint taken", [](Playing& w) {
         w.ui.answers = {Answer::Yes};
         session::HintCommand(w.game);
       }, 74},
      {"pause", [](Playing& w) { session::Pause(w.game); }, 6},
      {"wrong answer", [](Playing& w) {
         // Every cell right but two ages swapped: the last drop fills the grid wrongly.
         for (int c = 0; c < 5; ++c)
           for (int i = 0; i < 5; ++i)
             if (c != kAges || i > 1) w.Place(c, i);
         session::Drop(w.game, w.Choice(kAges, w.ChoiceOf(kAges, w.game.Solution[kAges][1])), w.Cell(kAges, 0));
         session::Drop(w.game, w.Choice(kAges, w.ChoiceOf(kAges, w.game.Solution[kAges][0])), w.Cell(kAges, 1));
       }, 6},
      {"completion", [](Playing& w) {
         for (int c = 0; c < 5; ++c)
           for (int i = 0; i < 5; ++i) w.Place(c, i);
       }, 5},
      {"minimised", [](Playing& w) {
         play::PlayWindowResized(w.game, true);
         // Minimising lets 8 seconds pass without showing a box.
         w.clock.Advance(8);
         play::PlayWindowResized(w.game, false);
       }, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Playing w;
    w.clock.Advance(5.5);
    play::ClockTick(w.game);
    EXPECT_EQ(w.game.play.elapsed, "00:05");
    // Every box shown during the command keeps the test clock moving 8 more seconds.
    w.ui.whileOpen = [&w](const test::Shown&) { w.clock.Advance(8); };
    c.command(w);
    w.ui.whileOpen = nullptr;
    // Each case except the minimised one must have shown at least one box.
    EXPECT_FALSE(w.ui.messages.empty() && std::string(c.what) != "minimised");
    // The next tick comes late; the clock shows what was measured all the same.
    w.clock.Advance(0.6);
    play::ClockTick(w.game);
    EXPECT_EQ(w.game.ClockMinutes * 60 + w.game.ClockSeconds, c.shownAfter);
    EXPECT_EQ(w.game.play.elapsed, play::ClockText(c.shownAfter / 60, c.shownAfter % 60));
  }
}

// Ticks come late, early or not at all, the clock is stopped and started: it always shows
// the whole seconds of the time it ran, and a saved game keeps the time up to the save.
TEST(Clock, ShowsTheTimeItRanWhateverTheTicks) {
  Playing w;
  // A fixed seed, so the run is the same every time.
  std::mt19937 random(11);
  // Steps last up to 2.5 seconds, so a tick can come more than two seconds late.
  std::uniform_real_distribution<double> span(0.0, 2.5);
  double ran = 0;
  for (int step = 0; step < 400; ++step) {
    const double d = span(random);
    w.clock.Advance(d);
    // The reference counts time only while the clock runs.
    if (w.game.timerEnabled) ran += d;
    // One step in six has no tick; one in six toggles minimising, which stops a running clock or
    // starts a stopped one; the rest tick.
    switch (random() % 6) {
      case 0: break;  // a tick that never came
      case 1: play::PlayWindowResized(w.game, !w.game.timerEnabled); break;
      default: play::ClockTick(w.game); break;
    }
    // A tick after the step brings the shown time up to date before the check.
    if (w.game.timerEnabled) play::ClockTick(w.game);
    // The shown seconds are the whole seconds of the time run, so 12.9 seconds shows 12.
    ASSERT_EQ(w.game.ClockMinutes * 60 + w.game.ClockSeconds, static_cast<int>(ran)) << step;
  }
  play::PlayWindowResized(w.game, false);
  // 3.7 seconds pass with no tick before saving.
  w.clock.Advance(3.7);
  session::ShowSaveGame(w.game);
  session::SaveGameName(w.game, "timed");
  session::SaveGame(w.game);
  const std::string b = test::ReadBytes(w.folder.path() / "timed.sav");
  ASSERT_GE(b.size(), 15u);
  // A 16-bit number stored low byte first.
  auto number = [&b](int at) { return (b[at] & 0xFF) | (b[at + 1] & 0xFF) << 8; };
  // The save also counts the 3.7 seconds that no tick showed.
  EXPECT_EQ(number(11) * 60 + number(13), static_cast<int>(ran + 3.7));  // minutes, seconds
}

TEST(Clock, TicksPausesAndKeepsCountingPastAnHour) {
  Playing w;
  w.game.ClockMinutes = 23;
  w.game.ClockSeconds = 59;
  // With no time passed, the tick shows the preset time.
  play::ClockTick(w.game);
  EXPECT_EQ(w.game.play.elapsed, "23:59");
  w.clock.Advance(1);
  play::ClockTick(w.game);
  // Minutes go on past 23 without wrapping.
  EXPECT_EQ(w.game.play.elapsed, "24:00");
  // Minutes take as many digits as they need, while seconds always take two.
  EXPECT_EQ(play::ClockText(125, 7), "125:07");
  session::Pause(w.game);
  EXPECT_EQ(w.ui.messages.back().text, "Game has been paused, Click OK to continue");
  // Once OK is clicked, the clock runs again.
  EXPECT_TRUE(w.game.timerEnabled);
  play::PlayWindowResized(w.game, true);
  EXPECT_FALSE(w.game.timerEnabled);
  w.clock.Advance(5);
  play::ClockTick(w.game);
  // The five seconds while minimised are not counted.
  EXPECT_EQ(w.game.play.elapsed, "24:00");
  play::PlayWindowResized(w.game, false);
  EXPECT_TRUE(w.game.timerEnabled);
  play::ClueScrolled(w.game, 7);
  EXPECT_EQ(w.game.play.clueLabel, w.game.ClueText[7]);
  // Clue index 7 is shown as number 8, after a leading space.
  EXPECT_EQ(w.game.play.clueLabel.substr(0, 4), " 8. ");
}

}  // namespace
}  // namespace qm
