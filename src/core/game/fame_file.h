#pragma once
// HOF.TXT: the hall of fame records, set up at start-up and read and written whole.
#include <vector>

#include "core/game/game_state.h"
#include "core/game/journal.h"

namespace qm {

// Reads / writes one record, reporting failures to the player.
bool ReadFame(Game& g, int recNo, records::FameRec& out);
bool WriteFame(Game& g, int recNo, const records::FameRec& rec);
// A record's new content, for a change written with others.
RecordChange FameChange(int recNo, const records::FameRec& rec);
// All records, in file order; a failure is reported and leaves what could be read.
std::vector<records::FameRec> ReadAllFame(Game& g);

// Start-up: initialises a new (or foreign) file, and reads the last player into CurPlayer.
void SetUpHallOfFame(Game& g);
// Record 1 remembers the last player selected.
void SetLastPlayer(Game& g, const std::string& name15);

}  // namespace qm
