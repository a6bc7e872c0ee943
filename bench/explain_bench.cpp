// "Explain Next Step" over the states a player passes through: for each level, puzzles are
// dealt and solved by following the explanations on both grids, and every state met on the
// way is explained again here. Counters: the slowest explanation and the median, in
// milliseconds of this thread's processor time, and the share under 5 ms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/explain/profile.h"
#include "core/session/explain_events.h"
#include "standard_game.h"

namespace {

using qm::explain::Board;
using qm::explain::Grid;

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Path {
  std::unique_ptr<qm::test::World> world;
  qm::explain::Puzzle puzzle;
  std::vector<Board> states;
};

// The states met while solving `puzzles` puzzles of the level on either grid.
std::vector<Path> Paths(int level, int puzzles) {
  std::vector<Path> paths;
  for (int i = 0; i < puzzles; ++i) {
    Path path{std::make_unique<qm::test::World>(), {}, {}};
    for (int k = 0; k < 31 * i + level; ++k) path.world->random.Next();
    qm::test::StartStandardGame(*path.world, level);
    path.puzzle = *qm::session::ExplainedPuzzle(path.world->game);
    for (Grid grid : {Grid::Logic, Grid::Answers}) {
      qm::explain::Marks marks;
      for (int step = 0; step < 400; ++step) {
        path.states.push_back({grid, marks});
        const auto e = qm::explain::Explain(path.puzzle, {grid, marks});
        if (!e.fact || e.step == qm::explain::Step::Nothing) break;
        const auto next = qm::explain::Play(path.puzzle, grid, marks, 1);
        if (next.marks == marks) break;
        marks = next.marks;
        if (next.solved) break;
      }
    }
    paths.push_back(std::move(path));
  }
  return paths;
}

void BM_ExplainAlongSolvingPaths(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::vector<Path> paths = Paths(level, 4);
  std::vector<double> ms;
  for (auto _ : state) {
    for (const Path& p : paths) {
      for (const Board& b : p.states) {
        const double start = ThreadMs();
        benchmark::DoNotOptimize(qm::explain::Explain(p.puzzle, b));
        ms.push_back(ThreadMs() - start);
      }
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["states"] = static_cast<double>(ms.size()) / state.iterations();
  state.counters["max_ms"] = ms.back();
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["under_5ms"] =
      static_cast<double>(std::lower_bound(ms.begin(), ms.end(), 5.0) - ms.begin()) / ms.size();
}
BENCHMARK(BM_ExplainAlongSolvingPaths)->DenseRange(1, 10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
