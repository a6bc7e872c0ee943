// A saved game, whatever it holds, as the player's personal data: loaded (and resumed, when it
// holds a game in progress), then saved again; and restored in progress and to replay from
// the restore window, then saved from the save window.
#include "core/session/new_game.h"
#include "core/session/logic_events.h"
#include "core/session/saved_games.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::FuzzWorld w({{"Fuzz.sav", qm::fuzz::Input(data, size)}});
  qm::Game& g = w.game;
  w.StartAs("Fuzz");
  qm::session::LoadPersonalData(g);
  qm::session::SavePersonalData(g);
  qm::session::ShowRestoreGame(g);
  qm::session::RestoreInProgress(g);
  qm::session::LogicClick(g, 6, true);
  qm::session::UndoLastMove(g);
  qm::session::RestoreToReplay(g);
  qm::session::ShowSaveGame(g);
  qm::session::SaveGame(g);
  return 0;
}
