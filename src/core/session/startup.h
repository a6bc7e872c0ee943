#pragma once
#include <optional>

#include "core/game/folder_lock.h"
#include "core/game/game_state.h"

namespace qm::session {

// Takes the data folder for this game before anything reads or writes there, for as long as
// the lock lives. When another game has it, says so and returns nullopt: the game then ends
// without touching a file.
std::optional<FolderLock> ClaimDataFolder(Game& g);

// Loads the options window: the initial state, the texts, the puzzle library list, the hall
// of fame and the player list; ends by showing the player selection window.
void StartUp(Game& g);

// Lists the puzzles of Puzzles.dat into SetNames / SetRecNos and finds NextSetRec.
void ListPuzzleLibrary(Game& g);

}  // namespace qm::session
