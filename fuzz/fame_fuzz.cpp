// HOF.TXT, whatever it holds: start-up sets it up, games are counted and won at two levels,
// and the hall of fame and the statistics show it.
#include "core/session/end_of_game.h"
#include "core/session/scores.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::FuzzWorld w({{"HOF.TXT", qm::fuzz::Input(data, size)}});
  qm::Game& g = w.game;
  w.StartAs("Fuzz");
  for (int level : {1, 10}) {
    g.CurLevel = level;
    qm::session::CountGamePlayed(g);
    g.ClockMinutes = level;
    g.ClockSeconds = 59;
    qm::session::RecordSolvedGame(g);
    qm::session::ShowHallOfFame(g);
    qm::session::ToggleHallOfFameView(g);
    qm::session::ToggleHallOfFameView(g);
  }
  qm::session::LoadStatistics(g);
  return 0;
}
