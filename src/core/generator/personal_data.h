#pragma once
// The player's own quick-start data, kept in a file named after the player.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_state.h"
#include "core/generator/data_entry.h"
#include "core/records/fields.h"

namespace qm::generator {

// CurPlayer + "QS" cut to 8 characters, trimmed, + ".sav"; nullopt when that name could
// leave the data folder.
std::optional<std::string> PersonalFileName(const Game& g);

enum class PersonalLoad {
  Missing,     // no file, or not one of ours
  Unreadable,  // there is a file, but it cannot be read (the reason is in `error`)
  Loaded,      // the data entry fields are filled
  Resumed      // the file holds a game in progress: it is loaded and ready to go on
};
struct PersonalResult {
  PersonalLoad load = PersonalLoad::Missing;
  std::string error;
  Notices notices;  // from the fields' range checks
};
// Reads the file into the data entry fields (and, for a game in progress, the play window).
PersonalResult LoadPersonalData(Game& g, Events events = Events::Live);

// The records the personal file holds for the data entered now, numbered from 1.
std::vector<std::pair<int, records::Bytes>> PersonalRecords(const Game& g);

}  // namespace qm::generator
