#pragma once
// What a player knows about a puzzle, as a logic grid knows it: for every two of its
// dimensions (the positions, and each category), which value of the one may still belong to
// the same person as which value of the other. Dimension 0 is the positions; dimension c + 1
// is category c. Values are numbered as the clues' meanings number them.
#include <array>
#include <cstdint>
#include <vector>

#include "core/solver/constraint.h"

namespace qm::explain {

constexpr int kDims = solver::kMaxSize + 1;

// One cell of the grid: value u of dimension a with value w of dimension b (a < b).
struct Cell {
  int a = 0, u = 0, b = 0, w = 0;
  bool operator==(const Cell&) const = default;
};

// A cell the player marked: Yes (the same person) or No.
struct Mark {
  Cell cell;
  bool yes = true;
  bool operator==(const Mark&) const = default;
};
using Marks = std::vector<Mark>;

struct Shape {
  int positions = 5;
  int categories = 5;
  int dims() const { return categories + 1; }
};

class Knowledge {
 public:
  explicit Knowledge(Shape shape);

  Shape shape() const { return shape_; }
  // The values of b still possible beside value u of a, one bit each.
  std::uint8_t Possible(int a, int u, int b) const { return poss_[a][b][u]; }
  bool Allows(const Cell& c) const { return poss_[c.a][c.b][c.u] >> c.w & 1; }
  // Settled: the cell is the one possible partner on its row.
  bool Certain(const Cell& c) const { return poss_[c.a][c.b][c.u] == (1u << c.w); }
  void Set(const Mark& m);
  // The grid's own bookkeeping, until nothing more follows: a Yes rules out the rest of its
  // row and column, the last open cell of a row is a Yes, and a person's values share what
  // each allows of a third dimension. False when some row is left with no possible cell.
  bool Close();
  // Keeps only what `support` allows too.
  void Narrow(const Knowledge& support);
  bool operator==(const Knowledge&) const = default;

  // Nothing possible anywhere: the start of an OR of supports.
  static Knowledge Nothing(Shape shape);
  void Allow(int a, int u, int b, int w);

 private:
  void Keep(int a, int u, int b, std::uint8_t bits);
  Shape shape_;
  std::array<std::array<std::array<std::uint8_t, solver::kMaxSize>, kDims>, kDims> poss_{};
};

}  // namespace qm::explain
