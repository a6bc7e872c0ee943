#pragma once
// A world for saved-game tests: the reference library and player, a game generated or played,
// saved and restored through the windows' calls, and the file read back as bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/fame_rec.h"
#include "core/records/fields.h"
#include "core/records/player_rec.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {

// The file as bytes, read at the offsets of the layout without the game's own decoder.
struct SavedBytes {
  std::string bytes;
  std::string Text(int rec, int offset, int width) const {
    return bytes.substr(static_cast<std::size_t>((rec - 1) * 3000 + offset), width);
  }
  int Int(int rec, int offset) const {
    const auto at = static_cast<std::size_t>((rec - 1) * 3000 + offset);
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
  }
  // The 15-character text field i (0 = DataName ... 19 = SolutionClothes).
  std::string Field(int rec, int i) const { return Text(rec, 317 + 15 * i, 15); }
  int Move(int rec, int k) const { return Int(rec, 1744 + 2 * k); }
};

inline std::string Pad(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

// The reference library and a player chosen (Alice, who has played before); the options
// window shows. The logic grid is offered, as by the windows.
struct Saves : test::World {
  Saves() {
    for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat", "Clues.dat", "Logic.dat"}) {
      test::CopyFixture(f, folder.path());
    }
    game.logicGridAvailable = true;
    session::StartUp(game);
    game.enterPlayer.box = "Alice";
    session::EnterPlayerOk(game);
    ui.messages.clear();
  }
  // Generates a game of the chosen puzzle with the system data.
  void Play(int entry, bool logicGrid, int level = 4) {
    session::ChoosePuzzleSet(game, entry);
    session::OptionsDataClick(game, 1);
    session::OptionsGridClick(game, logicGrid ? 1 : 0);
    game.options.level = level;
    session::OptionsGenerate(game);
    ui.messages.clear();
  }
  void Save(const std::string& name) {
    session::ShowSaveGame(game);
    session::SaveGameName(game, name);
    session::SaveGame(game);
  }
  void Restore(const std::string& name, bool replay = false) {
    session::ShowRestoreGame(game);
    session::RestoreGameName(game, name);
    replay ? session::RestoreToReplay(game) : session::RestoreInProgress(game);
  }
  SavedBytes File(const std::string& name) const { return {test::ReadBytes(folder.path() / name)}; }
  records::FameRec Fame(int n) const {
    const std::string b = test::ReadBytes(folder.path() / "HOF.TXT");
    return records::FameRec::Decode(records::Bytes(b.begin() + (n - 1) * 200, b.begin() + n * 200));
  }
  records::PlayerRec Player() const {
    const std::string b = test::ReadBytes(folder.path() / "PLAYER.TXT");
    return records::PlayerRec::Decode(records::Bytes(b.begin() + 200, b.begin() + 400));
  }
  std::string Last() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
  void Click(int cell, bool yes) { session::LogicClick(game, cell, yes); }
};

// Each cell's mark, shade and tag, and the grid's answers after them.
inline std::vector<std::string> Marks(const CellGrid& grid) {
  std::vector<std::string> out;
  for (const LogicCell& c : grid.cells) {
    out.push_back(std::to_string(static_cast<int>(c.caption)) +
                  std::to_string(static_cast<int>(c.state)) + std::to_string(static_cast<int>(c.tag)));
  }
  for (const auto& row : grid.answers) out.insert(out.end(), row.begin(), row.end());
  return out;
}

}  // namespace qm
