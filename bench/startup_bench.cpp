// How long start-up takes on a folder holding a full player file, a hall of fame and a
// library of a hundred puzzles: the files are read and listed, nothing is written.
#include <benchmark/benchmark.h>

#include "core/session/startup.h"
#include "core/records/fame_rec.h"
#include "core/records/library_recs.h"
#include "core/records/player_rec.h"
#include "core/records/record_file.h"
#include "test_world.h"

namespace {

void FillFolder(const std::filesystem::path& dir) {
  std::vector<std::pair<int, qm::records::Bytes>> players, fame, sets;
  players.emplace_back(1, qm::records::FreshGuestRecord("guest").Encode());
  for (int n = 2; n <= 21; ++n) {
    players.emplace_back(n, qm::records::FreshPlayerRecord("Player" + std::to_string(n)).Encode());
  }
  for (int n = 1; n <= 16; ++n) {
    qm::records::FameRec r;
    r.RecIndex = n - 1;
    fame.emplace_back(n, r.Encode());
  }
  for (int n = 1; n <= 100; ++n) {
    qm::records::PuzzleSetRec r;
    r.PuzzleNo = n;
    r.PuzzleName = "Puzzle " + std::to_string(n);
    sets.emplace_back(n, r.Encode());
  }
  using qm::records::RecordFile;
  RecordFile(dir / "PLAYER.TXT", 200, qm::records::PlayerRec::kMaxRecords).WriteMany(players);
  RecordFile(dir / "HOF.TXT", 200, 16).WriteMany(fame);
  RecordFile(dir / "Puzzles.dat", 933, qm::records::kMaxPuzzles).WriteMany(sets);
}

void BM_StartUp(benchmark::State& state) {
  qm::test::TempFolder dir;
  FillFolder(dir.path());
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
