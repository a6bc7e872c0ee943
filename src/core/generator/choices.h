#pragma once
// The two choices that shape a game: the level and the logic grid.
#include "core/game/game_state.h"

namespace qm::generator {

// Level 1..10: checks its menu entry and writes the level captions.
void SetLevel(Game& g, int level);
// Checks grid entry 0 or 1 in both grid menus and captions the generate entry.
void SetGridMenus(Game& g, int grid);
// The logic grid needs a screen at least 11000 twips wide: refuses option 1 otherwise.
int CheckLogicGridScreen(Game& g, int option);
// The full grid choice: screen check, menus, UseLogicGrid. Returns the grid chosen.
int ChooseGrid(Game& g, int option);

}  // namespace qm::generator
