// The logic grid's hot paths: one Yes click with the re-marking of its block, the rebuild of
// an undo over 500 moves, and the reasoned hint on a grid full of marks.
#include <benchmark/benchmark.h>

#include <random>

#include "core/logicgrid/blocks.h"
#include "core/logicgrid/hint.h"
#include "core/logicgrid/marking.h"

namespace {

using qm::CellGrid;
using qm::Grid5;
using qm::LogicMove;

Grid5 Labels() {
  Grid5 g{};
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 5; ++i) g[c][i] = std::to_string(10 * c + i);
  return g;
}

std::vector<LogicMove> RandomMoves(int n) {
  std::mt19937 rng(5);
  std::vector<LogicMove> moves;
  for (int k = 0; k < n; ++k) moves.push_back({static_cast<int>(rng() % qm::kLogicCells), rng() % 3 != 0});
  return moves;
}

void BM_YesClick(benchmark::State& state) {
  const Grid5 labels = Labels();
  CellGrid grid = qm::logicgrid::Replay(RandomMoves(60), 60, labels);
  int cell = 0;
  for (auto _ : state) {
    qm::logicgrid::Apply(grid, {cell, true}, labels);
    cell = (cell + 7) % qm::kLogicCells;
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BM_YesClick);

void BM_ReplayMoves500(benchmark::State& state) {
  const Grid5 labels = Labels();
  const auto moves = RandomMoves(500);
  for (auto _ : state) benchmark::DoNotOptimize(qm::logicgrid::Replay(moves, 500, labels));
}
BENCHMARK(BM_ReplayMoves500)->Unit(benchmark::kMicrosecond);

void BM_HintOnAFullGrid(benchmark::State& state) {
  const Grid5 labels = Labels();
  qm::LogicGridState logic;
  logic.rowLabels = logic.columnTexts = labels;
  logic.grid = qm::logicgrid::Replay(RandomMoves(500), 500, labels);
  Grid5 solution = labels;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qm::logicgrid::Hint(logic, {solution, 5, 5, false}));
  }
}
BENCHMARK(BM_HintOnAFullGrid);

}  // namespace
