#include "core/logicgrid/cell_zero.h"

#include <algorithm>

#include "core/logicgrid/marking.h"

namespace qm::logicgrid {

namespace {

// One way of reading the moves on cell 0 so far, and the grid it leads to.
struct Reading {
  CellGrid grid;
  std::vector<bool> yes;  // per move on cell 0, in order
};

bool SameMarks(const CellGrid& a, const CellGrid& b) {
  for (int c = 0; c < kLogicCells; ++c) {
    const LogicCell &x = a.cells[c], &y = b.cells[c];
    if (x.caption != y.caption || x.state != y.state || x.tag != y.tag) return false;
  }
  return a.answers == b.answers;
}

// How far a grid is from the one shown: a wrong mark or shade weighs more than a wrong tag.
int Distance(const CellGrid& a, const CellGrid& shown) {
  int d = 0;
  for (int c = 0; c < kLogicCells; ++c) {
    const LogicCell &x = a.cells[c], &y = shown.cells[c];
    if (x.caption != y.caption || x.state != y.state) d += 2;
    if (x.tag != y.tag) d += 1;
  }
  return d;
}

// Readings that lead to the same grid go on alike, so one of them is enough; the number of
// different grids a run of clicks on one cell leads to stays small, and is bounded here all the
// same.
constexpr std::size_t kMaxReadings = 64;

}  // namespace

std::vector<LogicMove> SettleCellZero(std::vector<LogicMove> moves, int count,
                                      const CellGrid& shown, const Grid5& rowLabels) {
  count = std::clamp(count, 0, static_cast<int>(moves.size()));
  const bool any = std::any_of(moves.begin(), moves.begin() + count,
                               [](const LogicMove& m) { return m.cell == 0; });
  if (!any) return moves;
  std::vector<Reading> readings(1);
  for (int k = 0; k < count; ++k) {
    if (moves[k].cell != 0) {
      for (Reading& r : readings) Apply(r.grid, moves[k], rowLabels);
      continue;
    }
    std::vector<Reading> next;
    for (const Reading& r : readings) {
      for (const bool yes : {true, false}) {
        Reading branch = r;
        Apply(branch.grid, {0, yes}, rowLabels);
        branch.yes.push_back(yes);
        const bool known = std::any_of(next.begin(), next.end(), [&](const Reading& o) {
          return SameMarks(o.grid, branch.grid);
        });
        if (!known && next.size() < kMaxReadings) next.push_back(std::move(branch));
      }
    }
    readings = std::move(next);
  }
  const auto best = std::min_element(readings.begin(), readings.end(),
                                     [&](const Reading& a, const Reading& b) {
                                       return Distance(a.grid, shown) < Distance(b.grid, shown);
                                     });
  std::size_t i = 0;
  for (int k = 0; k < count; ++k) {
    if (moves[k].cell == 0) moves[k].yes = best->yes[i++];
  }
  return moves;
}

}  // namespace qm::logicgrid
