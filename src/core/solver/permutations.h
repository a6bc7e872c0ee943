#pragma once
// Every order of up to kMaxSize people, made once: the searches walk these tables instead of
// permuting as they go.
#include <array>
#include <cstdint>
#include <vector>

#include "core/solver/constraint.h"

namespace qm::solver {

// One order: the person at each position, and the position of each person.
struct Perm {
  std::array<std::int8_t, kMaxSize> at{};
  std::array<std::int8_t, kMaxSize> where{};
};

// The orders of n people (0 <= n <= kMaxSize).
const std::vector<Perm>& Perms(int n);

}  // namespace qm::solver
