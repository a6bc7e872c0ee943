#pragma once
#include "core/game/game_state.h"

namespace qm {

// Puts the captions every window has at design into the game's caption table.
void LoadDesignCaptions(Game& g);

// Sets the captions of the window named by `key` ("GENERATEFORM", "HALLOFFAME", ...).
// Runs only while the interface language is English; a key without an entry sets nothing.
void SetInterfaceTexts(Game& g, const std::string& key);

}  // namespace qm
