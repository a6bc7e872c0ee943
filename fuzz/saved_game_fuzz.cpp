// A saved game, whatever it holds, as the player's personal data: loaded (and resumed, when it
// holds a game in progress), then saved again.
#include "core/session/new_game.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::FuzzWorld w({{"Fuzz.sav", qm::fuzz::Input(data, size)}});
  qm::Game& g = w.game;
  w.StartAs("Fuzz");
  qm::session::LoadPersonalData(g);
  qm::session::SavePersonalData(g);
  return 0;
}
