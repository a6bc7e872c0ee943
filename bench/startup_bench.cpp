// How long start-up takes on a folder holding a full player file, a hall of fame and a
// library of a hundred puzzles: the files are read and listed, nothing is written.
#include <benchmark/benchmark.h>

#include "core/session/startup.h"
#include "full_folder.h"
#include "test_world.h"

namespace {

void BM_StartUp(benchmark::State& state) {
  qm::test::TempFolder dir;
  qm::bench::FillFolder(dir.path());
  for (auto _ : state) {
    qm::test::ScriptedUi ui;
    qm::test::FixedClock clock;
    qm::test::SeededRandom random;
    qm::Game game(ui, clock, random, qm::Folders{dir.path(), dir.path() / "A"});
    qm::session::StartUp(game);
    benchmark::DoNotOptimize(game.PlayerNames);
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
