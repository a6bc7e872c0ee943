// Fair puzzles: what each clue means, the solver that counts the answers the clues allow,
// the deal that avoids a second answer, and the answer check that accepts one all the same.
#include <gtest/gtest.h>

#include "core/game/data_files.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <utility>

#include "core/game/text_tables.h"
#include "core/generator/clue_meaning.h"
#include "core/generator/clues.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"
#include "core/records/player_rec.h"
#include "core/records/record_file.h"
#include "core/session/new_game.h"
#include "core/session/options.h"
#include "core/session/play_events.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "core/solver/solver.h"
#include "test_world.h"

namespace qm {
namespace {

using solver::Arrangement;
using solver::Constraint;
using solver::Constraints;

// Distinct whole numbers from 1 to `high`, as typed texts.
Row5 DistinctNumbers(std::mt19937& rng, int high) {
  std::set<int> drawn;
  while (drawn.size() < 5) drawn.insert(std::uniform_int_distribution<int>(1, high)(rng));
  Row5 row;
  std::transform(drawn.begin(), drawn.end(), row.begin(), [](int v) { return std::to_string(v); });
  std::shuffle(row.begin(), row.end(), rng);
  return row;
}

// A solution of five people with values drawn over the whole entry ranges.
Grid5 RandomSolution(std::mt19937& rng) {
  return {Row5{"ORLINE", "OSCAR", "KESSIA", "HUGO", "NORMA"},
          Row5{"A HAT", "GLOVES", "A JACKET", "NO SHOES", "A BELT"}, DistinctNumbers(rng, 150),
          DistinctNumbers(rng, 250), DistinctNumbers(rng, 999)};
}

Arrangement RandomArrangement(std::mt19937& rng) {
  Arrangement a = solver::Identity();
  for (int c = 0; c < 5; ++c) {
    std::shuffle(a.at[c].begin(), a.at[c].end(), rng);
    for (int p = 0; p < 5; ++p) a.where[c][a.at[c][p]] = static_cast<std::int8_t>(p);
  }
  return a;
}

// Every fact a level's clues state holds on the solution they were written about, and is no
// empty words: some other arrangement breaks it.
TEST(ClueMeaning, EachFactHoldsOnItsOwnSolutionAndFailsOnSomeOther) {
  std::mt19937 rng(17);
  for (int level = 1; level <= 10; ++level) {
    for (int round = 0; round < 100; ++round) {
      const Grid5 solution = RandomSolution(rng);
      test::SeededRandom draws(round);
      const generator::ClueSet clues = generator::BuildClues(solution, level, draws);
      ASSERT_FALSE(clues.constraints.empty());
      for (std::size_t i = 0; i < clues.constraints.size(); ++i) {
        const Constraint& fact = clues.constraints[i];
        ASSERT_TRUE(fact.holds(solver::Identity())) << "level " << level << " fact " << i;
        bool broken = false;
        for (int tries = 0; tries < 2000 && !broken; ++tries) broken = !fact.holds(RandomArrangement(rng));
        EXPECT_TRUE(broken) << "level " << level << " fact " << i;
      }
      // The meaning alone, as the deal reads it, says the same as the written clues.
      const Constraints meaning = generator::ClueMeaning(solution, level);
      ASSERT_EQ(meaning.size(), clues.constraints.size());
      EXPECT_EQ(solver::Count(meaning, 3), solver::Count(clues.constraints, 3));
    }
  }
}

// Readings that a looser or stricter parse would get wrong, with everyone standing where the
// solution puts him (person p at position p).
TEST(ClueMeaning, CarefulReadings) {
  std::mt19937 rng(3);
  const generator::Numbers numbers = generator::NumbersOf(RandomSolution(rng));
  const generator::Clue c(numbers, {});
  const Arrangement home = solver::Identity();
  // "Before" is anywhere before; "next to" is side by side.
  EXPECT_TRUE(generator::Before(c.N(1), c.N(4)).holds(home));
  EXPECT_FALSE(generator::Next(c.N(1), c.N(4)).holds(home));
  // The left neighbour of the first person is nobody: nothing can be said of him.
  EXPECT_FALSE(generator::NotSame(LeftOf(c.N(1)), c.N(3)).holds(home));
  EXPECT_TRUE(generator::Same(LeftOf(c.N(3)), c.N(2)).holds(home));
  // "The person next to 3 but not next to 1" is person 4. Next to 2 but not next to 5 stand
  // both 1 and 3: such words name nobody. And the one kept away from is someone else: next
  // to 3 but not next to 4 is person 2 alone, not 4 himself.
  EXPECT_TRUE(generator::NextToButNot(c.N(3), c.N(1), c.N(4)).holds(home));
  EXPECT_FALSE(generator::NextToButNot(c.N(2), c.N(5), c.N(1)).holds(home));
  EXPECT_FALSE(generator::NextToButNot(c.N(2), c.N(5), c.N(3)).holds(home));
  EXPECT_TRUE(generator::NextToButNot(c.N(3), c.N(4), c.N(2)).holds(home));
  // Between: one on each side, at any distance.
  const double gap = std::fabs(numbers[kAges][0] - numbers[kAges][4]);
  EXPECT_TRUE(generator::BetweenApart(c.N(3), c.Ages(), gap).holds(home));
  EXPECT_FALSE(generator::BetweenApart(c.N(1), c.Ages(), gap).holds(home));
}

// Value v of category c stands at position p.
Constraint At(int c, int v, int p) {
  return {1u << c, [=](const Arrangement& a) { return a.where[c][v] == p; }};
}
// Value v of category c and value w of category d belong to one person.
Constraint Together(int c, int v, int d, int w) {
  return {1u << c | 1u << d, [=](const Arrangement& a) { return a.where[c][v] == a.where[d][w]; }};
}

TEST(Solver, CountsTheArrangementsThatFitUpToTheLimit) {
  const solver::Shape small{3, 2};  // 3! x 3! = 36 arrangements
  struct Case {
    const char* what;
    Constraints constraints;
    int limit;
    int count;
  };
  const Case cases[] = {
      {"nothing said", {}, 100, 36},
      {"stops at the limit", {}, 5, 5},
      {"one answer",
       {At(0, 0, 0), At(0, 1, 1), Together(1, 0, 0, 2), Together(1, 1, 0, 0)},
       100,
       1},
      {"two answers", {At(0, 0, 0), At(0, 1, 1), Together(1, 0, 0, 2)}, 100, 2},
      {"none", {At(0, 0, 0), Together(1, 0, 0, 0), At(1, 0, 2)}, 100, 0},
      {"a fact about positions alone that fails",
       {{0u, [](const Arrangement& a) { return a.positions == 5; }}},
       100,
       0},
  };
  for (const Case& c : cases) EXPECT_EQ(solver::Count(c.constraints, c.limit, small), c.count) << c.what;

  const Constraints one = cases[2].constraints;
  Arrangement answer = solver::Unplaced(3);
  answer.at[0] = {0, 1, 2, -1, -1};
  answer.where[0] = {0, 1, 2, -1, -1};
  answer.at[1] = {1, 2, 0, -1, -1};
  answer.where[1] = {2, 0, 1, -1, -1};
  EXPECT_TRUE(solver::Fits(one, answer));
  EXPECT_FALSE(solver::Fits(one, solver::Identity(small)));
  EXPECT_THROW(solver::Count({At(3, 0, 0)}, 2, small), std::invalid_argument);
}

// A player on the System data at `level`, in the play window.
struct Playing : test::World {
  explicit Playing(int level, std::deque<double> draws = {}) {
    session::StartUp(game);
    game.enterPlayer.box = "Rita";
    session::EnterPlayerOk(game);
    game.options.level = level;
    session::OptionsDataClick(game, 1);
    random.script = std::move(draws);
    session::OptionsGenerate(game);
    ui.messages.clear();
  }
  int ChoiceOf(int c, const std::string& v) const {
    const auto& row = game.play.choices[c];
    return static_cast<int>(std::find(row.begin(), row.end(), v) - row.begin());
  }
  // Fills the answer grid with the solution's persons, person `from[p]` at position p.
  void Fill(const std::array<int, 5>& from) {
    for (int c = 0; c < 5; ++c) {
      for (int p = 0; p < 5; ++p) {
        const std::string& v = game.Solution[c][from[p]];
        session::Drop(game, {play::Spot::ChoiceBox, c, ChoiceOf(c, v)},
                      {play::Spot::AnswerCell, c, p});
      }
    }
  }
  int Count(const std::string& title) const {
    return static_cast<int>(std::count_if(ui.messages.begin(), ui.messages.end(),
                                          [&](const test::Shown& m) { return m.title == title; }));
  }
};

// The shuffle's draws that put entry row `row[c][p]` of each category at position p.
std::deque<double> ShuffleTo(const std::array<std::array<int, 5>, 5>& row) {
  std::deque<double> draws;
  for (int i = 0; i < 5; ++i) {
    for (int c : {kNames, kAges, kClothes, kHeights, kWeights}) {
      const int p = static_cast<int>(std::find(row[c].begin(), row[c].end(), i) - row[c].begin());
      draws.push_back((p + 0.5) / 5);
    }
  }
  return draws;
}

TEST(Deal, ALevelOnePuzzleWithTwoAnswersIsShuffledAgain) {
  // The System people with the lightest fourth and the heaviest third: the level's "is
  // standing after" lets the names at 1 and 3 trade places.
  const std::array<std::array<int, 5>, 5> rows = {{
      {2, 0, 3, 4, 1},  // names
      {0, 3, 4, 1, 2},  // clothes
      {1, 4, 3, 2, 0},  // ages
      {0, 2, 4, 1, 3},  // heights
      {3, 2, 4, 0, 1},  // weights
  }};
  test::World probe;
  generator::LoadSystemData(probe.game);
  Grid5 dealt;
  for (int c = 0; c < 5; ++c)
    for (int p = 0; p < 5; ++p) dealt[c][p] = probe.game.entry.fields[c][rows[c][p]];
  ASSERT_EQ(solver::Count(generator::ClueMeaning(dealt, 1), 3), 2);

  Playing w(1, ShuffleTo(rows));
  EXPECT_NE(w.game.Solution, dealt);
  EXPECT_EQ(solver::Count(generator::ClueMeaning(w.game.Solution, 1), 3), 1);
  EXPECT_EQ(w.game.constraints.madeFor, w.game.Solution);
}

// Level 9 can never be dealt with one answer: persons 3 and 5 may always trade places. A
// player who finds that arrangement has solved the puzzle.
TEST(AnswerCheck, AnotherArrangementTheCluesAllowIsASuccess) {
  Playing w(9);
  w.game.ClockMinutes = 2;
  w.Fill({0, 1, 4, 3, 2});
  ASSERT_NE(w.game.play.answers, w.game.Solution);
  EXPECT_EQ(w.Count(text::MsgText[0]), 1);
  EXPECT_EQ(w.ui.messages.front().text,
            "You're a genius ... You solved the puzzle in 2 minutes and 0 seconds with no hints!");
  EXPECT_FALSE(w.game.timerEnabled);
  EXPECT_TRUE(IsVisible(w.game, WindowId::HallofFame));
  records::Bytes b;
  PlayerFile(w.game).Read(2, b);
  EXPECT_EQ(records::PlayerRec::Decode(b).BestMinutes[9], 2);
  // The game is over: giving up is refused, and moving values about reports nothing more.
  w.ui.messages.clear();
  session::GiveUp(w.game);
  EXPECT_EQ(w.ui.messages.back().text, "The puzzle is already completed, you can't give-up!");
  session::Drop(w.game, {play::Spot::AnswerCell, kNames, 0}, {play::Spot::ChoiceBox, kNames, 0});
  session::Drop(w.game, {play::Spot::ChoiceBox, kNames, 0}, {play::Spot::AnswerCell, kNames, 0});
  EXPECT_EQ(w.ui.messages.size(), 1u);
}

TEST(AnswerCheck, AFullGridThatBreaksAClueIsStillWrong) {
  Playing w(9);
  // Persons 1 and 2 trade their clothes only: "NAME2 is wearing CLOTHES2" no longer holds.
  for (int c = 0; c < 5; ++c) {
    for (int p = 0; p < 5; ++p) {
      const int from = c == kClothes && p < 2 ? 1 - p : p;
      const std::string& v = w.game.Solution[c][from];
      session::Drop(w.game, {play::Spot::ChoiceBox, c, w.ChoiceOf(c, v)},
                    {play::Spot::AnswerCell, c, p});
    }
  }
  EXPECT_EQ(w.Count(text::MsgText[0]), 0);
  EXPECT_EQ(w.ui.messages.back().text, "Sorry, this is not the correct answer.");
  EXPECT_EQ(w.game.CorrectCount, 23);
}

}  // namespace
}  // namespace qm
