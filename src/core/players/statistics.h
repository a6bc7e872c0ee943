#pragma once
#include "core/game/game_state.h"

namespace qm::players {

// Fills the statistics window from both files; it reads them anew at each load.
void LoadStatistics(Game& g);
// The "Statistics" menu entries: load and show the window.
void ShowStatistics(Game& g);

}  // namespace qm::players
