#include "core/session/explain_authored.h"

#include <algorithm>

#include "core/game/library_files.h"
#include "core/library/editor.h"
#include "core/records/fields.h"
#include "core/validation/facts.h"
#include "core/validation/snippets.h"

namespace qm::session {

namespace {

// The game's own numbering of values is their place in the solution, so the solution is the
// arrangement that puts every value at its own number.
solver::Arrangement SolutionArrangement(int positions) {
  solver::Arrangement a;
  a.positions = positions;
  for (auto& row : a.at) row.fill(-1);
  for (auto& row : a.where) row.fill(-1);
  for (int c = 0; c < solver::kMaxSize; ++c) {
    for (int q = 0; q < positions; ++q) {
      a.at[c][q] = static_cast<std::int8_t>(q);
      a.where[c][q] = static_cast<std::int8_t>(q);
    }
  }
  return a;
}

// The answers of the set as the editor holds them, [category][position].
Grid5 AnswersOf(const records::PuzzleSetRec& set) {
  Grid5 answers{};
  for (int c = 0; c < 5; ++c)
    for (int p = 0; p < 5; ++p) answers[c][p] = records::Trim(set.Answers[p][c]);
  return answers;
}

}  // namespace

AuthoredFacts LoadAuthoredFacts(Game& g) {
  if (!g.PlayingSet) return AuthoredFacts::Ready;
  if (!g.constraints.list.empty() && g.constraints.madeFor == g.Solution) return AuthoredFacts::Ready;
  const int number = g.CurSetRec;
  CluePieces pieces;
  std::array<records::LogicRec, kSetClues> logic{};
  if (number <= 0 || !ReadCluePieces(g, number, pieces)) return AuthoredFacts::FileFailed;
  for (int c = 0; c < kSetClues; ++c) {
    if (!ReadLogic(g, number, c + 1, logic[c])) return AuthoredFacts::FileFailed;
  }
  // The game numbers only the clue pieces that hold text; logic under another piece, or under
  // a library entry whose clues are no longer the game's, speaks of no clue shown.
  std::array<int, kSetClues> shownAs{};
  int shown = 0;
  for (int k = 0; k < kSetClues; ++k) {
    const bool hasText = !records::Trim(pieces[k]).empty();
    shownAs[k] = hasText ? shown : -1;
    if (hasText && (shown >= g.SetClueCount || g.SetClueTexts[shown] != pieces[k])) {
      return AuthoredFacts::NoLogic;
    }
    if (hasText) ++shown;
  }
  const records::PuzzleSetRec& set = g.PuzzleSetRec;
  const int positions = g.NumPositions;
  const auto objects = library::SecondObjects(AnswersOf(set), set.NumPos, set.NumCatg,
                                              records::HasPositions(set));
  const validation::SnippetReading reading = validation::ReadSnippets(logic, objects, positions);
  solver::Constraints facts;
  const solver::Arrangement solution = SolutionArrangement(positions);
  for (solver::Constraint& f : validation::SnippetFacts(reading.table, positions)) {
    if (f.group < 0 || f.group >= kSetClues || shownAs[f.group] < 0) continue;
    if ((f.categories >> g.NumCategories) != 0 || !f.holds(solution)) return AuthoredFacts::DoesNotFit;
    f.group = shownAs[f.group];
    facts.push_back(std::move(f));
  }
  if (facts.empty()) return AuthoredFacts::NoLogic;
  g.constraints = {g.Solution, std::move(facts)};
  return AuthoredFacts::Ready;
}

}  // namespace qm::session
