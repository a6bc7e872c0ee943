// The answer check after a drop, the places lit while a value is dragged (worked out at every
// refresh of the play window during a drag), and one record read and one record write of the
// player file: the work behind every drop and every recorded result.
#include <benchmark/benchmark.h>

#include "core/play/answer_check.h"
#include "core/play/keyboard.h"
#include "core/records/player_rec.h"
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

void BM_PlayerRecordReadAndWrite(benchmark::State& state) {
  qm::test::TempFolder dir;
  const qm::records::RecordFile file(dir.path() / "PLAYER.TXT", qm::records::PlayerRec::kSlot,
                                    qm::records::PlayerRec::kMaxRecords);
  std::vector<std::pair<int, qm::records::Bytes>> players;
  for (int n = 1; n <= 21; ++n) {
    players.emplace_back(n, qm::records::FreshPlayerRecord("P" + std::to_string(n)).Encode());
  }
  file.WriteMany(players);
  qm::records::Bytes bytes;
  for (auto _ : state) {
    file.Read(7, bytes);
    auto rec = qm::records::PlayerRec::Decode(bytes);
    rec.GamesPlayed[0] += 1;
    file.Write(7, rec.Encode());
  }
}
BENCHMARK(BM_PlayerRecordReadAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
