#pragma once
// The player's own quick-start data, kept in a file named after the player.
#include <optional>
#include <string>

#include "core/game/game_state.h"

namespace qm::generator {

// CurPlayer + "QS" cut to 8 characters, trimmed, + ".sav"; nullopt when that name could
// leave the data folder.
std::optional<std::string> PersonalFileName(const Game& g);

enum class PersonalLoad { Missing, Loaded, Resumed };
PersonalLoad LoadPersonalData(Game& g);
void SavePersonalData(Game& g);

}  // namespace qm::generator
