#pragma once
// HOF.TXT: the program-wide counters, averages and the top five of every level.
#include <string>

#include "core/game/game_state.h"

namespace qm::players {

// Start-up: initialises a new file, and reads the last player into CurPlayer.
void SetUpHallOfFame(Game& g);
// Record 1 remembers the last player selected.
void SetLastPlayer(Game& g, const std::string& name15);
// A game was started: games played of its level record and of record 1.
void CountGamePlayedInFame(Game& g);
// The puzzle was solved in the clock's time; returns whether the player entered the top five.
bool RecordSolvedInFame(Game& g);

// The level record of the current game: 12 for an authored puzzle, else the level + 1.
int FameRecordNo(const Game& g);

// Minutes with one leading blank, ":", two-digit seconds: " 3:07".
std::string TimeText(int minutes, int seconds);

// The window: the current-level view, the toggle, and CLOSE.
void LoadHallOfFame(Game& g);
// The "Hall of Fame" menu entries: load and show the window.
void ShowHallOfFame(Game& g);
void ToggleHallOfFameView(Game& g);
void CloseHallOfFame(Game& g);

}  // namespace qm::players
