/*
 * Builds, once per process, every order of 0 to kMaxSize people, each with its inverse, for the
 * solver to walk.
 */
#include "core/solver/permutations.h"

#include <algorithm>

namespace qm::solver {

namespace {

std::vector<Perm> MakePerms(int n) {
  std::vector<Perm> perms;
  std::array<std::int8_t, kMaxSize> at;
  at.fill(-1);
  for (int p = 0; p < n; ++p) at[p] = static_cast<std::int8_t>(p);
  // Starting from the identity, next_permutation yields all n! orders once each: 6 for n = 3, and
  // one empty order for n = 0.
  do {
    Perm perm{at, {}};
    perm.where.fill(-1);
    for (int p = 0; p < n; ++p) perm.where[at[p]] = static_cast<std::int8_t>(p);
    perms.push_back(perm);
  } while (std::next_permutation(at.begin(), at.begin() + n));
  return perms;
}

}  // namespace

const std::vector<Perm>& Perms(int n) {
  static const std::array<std::vector<Perm>, kMaxSize + 1> tables = {
      MakePerms(0), MakePerms(1), MakePerms(2), MakePerms(3), MakePerms(4), MakePerms(5)};
  return tables[n];
}

}  // namespace qm::solver
