#pragma once
// The clues as the lists of all clues show them, and the ones the player crossed out.
#include <string>
#include <vector>

#include "core/game/game_state.h"

namespace qm::play {

// Every clue of the game in display order, blanks trimmed from both ends.
std::vector<std::string> ClueList(const Game& g);

// Crosses the clue in display slot `slot` out, or brings it back; a slot without a clue is
// left alone.
void ToggleClue(Game& g, int slot);

}  // namespace qm::play
