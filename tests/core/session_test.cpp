// The conductor's side of the game: what the rules' outcomes become, and the faults that
// lived between the windows (closing, reloading, resuming).
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game/text_tables.h"
#include "core/play/answer_check.h"
#include "core/players/results.h"
#include "core/game/data_files.h"
#include "core/records/record_file.h"
#include "core/records/saved_game_rec.h"
#include "core/session/new_game.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/scores.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

// Chosen starts the program in a fresh test world and enters a player, "Sam" unless another name
// is given, so each test begins past the player window.
struct Chosen : test::World {
  explicit Chosen(const std::string& name = "Sam") {
    session::StartUp(game);
    game.enterPlayer.box = name;
    session::EnterPlayerOk(game);
  }
  // Gives an empty string when there is no message, so a test comparing against message text fails
  // with a readable difference instead of reading past an empty list.
  std::string Last() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
};

// Closing the player window quits only on the first window of a run; the one opened by Change
// Player returns to the window it came from, with the typed data kept.
TEST(PlayerWindow, OnlyTheFirstWindowOfARunEndsTheGameWhenClosed) {
  {
    test::World w;
    session::StartUp(w.game);
    w.game.enterPlayer.box = "Sam";
    session::EnterPlayerClose(w.game);
    EXPECT_TRUE(w.ui.quit);
  }
  // Quick start None, Generate Puzzle (the data entry window), Change Player, close.
  Chosen w;
  session::OptionsDataClick(w.game, 0);
  session::OptionsGenerate(w.game);
  session::SetField(w.game, kNames, 0, "ZOE");
  session::ChangePlayer(w.game);
  // While the player window is up, the data entry window is disabled; closing the player window
  // enables it again.
  EXPECT_FALSE(w.game.enabled[static_cast<int>(WindowId::GenerateForm)]);
  session::EnterPlayerClose(w.game);
  EXPECT_FALSE(w.ui.quit);
  EXPECT_FALSE(IsVisible(w.game, WindowId::EnterPlayer));
  EXPECT_TRUE(IsVisible(w.game, WindowId::GenerateForm));
  EXPECT_TRUE(w.game.enabled[static_cast<int>(WindowId::GenerateForm)]);
  EXPECT_EQ(w.game.entry.fields[kNames][0], "ZOE");
}

TEST(DataEntry, SystemDataLoadedAgainIsJudgedComplete) {
  Chosen w;
  session::OptionsDataClick(w.game, 0);
  session::OptionsGenerate(w.game);
  session::LoadSystemData(w.game);
  // Emptying one age field makes the data incomplete, so the instruction goes back and Generate is
  // disabled.
  session::SetField(w.game, kAges, 3, "");
  EXPECT_EQ(w.game.entry.instruct, text::InstructText);
  EXPECT_FALSE(w.game.entry.generateEnabled);
  session::LoadSystemData(w.game);  // the first name does not change this time
  EXPECT_EQ(w.game.entry.instruct, text::GenReadyText);
  EXPECT_TRUE(w.game.entry.generateEnabled);
}

// Entry 1 is a library puzzle, so its level caption is "OTHER"; entry 0, the standard puzzle,
// shows the current level number.
TEST(HallOfFame, AnAuthoredPuzzleChosenShowsLevelOther) {
  test::World w;
  for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat"}) test::CopyFixture(f, w.folder.path());
  session::StartUp(w.game);
  w.game.enterPlayer.box = "Alice";
  session::EnterPlayerOk(w.game);
  // Entry 1 is chosen next, so the library must have at least one puzzle for the test to mean
  // anything.
  ASSERT_GE(SetCount(w.game), 1);
  session::ChoosePuzzleSet(w.game, 1);
  session::LoadHallOfFame(w.game);
  EXPECT_EQ(w.game.fame.levelCap, "LEVEL: OTHER");
  session::ChoosePuzzleSet(w.game, 0);
  session::LoadHallOfFame(w.game);
  EXPECT_EQ(w.game.fame.levelCap, "LEVEL: " + std::to_string(w.game.CurLevel));
}

