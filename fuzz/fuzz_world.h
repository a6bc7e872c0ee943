#pragma once
// A game on a data folder that holds exactly the files an input makes. One folder serves the
// whole fuzzing process and is emptied for each input; a scripted Ui answers every question
// with its default.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/session/players.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm::fuzz {

using Files = std::vector<std::pair<std::string, std::string>>;

inline const std::filesystem::path& Folder() {
  static const test::TempFolder folder;
  return folder.path();
}

struct FuzzWorld {
  explicit FuzzWorld(const Files& files)
      : game{ui, clock, random, Folders{Folder(), Folder() / "A"}} {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Folder())) {
      std::filesystem::remove_all(e.path(), ec);
    }
    for (const auto& [name, bytes] : files) test::WriteBytes(Folder() / name, bytes);
  }
  // Start-up, and the player chosen in the selection window.
  void StartAs(const std::string& player) {
    session::StartUp(game);
    game.enterPlayer.box = player;
    session::EnterPlayerOk(game);
  }
  test::ScriptedUi ui;
  test::FixedClock clock;
  test::SeededRandom random;
  Game game;
};

// The input cut at each "|||" into the named files, in order; missing parts make no file.
inline Files Split(const std::string& input, const std::vector<std::string>& names) {
  Files files;
  std::size_t start = 0;
  for (const std::string& name : names) {
    const std::size_t cut = input.find("|||", start);
    files.emplace_back(name, input.substr(start, cut == std::string::npos ? cut : cut - start));
    if (cut == std::string::npos) break;
    start = cut + 3;
  }
  return files;
}

inline std::string Input(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace qm::fuzz
