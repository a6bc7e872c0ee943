#pragma once
// The player selection window and the player options window.
#include "core/game/game_state.h"

namespace qm::session {

// Makes the name in the selection box the current player, creating a new player when needed.
// A name the player file cannot hold is refused before anything is written: false.
bool SelectPlayer(Game& g);

// The selection window's buttons and closing.
void EnterPlayerOk(Game& g);
void EnterPlayerSelectOptions(Game& g);
void EnterPlayerDelete(Game& g);
void EnterPlayerClose(Game& g);
// "Change Player" from the other windows.
void ChangePlayer(Game& g);

// The player options window: every change of a preference is checked here.
void ActivatePlayerOptions(Game& g);
void PlayerOptionsGridClick(Game& g, int option);
void PlayerOptionsDataClick(Game& g, int option);
void PlayerOptionsLevelChoice(Game& g, int level);
void PlayerOptionsOk(Game& g);
void PlayerOptionsClose(Game& g);

}  // namespace qm::session
