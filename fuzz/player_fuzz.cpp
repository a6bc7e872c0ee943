// PLAYER.TXT, whatever it holds: start-up lists it, each listed player is chosen, and a new
// player starts and wins a game, changes options and is deleted.
#include "core/records/fields.h"
#include "core/session/end_of_game.h"
#include "core/session/players.h"
#include "core/session/scores.h"
#include "core/session/startup.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qm::fuzz::FuzzWorld w({{"PLAYER.TXT", qm::fuzz::Input(data, size)}});
  qm::Game& g = w.game;
  qm::session::StartUp(g);
  const auto listed = g.PlayerNames;
  for (std::size_t i = 0; i < listed.size() && i < 3; ++i) {
    g.enterPlayer.box = qm::records::TrimRight(listed[i]);
    qm::session::EnterPlayerOk(g);
  }
  g.enterPlayer.box = "Fuzz";
  qm::session::EnterPlayerOk(g);
  qm::session::CountGamePlayed(g);
  g.ClockMinutes = 3;
  g.ClockSeconds = 7;
  qm::session::RecordSolvedGame(g);
  qm::session::LoadStatistics(g);
  qm::session::ActivatePlayerOptions(g);
  qm::session::PlayerOptionsOk(g);
  g.enterPlayer.box = "Fuzz";
  w.ui.answers.push_back(qm::Answer::Yes);
  qm::session::EnterPlayerDelete(g);
  return 0;
}