// A personal file holding a game whose answer grid is already the solution.
void WriteSolvedPersonalFile(const std::filesystem::path& path) {
  const Row5 names{"ORLINE", "OSCAR", "KESSIA", "HUGO", "NORMA"};
  std::vector<std::pair<int, records::Bytes>> recs;
  // One record per slot of the file; records 1 to 5 hold the five rows with data, answer and
  // solution equal, so the grid is already solved, and the others carry only the version, clue
  // count and clock.
  for (int n = 1; n <= records::SavedGameRec::kRecords; ++n) {
    records::SavedGameRec r;
    r.Version = records::SavedGameRec::kVersion;
    r.ClueMax = 7;
    r.Minutes = 2;
    r.Seconds = 5;
    r.Clue = n == 1 ? " 1. A clue." : "";
    if (n <= 5) {
      const int row = n - 1;
      // For example, row 2 gives age "12", height "42" and weight "114".
      const std::string age = std::to_string(10 + row), height = std::to_string(40 + row),
                        weight = std::to_string(100 + 7 * row);
      r.DataName = r.AnsName = r.SolutionName = names[row];
      r.DataClothes = r.AnsClothes = r.SolutionClothes = "COAT" + std::to_string(row);
      r.DataAge = r.AnsAge = r.SolutionAge = age;
      r.DataHeight = r.AnsHeight = r.SolutionHeight = height;
      r.DataWeight = r.AnsWeight = r.SolutionWeight = weight;
    }
    recs.emplace_back(n, r.Encode());
  }
  // The write goes through the game's own saved-game file in the path's folder; the ASSERT stops
  // the calling test if the write does not report success.
  ASSERT_TRUE(SavedGameFile(path.parent_path(), path.filename().string()).WriteMany(recs).ok);
}

TEST(PersonalData, AResumedCompleteGridIsCheckedOnce) {
  Chosen w("Ann");
  WriteSolvedPersonalFile(w.folder.path() / "Ann.sav");
  // Quick-start choice 2 makes LoadPersonalData resume the saved game from the personal file.
  w.game.QuickStartChoice = 2;
  EXPECT_EQ(session::LoadPersonalData(w.game), generator::PersonalLoad::Resumed);
  EXPECT_EQ(w.game.CorrectCount, 25);
  EXPECT_FALSE(w.game.timerEnabled);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].title, text::MsgText[0]);  // "SUCCESS!"
  EXPECT_EQ(w.ui.beeps, 2);
  EXPECT_TRUE(IsVisible(w.game, WindowId::HallofFame));  // the first win enters the top five
}

// A folder in place of the personal file cannot be read as one, so the load reports it as
// unreadable and marks the personal data missing.
TEST(PersonalData, AnUnreadableFileIsReportedAsMissingWithItsReason) {
  Chosen w("Ann");
  std::filesystem::create_directory(w.folder.path() / "Ann.sav");
  EXPECT_EQ(session::LoadPersonalData(w.game), generator::PersonalLoad::Unreadable);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.Last().rfind(text::MsgText[28], 0), 0u) << w.Last();
  EXPECT_NE(w.Last(), text::MsgText[28]);  // the reason follows
  EXPECT_EQ(w.ui.messages[0].icon, Icon::Stop);
  EXPECT_TRUE(w.game.PersonalDataMissing);
}

TEST(PlayerOptions, PreferencesOutsideTheirRangeAreRefused) {
  Chosen w;
  session::EnterPlayerSelectOptions(w.game);
  // Levels 0, 11 and -3 and data choices 3 and -1 are ignored; only level 7 is taken, and the
  // quick-start preference keeps its 1.
  for (int level : {0, 11, -3}) session::PlayerOptionsLevelChoice(w.game, level);
  for (int data : {3, -1}) session::PlayerOptionsDataClick(w.game, data);
  session::PlayerOptionsLevelChoice(w.game, 7);
  session::PlayerOptionsOk(w.game);
  EXPECT_EQ(w.game.PlayerRec.DefaultLevel, 7);
  EXPECT_EQ(w.game.PlayerRec.QuickStartPref, 1);
}

