#pragma once
// "Play Puzzle" in the editor: the puzzle being written, played on the answer grid as a
// player would meet it, and the way back to the editor when that game is left.
#include "core/game/game_state.h"

namespace qm::session {

// Offers unsaved changes for saving, then starts the library's copy of the puzzle.
void EditorPlay(Game& g);
// Leaving a game that the editor started: back to the editor, its puzzle still open. False
// when the game in play was not started from the editor.
bool ReturnToEditor(Game& g);

}  // namespace qm::session
