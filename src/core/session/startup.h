#pragma once
#include "core/game/game_state.h"

namespace qm::session {

// Loads the options window: the initial state, the texts, the puzzle library list, the hall
// of fame and the player list; ends by showing the player selection window.
void StartUp(Game& g);

// Lists the puzzles of Puzzles.dat into SetNames / SetRecNos and finds NextSetRec.
void ListPuzzleLibrary(Game& g);

}  // namespace qm::session
