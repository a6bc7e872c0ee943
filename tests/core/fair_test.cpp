// Fair puzzles: what each clue means, and the solver that counts the answers the clues allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "core/generator/clue_meaning.h"
#include "core/generator/clues.h"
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

}  // namespace
}  // namespace qm
