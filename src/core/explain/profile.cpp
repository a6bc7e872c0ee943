/*
 * Replays Explain on its own copy of the marks, applying each step's settled cells as the player
 * would, and records the steps taken, the deepest kind needed and whether every answer ended
 * placed.
 */
#include "core/explain/profile.h"

#include <algorithm>

namespace qm::explain {

namespace {

// Bookkeeping counts as depth 0, like the stopping steps, so it never raises deepest.
int Depth(const Explanation& e) {
  switch (e.step) {
    case Step::OneClue: return 1;
    case Step::TwoClues: return 2;
    case Step::Fewest: return 3;
    default: return 0;
  }
}

bool AllPlaced(const Puzzle& p, const Marks& marks) {
  const auto answers = Answers(marks);
  for (int c = 0; c < p.shape.categories; ++c)
    for (int q = 0; q < p.shape.positions; ++q)
      if (answers[c][q] < 0) return false;
  return true;
}

}  // namespace

std::array<std::array<int, solver::kMaxSize>, solver::kMaxSize> Answers(const Marks& marks) {
  std::array<std::array<int, solver::kMaxSize>, solver::kMaxSize> answers;
  for (auto& row : answers) row.fill(-1);
  for (const Mark& m : marks)
    if (m.yes && m.cell.a == 0) answers[m.cell.b - 1][m.cell.u] = m.cell.w;
  return answers;
}

Profile Play(const Puzzle& puzzle, Grid grid, Marks start, int maxSteps) {
  Profile profile;
  profile.marks = std::move(start);
  while (profile.steps < maxSteps && !AllPlaced(puzzle, profile.marks)) {
    const Explanation e = Explain(puzzle, {grid, profile.marks});
    // Counted before the checks below, so an explanation that ends the play is counted too.
    ++profile.steps;
    if (!e.fact || e.step == Step::WrongMark || e.step == Step::Nothing) break;
    profile.deepest = std::max(profile.deepest, Depth(e));
    for (const Mark& fact : e.settled) {
      if (grid == Grid::Logic) {
        MarkOnGrid(profile.marks, fact, puzzle.shape.positions);
      } else {
        // An answer cell holds one value, and a value stands in one cell.
        const Cell& c = fact.cell;
        // This also removes an earlier mark of this same cell, so the fact is not held twice.
        std::erase_if(profile.marks, [&](const Mark& m) {
          return m.cell.b == c.b && (m.cell.u == c.u || m.cell.w == c.w);
        });
        profile.marks.push_back(fact);
      }
    }
  }
  profile.solved = AllPlaced(puzzle, profile.marks);
  return profile;
}

}  // namespace qm::explain
