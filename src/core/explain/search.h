#pragma once
// A walk over the arrangements that a player's knowledge and some of a puzzle's facts allow.
// It places whole categories, one permutation at a time, in an order that brings the facts
// linking them into play early, and tests each fact as soon as all it reads is placed.
#include <vector>

#include "core/explain/knowledge.h"

namespace qm::explain {

using Facts = std::vector<const solver::Constraint*>;

struct Walk {
  int found = 0;
  bool complete = true;  // false: the budget ran out first, so `found` may be short
  long tried = 0;        // permutations tried
};

struct WalkLimits {
  int stopAfter = 1 << 30;  // arrangements; the walk ends once it has found this many
  long budget = 4'000'000;  // permutations tried, at most
};

// The arrangements of the categories in `categories` (and of those the facts read) that fit
// `known` and every fact. With `support`, each one found allows its cells there, and the
// walk ends early once the support allows every cell the knowledge does.
Walk Explore(const Knowledge& known, const Facts& facts, unsigned categories,
             Knowledge* support = nullptr, WalkLimits limits = {},
             std::vector<solver::Arrangement>* kept = nullptr);

}  // namespace qm::explain
