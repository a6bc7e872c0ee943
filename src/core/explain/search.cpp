/*
 * Enumerates the arrangements, one permutation of values per category, that agree with a Knowledge
 * and satisfy the facts, depth-first over categories in a planned order. The constructor sorts
 * facts by how many categories they touch, prefilters each category's permutations, and plans the
 * levels; Place then tries each level's permutations, checking each linking fact at the first
 * level where all its categories are placed. Each complete arrangement may be kept and is OR-ed
 * into the support; the walk ends on the stopAfter count, the budget, or once the support can show
 * nothing new.
 */
#include "core/explain/search.h"

#include <algorithm>
#include <bit>

#include "core/solver/permutations.h"
#include "core/solver/solver.h"

namespace qm::explain {

namespace {

using solver::Arrangement;
using solver::Constraint;
using solver::kMaxSize;
using solver::Perm;
using solver::Perms;

bool AllHold(const Facts& facts, const Arrangement& a) {
  for (const Constraint* f : facts)
    if (!f->holds(a)) return false;
  return true;
}

class Walker {
 public:
  Walker(const Knowledge& known, const Facts& facts, unsigned categories, Knowledge* support,
         WalkLimits limits, std::vector<Arrangement>* kept)
      : known_(known), support_(support), limits_(limits), kept_(kept),
        n_(known.shape().positions), a_(solver::Unplaced(n_)) {
    // The walk covers the requested categories plus every category a fact mentions, cut to the
    // shape's categories.
    for (const Constraint* f : facts) categories |= f->categories;
    categories &= (1u << known.shape().categories) - 1;
    std::vector<const Constraint*> linking;
    std::array<Facts, kMaxSize> own;
    for (const Constraint* f : facts) {
      if (f->categories == 0) {
        // A fact on no category is judged once, against the empty arrangement.
        if (!f->holds(a_)) impossible_ = true;
      } else if (std::has_single_bit(f->categories)) {
        own[std::countr_zero(f->categories)].push_back(f);
      } else {
        linking.push_back(f);
      }
    }
    std::array<std::vector<const Perm*>, kMaxSize> allowed;
    for (int c = 0; c < kMaxSize; ++c) {
      if (!(categories >> c & 1)) continue;
      for (const Perm& p : Perms(n_)) {
        bool fits = true;
        // The value this permutation puts at position q must still be possible beside q.
        for (int q = 0; q < n_ && fits; ++q) fits = known.Possible(0, q, c + 1) >> p.at[q] & 1;
        if (!fits) continue;
        a_.at[c] = p.at;
        a_.where[c] = p.where;
        // Single-category facts are judged here with only category c placed, and are not checked
        // again during the walk.
        if (AllHold(own[c], a_)) allowed[c].push_back(&p);
      }
      a_.at[c].fill(-1);
      a_.where[c].fill(-1);
      if (allowed[c].empty()) impossible_ = true;
    }
    Plan(categories, linking, allowed);
  }

  Walk Run() {
    if (!impossible_ && limits_.stopAfter > 0) Place(0);
    walk_.tried = tried_;
    return walk_;
  }

 private:
  struct Level {
    int category = 0;
    std::vector<int> placed;  // the categories placed before this one
    std::vector<const Perm*> perms;
    Facts checks;
  };

