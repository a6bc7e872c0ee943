// Puzzles.dat, whatever it holds: start-up lists the library and each listed puzzle is chosen
// in the options window.
#include "core/game/game_state.h"
#include "core/session/options.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::FuzzWorld w({{"Puzzles.dat", qm::fuzz::Input(data, size)}});
  qm::Game& g = w.game;
  w.StartAs("Fuzz");
  for (int entry = 1; entry <= qm::SetCount(g); ++entry) qm::session::ChoosePuzzleSet(g, entry);
  qm::session::ChoosePuzzleSet(g, 0);
  return 0;
}