// The answer check as a rule: what it reports for each kind of grid.
TEST(AnswerCheck, ReportsWithoutReacting) {
  struct Case {
    const char* what;
    int wrongCells;
    int emptyCells;
    bool givenUp;
    play::CheckOutcome outcome;
  };
  const Case cases[] = {
      {"all right", 0, 0, false, play::CheckOutcome::Solved},
      {"full, two swapped", 2, 0, false, play::CheckOutcome::FullButWrong},
      {"one empty", 0, 1, false, play::CheckOutcome::Nothing},
      {"full and wrong after give-up", 2, 0, true, play::CheckOutcome::Nothing},
  };
  // Each case starts a fresh world with the answers equal to the solution, so all 25 cells are
  // correct before the case changes any.
  for (const auto& c : cases) {
    test::World w;
    Game& g = w.game;
    for (int cat = 0; cat < 5; ++cat)
      for (int p = 0; p < 5; ++p) g.Solution[cat][p] = g.play.answers[cat][p] = std::to_string(p);
    if (c.wrongCells) std::swap(g.play.answers[kAges][0], g.play.answers[kAges][1]);
    if (c.emptyCells) g.play.answers[kNames][4].clear();
    g.GivenUp = c.givenUp;
    EXPECT_EQ(play::CheckAnswers(g), c.outcome) << c.what;
    // For example, swapping two ages leaves 23 correct, and clearing one name leaves 24.
    EXPECT_EQ(g.CorrectCount, 25 - c.wrongCells - c.emptyCells) << c.what;
    // CheckAnswers only reports: it shows no message and makes no beep, so the caller decides what
    // follows.
    EXPECT_TRUE(w.ui.messages.empty()) << c.what;
    EXPECT_EQ(w.ui.beeps, 0) << c.what;
  }
}

// The score rules as values: a level record's top five.
TEST(Results, TopFiveAsValues) {
  using players::GameTime;
  records::FameRec r;
  const auto name = [](const char* n) { return PlayerName15(n); };
  struct Step {
    const char* who;
    GameTime time;
    bool entered;
  };
  // Times are minutes and seconds. B at 4:00 goes ahead of A; C at 5:00 ties A and goes after it;
  // F at 9:00 is slower than the five kept and stays out; G at 0:59 goes first and pushes E out.
  const Step steps[] = {{"A", {5, 0}, true},  {"B", {4, 0}, true},  {"C", {5, 0}, true},
                        {"D", {6, 0}, true},  {"E", {7, 0}, true},  {"F", {9, 0}, false},
                        {"G", {0, 59}, true}};
  for (const auto& s : steps) {
    const auto result = players::RecordInLevel(r, name(s.who), s.time);
    EXPECT_EQ(result.enteredTopFive, s.entered) << s.who;
    r = result.rec;
  }
  // Slot 0 holds the same name as slot 1, the fastest.
  const char* expected[] = {"G", "G", "B", "A", "C", "D"};
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(r.FameNames[i], name(expected[i])) << i;
  // GamesWon counts all seven wins, F's included, even though F did not enter the top five.
  EXPECT_EQ(r.GamesWon, 7);
  EXPECT_EQ(r.FameMinutes[1], 0);
  EXPECT_EQ(r.FameSeconds[1], 59);

  records::PlayerRec p;
  // Two wins at level 3, in 2:00 and then 1:00, give an average of 1:30; slot 0 gathers every
  // level, so it counts 2 wins with a best of 1 minute, and level 4 is untouched.
  p = players::RecordSolved(p, 3, {2, 0});
  p = players::RecordSolved(p, 3, {1, 0});
  EXPECT_EQ(p.GamesWon[0], 2);
  EXPECT_EQ(p.GamesWon[3], 2);
  EXPECT_EQ(p.AvgMinutes[3], 1);
  EXPECT_EQ(p.AvgSeconds[3], 30);
  EXPECT_EQ(p.BestMinutes[0], 1);
  EXPECT_EQ(p.GamesWon[4], 0);
}

}  // namespace
}  // namespace qm
