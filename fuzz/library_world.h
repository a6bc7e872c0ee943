#pragma once
// The reference library in the fuzzing folder, with whatever else an input adds, started twice:
// the second start finds nothing left to finish or to repair and says nothing.
#include <filesystem>
#include <string>

#include "core/game/data_files.h"
#include "fuzz_world.h"

namespace qm::fuzz {

inline Files ReferenceLibrary() {
  static const Files files = [] {
    Files out;
    for (const char* name : {kPuzzlesFile, kCluesFile, kLogicFile, kPlayerFile, kFameFile}) {
      out.emplace_back(name, test::ReadBytes(test::Fixture(name)));
    }
    return out;
  }();
  return files;
}

// Starts the game again on the folder as it is; traps when it says or changes anything.
inline void StartsAgainQuietly() {
  const auto before = test::Snapshot(Folder());
  test::ScriptedUi ui;
  test::FixedClock clock;
  test::SeededRandom random;
  Game game{ui, clock, random, Folders{Folder(), Folder() / "A"}};
  session::StartUp(game);
  if (!ui.messages.empty() || test::Snapshot(Folder()) != before) __builtin_trap();
}

}  // namespace qm::fuzz
