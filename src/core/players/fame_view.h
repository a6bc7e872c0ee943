#pragma once
// What the hall of fame window shows: the top five of one level, or the best of every level.
#include <vector>

#include "core/game/game_state.h"

namespace qm::players {

// The top five of the game's level record.
void ShowCurrentLevel(HallOfFameState& view, const records::FameRec& level, bool playingSet,
                      int levelNo);
// The best player and time of every level; `recs` are the file's records in order.
void ShowAllLevels(HallOfFameState& view, const std::vector<records::FameRec>& recs);

}  // namespace qm::players
