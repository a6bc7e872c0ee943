#pragma once
// The two choices that shape a game: the level and the logic grid.
#include "core/game/game_state.h"

namespace qm::generator {

// Level 1..10 for the next game; anything else is ignored.
void SetLevel(Game& g, int level);
// Grid 0 (answer grid) or 1 (logic grid) for the next game, and the generate entry's caption.
void SetGridMenus(Game& g, int grid);
// The logic grid needs a screen at least 11000 twips wide.
bool LogicGridFits(int screenWidthTwips);

}  // namespace qm::generator
