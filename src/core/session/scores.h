#pragma once
// The hall of fame and statistics windows: what they show, and where closing them leads.
#include "core/game/game_state.h"

namespace qm::session {

// The hall of fame window with the current level's top five.
void LoadHallOfFame(Game& g);
// The "Hall of Fame" menu entries: load and show the window.
void ShowHallOfFame(Game& g);
void ToggleHallOfFameView(Game& g);
// CLOSE: after a solved game it asks for another one.
void CloseHallOfFame(Game& g);

// Fills the statistics window from both files; it reads them anew at each load.
void LoadStatistics(Game& g);
// The "Statistics" menu entries: load and show the window.
void ShowStatistics(Game& g);

}  // namespace qm::session
