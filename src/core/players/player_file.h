#pragma once
// PLAYER.TXT: the list of players, and the updates of a player's results.
#include "core/game/game_state.h"

namespace qm::players {

// Start-up: the guest in record 1, the list of players, NextPlayerRec and CurPlayerRec.
void ListPlayers(Game& g);

// Reads / writes a player record, reporting failures.
bool ReadPlayer(Game& g, int recNo, records::PlayerRec& out);
bool WritePlayer(Game& g, int recNo, const records::PlayerRec& rec);

// The results table of the current game: 11 for an authored puzzle, else the level.
int ResultTable(const Game& g);

// A game was started: games played of "all games" and of the game's table.
void CountGameStarted(Game& g);
// The puzzle was solved in the clock's time: averages, games won and best times.
void RecordSolvedGame(Game& g);

// The average of `won` games (after this one) whose times add up to `totalSeconds`:
// whole minutes, and the rest rounded half to even (so 179.6 s is 2 minutes 60 seconds).
void AverageTime(long totalSeconds, int won, int& minutes, int& seconds);

}  // namespace qm::players
