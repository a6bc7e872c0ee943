#pragma once
// An exact solver: how many arrangements fit a set of constraints.
#include "core/solver/constraint.h"

namespace qm::solver {

struct Shape {
  int positions = kMaxSize;
  int categories = kMaxSize;
};

// Counts the arrangements that fit every constraint, stopping once `limit` are found (so a
// result equal to `limit` means "at least that many").
int Count(const Constraints& constraints, int limit, Shape shape = {});

// Whether one complete arrangement fits every constraint.
bool Fits(const Constraints& constraints, const Arrangement& arrangement);

// The arrangement in which every category's value v stands at position v.
Arrangement Identity(Shape shape = {});
// An arrangement of that many positions in which nothing is placed yet.
Arrangement Unplaced(int positions);

}  // namespace qm::solver
