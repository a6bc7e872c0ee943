// How long a validation takes for the largest puzzle, 5 positions by 5 categories: with a
// complete set of snippets that the deductions alone prove, and with a set that needs the
// hypotheses. Every step is recorded, as it is for the window.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "core/validation/matrix.h"
#include "core/validation/snippets.h"
#include "core/validation/solver.h"

namespace {

using namespace qm;
using namespace qm::validation;

// Five categories of five answers; row 0 holds the names that the other rows are tied to.
const std::vector<std::vector<std::string>> kAnswers = {
    {"ANN", "BEN", "CY", "DOT", "ED"},
    {"CAP", "FEZ", "HOOD", "BERET", "BRAID"},
    {"20", "31", "42", "53", "64"},
    {"61", "63", "65", "67", "69"},
    {"100", "120", "140", "160", "180"}};

// The five position objects come first, then the 25 answers in category order, 30 in all: "CAP",
// for example, is at index 5 + 5×1 + 0 = 10.
std::vector<std::string> Objects() {
  std::vector<std::string> out;
  for (int p = 1; p <= 5; ++p) out.push_back("Position " + std::to_string(p));
  for (const auto& c : kAnswers) out.insert(out.end(), c.begin(), c.end());
  return out;
}

// Four names placed, and four answers of each other category tied to a name.
std::array<records::LogicRec, kSetClues> CompleteSnippets() {
  // Value-initialised, so every clue and row not written below stays empty.
  std::array<records::LogicRec, kSetClues> clues{};
  for (int c = 0; c < 5; ++c) {
    // Only four of the five rows are filled, so each category's fifth answer is left to be
    // deduced; in category 0 a name is tied to its position, and in the others an answer is tied
    // to the name of the same index, so clues[1] row 2 reads "HOOD is same as CY".
    for (int p = 0; p < 4; ++p) {
      clues[c].ObjectA[p] = kAnswers[c][p];
      clues[c].Isnot[p] = "is";
      clues[c].Logic[p] = "same as";
      clues[c].ObjectB[p] = c == 0 ? "Position " + std::to_string(p + 1) : kAnswers[0][p];
    }
  }
  return clues;
}

// Cleared first, so course holds only the last validation's events.
void Record(ValMatrix& m, SnippetTable& table, std::vector<ValEvent>& course) {
  course.clear();
  Validate(m, table, [&course](const ValEvent& e) { course.push_back(e); });
}

void BM_ValidateCompleteSnippets(benchmark::State& state) {
  const auto objects = Objects();
  const auto clues = CompleteSnippets();
  std::vector<ValEvent> course;
  for (auto _ : state) {
    // Reading and matrix are rebuilt in every iteration because Validate takes them by reference
    // and works on them.
    SnippetReading reading = ReadSnippets(clues, objects, 5);
    ValMatrix m = BuildMatrix(5, static_cast<int>(objects.size()));
    Record(m, reading.table, course);
    benchmark::DoNotOptimize(course.data());
  }
  // The step count of the last iteration.
  state.counters["steps"] = static_cast<double>(course.size());
}
BENCHMARK(BM_ValidateCompleteSnippets)->Unit(benchmark::kMicrosecond);

// Positions and order only: proved through hypotheses.
void BM_ValidateByHypotheses(benchmark::State& state) {
  using R = Relation;
  const SnippetTable table = {
      {true, 5, true, 0, R::SameAs, 5},   {true, 14, true, 1, R::Before, 15},
      {true, 12, true, 0, R::SameAs, 12}, {true, 19, true, 1, R::Before, 15},
      {true, 17, true, 2, R::Before, 14}, {true, 12, true, 3, R::Before, 25},
      {true, 18, false, 0, R::SameAs, 26}, {true, 2, true, 0, R::Before, 28},
      {true, 3, false, 0, R::NextTo, 25}, {true, 21, true, 0, R::SameAs, 1},
      {true, 3, false, 0, R::NextTo, 30}, {true, 6, true, 1, R::Before, 12},
      {true, 8, false, 0, R::NextTo, 25}, {true, 2, true, 0, R::Before, 10},
      {true, 18, true, 0, R::SameAs, 3},  {true, 24, true, 0, R::NextTo, 10},
      {true, 15, false, 0, R::SameAs, 2}, {true, 14, true, 0, R::NextTo, 8},
      {true, 11, true, 1, R::Before, 17}, {true, 1, true, 2, R::Before, 28},
      {true, 13, true, 0, R::SameAs, 23}};
  std::vector<ValEvent> course;
  // NotUnique until a run proves otherwise, so a loop that never runs also reports the error.
  Outcome outcome = Outcome::NotUnique;
  for (auto _ : state) {
    // Copied each iteration, since Validate takes the table by reference.
    SnippetTable t = table;
    ValMatrix m = BuildMatrix(5, 30);
    course.clear();
    outcome = Validate(m, t, [&course](const ValEvent& e) { course.push_back(e); });
    benchmark::DoNotOptimize(course.data());
  }
  // Only the last iteration's outcome is checked.
  if (outcome != Outcome::Correct) state.SkipWithError("the puzzle was not proved");
  state.counters["steps"] = static_cast<double>(course.size());
}
BENCHMARK(BM_ValidateByHypotheses)->Unit(benchmark::kMicrosecond);

}  // namespace
