// Start-up, choosing a player, the statistics and the personal data survive whatever the
// data folder holds: the input is cut at "|||" into PLAYER.TXT, HOF.TXT, Puzzles.dat, the
// player's personal file and a journal of an interrupted result.
#include "core/generator/personal_data.h"
#include "core/session/scores.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::FuzzWorld w(qm::fuzz::Split(
      qm::fuzz::Input(data, size),
      {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat", "Fuzz.sav", "quillmere.journal"}));
  w.StartAs("Fuzz");
  qm::session::LoadStatistics(w.game);
  qm::generator::LoadPersonalData(w.game);
  return 0;
}
