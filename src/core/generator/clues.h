#pragma once
// The clue builders of the ten levels.
#include "core/game/game_state.h"

namespace qm::generator {

// Number of clues each level writes (index 1..10).
int ClueCount(int level);

// Writes ClueOrder, ClueText, ClueTextEnglish and the clue strip's maximum for the level,
// from the Solution.
void BuildClues(Game& g, int level);

}  // namespace qm::generator
