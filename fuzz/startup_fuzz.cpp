// Start-up, choosing a player, the statistics and the personal data survive whatever the
// data files hold: the input is cut into PLAYER.TXT, HOF.TXT, Puzzles.dat and a .sav file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/session/startup.h"
#include "core/generator/personal_data.h"
#include "core/session/players.h"
#include "core/session/scores.h"
#include "test_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  qm::test::World w;
  const char* files[] = {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat", "Fuzz.sav"};
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t cut = input.find("|||", start);
    const std::string part = input.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    qm::test::WriteBytes(w.folder.path() / files[i], part);
    if (cut == std::string::npos) break;
    start = cut + 3;
  }
  qm::session::StartUp(w.game);
  w.game.enterPlayer.box = "Fuzz";
  qm::session::EnterPlayerOk(w.game);
  qm::session::LoadStatistics(w.game);
  qm::generator::LoadPersonalData(w.game);
  return 0;
}
