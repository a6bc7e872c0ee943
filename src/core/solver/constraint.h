#pragma once
// What a constraint is about: an arrangement of a puzzle's values over its positions. It
// knows nothing of the game, so any rule that reasons about "who stands where" can use it.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace qm::solver {

constexpr int kMaxSize = 5;  // positions, and categories

// Which value of each category stands at each position, and where each value stands. Values
// and positions are numbered from 0; a category not yet placed holds -1 throughout.
struct Arrangement {
  int positions = kMaxSize;
  std::array<std::array<std::int8_t, kMaxSize>, kMaxSize> at{};     // [category][position]
  std::array<std::array<std::int8_t, kMaxSize>, kMaxSize> where{};  // [category][value]
};

// A fact about an arrangement. `categories` names (bit c for category c) every category the
// test reads: the solver runs the test as soon as those are placed, and only then.
struct Constraint {
  unsigned categories = 0;
  std::function<bool(const Arrangement&)> holds;
  // Which statement of the puzzle the fact is part of (a clue says several facts at once);
  // -1 when nobody asked.
  int group = -1;
};
using Constraints = std::vector<Constraint>;

}  // namespace qm::solver
