#pragma once
// PLAYER.TXT: reading and writing player records, and the list of players read at start-up.
#include "core/game/game_state.h"
#include "core/game/journal.h"

namespace qm {

// Reads / writes a player record, reporting failures to the player.
bool ReadPlayer(Game& g, int recNo, records::PlayerRec& out);
bool WritePlayer(Game& g, int recNo, const records::PlayerRec& rec);
// A record's new content, for a change written with others.
RecordChange PlayerChange(int recNo, const records::PlayerRec& rec);

// Start-up: the guest in record 1, the list of players, NextPlayerRec and CurPlayerRec.
void ListPlayers(Game& g);

}  // namespace qm
