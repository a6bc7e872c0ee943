// Fair puzzles: the solver that counts the answers a puzzle's constraints allow.
#include <gtest/gtest.h>

#include "core/solver/solver.h"

namespace qm {
namespace {

using solver::Arrangement;
using solver::Constraint;
using solver::Constraints;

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
