// The answer check after a drop, the places lit while a value is dragged (worked out at every
// refresh of the play window during a drag), and one record read and one record write of each
// data file: the work behind every drop, every recorded result and every library change. A
// write is durable (written beside, synced, renamed), so its wall time is mostly the disk's sync.
#include <benchmark/benchmark.h>

#include "core/play/answer_check.h"
#include "core/play/keyboard.h"
#include "core/records/fame_rec.h"
#include "core/records/library_recs.h"
#include "core/records/player_rec.h"
#include "core/records/saved_game_rec.h"
#include "core/records/record_file.h"
#include "test_world.h"

namespace {

void BM_CheckAnswers(benchmark::State& state) {
  qm::test::World w;
  for (int c = 0; c < 5; ++c)
    for (int p = 0; p < 5; ++p) w.game.Solution[c][p] = w.game.play.answers[c][p] = std::to_string(10 * c + p);
  w.game.play.answers[2][3].clear();
  for (auto _ : state) {
    w.game.CorrectCount = 0;
    benchmark::DoNotOptimize(qm::play::CheckAnswers(w.game));
  }
}
BENCHMARK(BM_CheckAnswers);

void BM_LegalTargets(benchmark::State& state) {
  qm::test::World w;
  for (int c = 0; c < 5; ++c)
    for (int p = 0; p < 5; ++p) w.game.play.choices[c][p] = std::to_string(10 * c + p);
  w.game.play.choices[1][2].clear();
  w.game.play.answers[1][4] = "12";
  const qm::PlaySpot source{qm::PlaySpot::AnswerCell, 1, 4};
  for (auto _ : state) benchmark::DoNotOptimize(qm::play::LegalTargets(w.game, source));
}
BENCHMARK(BM_LegalTargets);

// Reads record 7 of a file of `count` records of `Rec`, decodes it, encodes it and writes it back.
template <class Rec>
void BM_RecordReadAndWrite(benchmark::State& state, const char* name, int count, int maxRecords) {
  qm::test::TempFolder dir;
  const qm::records::RecordFile file(dir.path() / name, Rec::kSlot, maxRecords);
  std::vector<std::pair<int, qm::records::Bytes>> records;
  for (int n = 1; n <= count; ++n) records.emplace_back(n, Rec{}.Encode());
  file.WriteMany(records);
  qm::records::Bytes bytes;
  for (auto _ : state) {
    file.Read(7, bytes);
    file.Write(7, Rec::Decode(bytes).Encode());
  }
}
template <class Rec>
void Register(const char* name, int count, int maxRecords) {
  benchmark::RegisterBenchmark((std::string("BM_RecordReadAndWrite/") + name).c_str(),
                               BM_RecordReadAndWrite<Rec>, name, count, maxRecords)
      ->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
  using namespace qm::records;
  Register<PlayerRec>("PLAYER.TXT", 21, PlayerRec::kMaxRecords);
  Register<FameRec>("HOF.TXT", 16, 16);
  Register<PuzzleSetRec>("Puzzles.dat", 100, kMaxPuzzles);
  Register<ClueRec>("Clues.dat", 16 * kMaxPuzzles, 16 * kMaxPuzzles);
  Register<LogicRec>("Logic.dat", 12 * kMaxPuzzles + 1, 12 * kMaxPuzzles + 1);
  Register<SavedGameRec>("Ann.sav", 20, 20);
  return true;
}();

}  // namespace
