// Saving and restoring a logic-grid game of 500 moves: the file written whole, and the file
// read, checked and restored in progress on a data folder.
#include <benchmark/benchmark.h>

#include "core/game/data_files.h"
#include "core/game/saved_game_file.h"
#include "core/savedgames/saved_game.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace {

// A game on the logic grid with 500 No clicks made (none of them ends it).
struct LongGame : qm::test::World {
  LongGame() {
    game.logicGridAvailable = true;
    qm::session::StartUp(game);
    game.enterPlayer.box = "Bench";
    qm::session::EnterPlayerOk(game);
    qm::session::OptionsDataClick(game, 1);
    qm::session::OptionsGridClick(game, 1);
    qm::session::OptionsGenerate(game);
    for (int i = 0; i < 500; ++i) qm::session::LogicClick(game, 1 + (i * 37) % 374, false);
    game.saveWin.filename = game.restoreWin.filename = "bench";
    game.saveWin.loaded = game.restoreWin.loaded = true;
  }
};

void BM_SaveGame(benchmark::State& state) {
  LongGame w;
  for (auto _ : state) qm::session::SaveGame(w.game);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_SavedGameBytes(benchmark::State& state) {
  LongGame w;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qm::SavedGameBytes(qm::savedgames::FullSave(w.game, 0)));
  }
}
BENCHMARK(BM_SavedGameBytes)->Unit(benchmark::kMicrosecond);

void BM_RestoreInProgress(benchmark::State& state) {
  LongGame w;
  qm::session::SaveGame(w.game);
  for (auto _ : state) {
    qm::session::RestoreInProgress(w.game);
    w.ui.messages.clear();
  }
}
BENCHMARK(BM_RestoreInProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