  void Plan(unsigned categories, const Facts& linking,
            std::array<std::vector<const Perm*>, kMaxSize>& allowed) {
    unsigned placed = 0;
    std::vector<bool> used(linking.size(), false);
    while (placed != categories) {
      int best = -1;
      std::size_t bestChecks = 0;
      for (int c = 0; c < kMaxSize; ++c) {
        if (!(categories >> c & 1) || (placed >> c & 1)) continue;
        const unsigned after = placed | 1u << c;
        std::size_t checks = 0;
        for (std::size_t i = 0; i < linking.size(); ++i)
          if (!used[i] && (linking[i]->categories & ~after) == 0) ++checks;
        // Greedy order: next comes the category that completes the most unchecked linking facts,
        // ties going to fewer allowed permutations, then to the lower index.
        if (best < 0 || checks > bestChecks ||
            (checks == bestChecks && allowed[c].size() < allowed[best].size())) {
          best = c;
          bestChecks = checks;
        }
      }
      Level level{best, {}, std::move(allowed[best]), {}};
      for (int c = 0; c < kMaxSize; ++c)
        if (placed >> c & 1) level.placed.push_back(c);
      placed |= 1u << best;
      for (std::size_t i = 0; i < linking.size(); ++i) {
        if (!used[i] && (linking[i]->categories & ~placed) == 0) {
          used[i] = true;
          level.checks.push_back(linking[i]);
        }
      }
      levels_.push_back(std::move(level));
    }
  }

  // Whether the person at each position may hold both this value and the placed ones.
  bool Agrees(const Level& level, const Perm& p) const {
    const int c = level.category;
    for (int other : level.placed)
      for (int q = 0; q < n_; ++q)
        if (!(known_.Possible(other + 1, a_.at[other][q], c + 1) >> p.at[q] & 1)) return false;
    return true;
  }

  // Returns false once the support allows all that the knowledge does: no further
  // arrangement can show anything new.
  bool Found() {
    ++walk_.found;
    if (kept_) kept_->push_back(a_);
    if (!support_) return true;
    bool more = false;
    for (const Level& l : levels_) {
      const int c = l.category;
      for (int q = 0; q < n_; ++q) {
        support_->Allow(0, q, c + 1, a_.at[c][q]);
        // Each pair of categories is added at the level of the one placed later, so every pair,
        // and each category with the positions, is covered once per arrangement.
        for (int other : l.placed) support_->Allow(other + 1, a_.at[other][q], c + 1, a_.at[c][q]);
      }
      for (int u = 0; u < n_ && !more; ++u) {
        // Once one gap is found the remaining comparisons are skipped; the Allow loops above still
        // run for every level.
        more = known_.Possible(0, u, c + 1) & ~support_->Possible(0, u, c + 1);
        for (int other : l.placed)
          more = more || (known_.Possible(other + 1, u, c + 1) & ~support_->Possible(other + 1, u, c + 1));
      }
    }
    return more;
  }

  // Returns false once the walk is to end.
  bool Place(std::size_t depth) {
    if (depth == levels_.size()) {
      const bool more = Found();
      // With stopAfter 1 the walk ends after its first arrangement; with no levels, the empty
      // arrangement counts as one.
      return more && walk_.found < limits_.stopAfter;
    }
    const Level& level = levels_[depth];
    bool go = true;
    for (const Perm* p : level.perms) {
      // Every permutation considered counts against the budget, including those Agrees rejects.
      if (++tried_ > limits_.budget) {
        walk_.complete = false;
        go = false;
        break;
      }
      if (!Agrees(level, *p)) continue;
      a_.at[level.category] = p->at;
      a_.where[level.category] = p->where;
      if (!AllHold(level.checks, a_)) continue;
      if (!Place(depth + 1)) {
        go = false;
        break;
      }
    }
    // Cleared on the way back so shallower levels judge their facts without this category.
    a_.at[level.category].fill(-1);
    a_.where[level.category].fill(-1);
    return go;
  }

  const Knowledge& known_;
  Knowledge* support_;
  WalkLimits limits_;
  std::vector<Arrangement>* kept_;
  int n_;
  Arrangement a_;
  bool impossible_ = false;
  long tried_ = 0;
  Walk walk_;
  std::vector<Level> levels_;
};

}  // namespace

Walk Explore(const Knowledge& known, const Facts& facts, unsigned categories,
             Knowledge* support, WalkLimits limits, std::vector<solver::Arrangement>* kept) {
  return Walker(known, facts, categories, support, limits, kept).Run();
}

}  // namespace qm::explain
