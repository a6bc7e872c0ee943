#pragma once
// The save and restore windows: a game (or the typed data) written under a name, and read
// back where it stood or from its start.
#include "core/game/game_state.h"

namespace qm::session {

// "Save" of the play, logic grid and data entry windows.
void ShowSaveGame(Game& g);
void SaveGameName(Game& g, const std::string& text);
void SaveGameDiskette(Game& g, bool diskette);
// The "SAVE" button.
void SaveGame(Game& g);
void SaveGameClose(Game& g);

// "Restore Game" of the options window and "Restore" of the data entry window.
void ShowRestoreGame(Game& g);
void RestoreGameName(Game& g, const std::string& text);
void RestoreGameDiskette(Game& g, bool diskette);
// "Restore Puzzle in Progress" and "Restore Puzzle to Replay".
void RestoreInProgress(Game& g);
void RestoreToReplay(Game& g);
void RestoreGameClose(Game& g);

}  // namespace qm::session
