#pragma once
// What the statistics window shows: the program-wide results and the player's own.
#include <vector>

#include "core/game/game_state.h"

namespace qm::players {

// Rows 0..11 from the hall of fame records (missing ones read as empty) and the player's record.
void FillStatistics(StatisticsState& st, const std::string& player,
                    const std::vector<records::FameRec>& fame, const records::PlayerRec& p);

}  // namespace qm::players
