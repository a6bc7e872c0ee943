// How long the solver takes to count every answer a dealt puzzle's clues allow, and how long
// a whole generation takes with its redraws, for each of the ten levels.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/generator/clues.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"
#include "core/solver/solver.h"
#include "test_world.h"

namespace {

// Puzzles differ in how hard they are to count, so each level is timed over many of them.
constexpr int kPuzzles = 64;

void BM_CountAnswers(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  qm::test::World w;
  qm::generator::LoadSystemData(w.game);
  w.game.CurLevel = level;
  std::vector<qm::solver::Constraints> puzzles;
  for (int i = 0; i < kPuzzles; ++i) {
    qm::generator::DealSolution(w.game);
    puzzles.push_back(qm::generator::ClueMeaning(w.game.Solution, level));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qm::solver::Count(puzzles[i++ % puzzles.size()], 1000));
  }
}
BENCHMARK(BM_CountAnswers)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

void BM_GenerateWithRedraws(benchmark::State& state) {
  qm::test::World w;
  qm::generator::LoadSystemData(w.game);
  w.game.CurLevel = static_cast<int>(state.range(0));
  for (auto _ : state) {
    qm::generator::Generate(w.game);
    benchmark::DoNotOptimize(w.game.ClueText);
  }
}
BENCHMARK(BM_GenerateWithRedraws)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

}  // namespace
