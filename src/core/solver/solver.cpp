/*
 * Counts the arrangements that satisfy a set of constraints with a depth-first search that places
 * one whole category per level. The Search constructor sorts the constraints by how many
 * categories they read and filters each category's permutations by its single-category
 * constraints. Plan then fixes the order of categories and which multi-category constraints are
 * tested at each level, and Run walks that plan. Count checks the shape before searching, and
 * Unplaced and Identity build starting arrangements.
 */
#include "core/solver/solver.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "core/solver/permutations.h"

namespace qm::solver {

namespace {

bool Holds(const std::vector<const Constraint*>& checks, const Arrangement& a) {
  for (const Constraint* c : checks)
    if (!c->holds(a)) return false;
  return true;
}

// Depth-first over whole categories. Each category keeps only the permutations its own
// constraints allow; the categories go in an order that brings the constraints linking them
// into play as early as possible, and each such constraint is tested at the first depth at
// which all it reads is placed.
class Search {
 public:
  Search(const Constraints& constraints, int limit, Shape shape)
      : limit_(limit), arrangement_(Unplaced(shape.positions)) {
    // Bit c stands for category c. A shape of 3 categories gives 0b111, and any constraint reading
    // a higher bit throws.
    const unsigned inShape = (1u << shape.categories) - 1;
    std::vector<const Constraint*> linking;
    std::vector<std::vector<const Constraint*>> own(shape.categories);
    for (const Constraint& c : constraints) {
      if (c.categories & ~inShape) {
        throw std::invalid_argument("a constraint reads a category outside the puzzle");
      }
      // A constraint that reads no category is tested once against the empty arrangement; if it
      // fails, Run finds nothing. A single bit set means the constraint belongs to that category
      // alone, and two or more bits make it linking.
      if (c.categories == 0) {
        if (!c.holds(arrangement_)) impossible_ = true;
      } else if ((c.categories & (c.categories - 1)) == 0) {
        own[std::countr_zero(c.categories)].push_back(&c);
      } else {
        linking.push_back(&c);
      }
    }
    std::vector<std::vector<const Perm*>> allowed(shape.categories);
    // Each category's permutations are tried with only that category placed and the rest at -1.
    // The category is cleared again afterwards, so the next one is filtered alone.
    for (int cat = 0; cat < shape.categories; ++cat) {
      for (const Perm& perm : Perms(shape.positions)) {
        arrangement_.at[cat] = perm.at;
        arrangement_.where[cat] = perm.where;
        if (Holds(own[cat], arrangement_)) allowed[cat].push_back(&perm);
      }
      arrangement_.at[cat].fill(-1);
      arrangement_.where[cat].fill(-1);
    }
    Plan(linking, allowed, shape.categories);
  }

  int Run() {
    // A limit of 0 or less, or a failing constraint that reads no category, gives 0 without
    // searching.
    if (!impossible_ && limit_ > 0) Place(0);
    return found_;
  }

 private:
  struct Level {
    int category;
    std::vector<const Perm*> perms;
    std::vector<const Constraint*> checks;
  };

  void Plan(const std::vector<const Constraint*>& linking,
            std::vector<std::vector<const Perm*>>& allowed, int categories) {
    unsigned placed = 0;
    std::vector<bool> used(linking.size(), false);
    // The order is greedy. Each depth takes the unplaced category that completes the most unused
    // linking constraints, breaks ties by fewer allowed permutations, and keeps the lower index
    // when both are equal. With links on {0,1} and {1,2}, the first pick completes none, so the
    // category with the shortest list wins.
    for (int depth = 0; depth < categories; ++depth) {
      int best = -1;
      std::size_t bestChecks = 0;
      for (int cat = 0; cat < categories; ++cat) {
        if (placed & (1u << cat)) continue;
        const unsigned after = placed | (1u << cat);
        std::size_t checks = 0;
        for (std::size_t i = 0; i < linking.size(); ++i)
          if (!used[i] && (linking[i]->categories & ~after) == 0) ++checks;
        if (best < 0 || checks > bestChecks ||
            (checks == bestChecks && allowed[cat].size() < allowed[best].size())) {
          best = cat;
          bestChecks = checks;
        }
      }
      placed |= 1u << best;
      // Each linking constraint goes to the first depth at which all its categories are placed.
      // used stops it being tested again at deeper levels.
      Level level{best, std::move(allowed[best]), {}};
      for (std::size_t i = 0; i < linking.size(); ++i) {
        if (!used[i] && (linking[i]->categories & ~placed) == 0) {
          used[i] = true;
          level.checks.push_back(linking[i]);
        }
      }
      levels_.push_back(std::move(level));
    }
  }

  // Each complete path through all levels counts one arrangement. The loop stops once found_
  // reaches limit_, and the parent levels stop through the same test.
  void Place(std::size_t depth) {
    if (depth == levels_.size()) {
      ++found_;
      return;
    }
    const Level& level = levels_[depth];
    for (const Perm* perm : level.perms) {
      arrangement_.at[level.category] = perm->at;
      arrangement_.where[level.category] = perm->where;
      if (!Holds(level.checks, arrangement_)) continue;
      Place(depth + 1);
      if (found_ >= limit_) break;
    }
    // Clearing the category on the way back keeps every unplaced category at -1, as Arrangement
    // expects.
    arrangement_.at[level.category].fill(-1);
    arrangement_.where[level.category].fill(-1);
  }

  int limit_;
  int found_ = 0;
  bool impossible_ = false;
  Arrangement arrangement_;
  std::vector<Level> levels_;
};

}  // namespace

// The shape bounds are checked before Search shifts by the category count. For example, with no
// constraints, 3 positions and 2 categories there are 36 arrangements, so a limit of 10 returns
// 10.
int Count(const Constraints& constraints, int limit, Shape shape) {
  if (shape.positions < 1 || shape.positions > kMaxSize || shape.categories < 1 ||
      shape.categories > kMaxSize) {
    throw std::invalid_argument("a puzzle of 1 to 5 positions and categories");
  }
  return Search(constraints, limit, shape).Run();
}

bool Fits(const Constraints& constraints, const Arrangement& arrangement) {
  return std::all_of(constraints.begin(), constraints.end(),
                     [&](const Constraint& c) { return c.holds(arrangement); });
}

Arrangement Unplaced(int positions) {
  Arrangement a;
  a.positions = positions;
  for (auto& row : a.at) row.fill(-1);
  for (auto& row : a.where) row.fill(-1);
  return a;
}

Arrangement Identity(Shape shape) {
  Arrangement a = Unplaced(shape.positions);
  for (int c = 0; c < shape.categories; ++c) {
    for (int p = 0; p < shape.positions; ++p) {
      a.at[c][p] = static_cast<std::int8_t>(p);
      a.where[c][p] = static_cast<std::int8_t>(p);
    }
  }
  return a;
}

}  // namespace qm::solver
