#pragma once
// Play without the mouse on both grids, the places a dragged value may go, and the lists of
// all clues with the clues the player crossed out.
#include <string>

#include "core/game/game_state.h"

namespace qm::session {

// The answer grid's keys. Those that may be refused return a short note that says why, to be
// shown where the player looks ("" when there is nothing to say).
void PlayCursor(Game& g, CursorStep step);
// Picks up the value under the cursor, or puts the one picked up down there as a drop would.
std::string PickUpOrPutDown(Game& g);
// Puts the value picked up back where it was: nothing moves.
void PutBack(Game& g);
// Sends the value of the cell under the cursor back to its choices.
std::string SendBackToChoices(Game& g);
// Drops the hint key on the place under the cursor.
std::string HintAtCursor(Game& g);
// A mouse drag of `spot` began or ended: meanwhile the places that take it are shown.
void DragStarted(Game& g, const PlaySpot& spot);
void DragEnded(Game& g);

// The logic grid's keys: the cursor, and the left (Yes) or right (No) click on its cell.
void LogicCursor(Game& g, CursorStep step);
void LogicMarkAtCursor(Game& g, bool yes);

// A click on a clue in a list of all clues crosses it out or brings it back.
void ToggleClueMark(Game& g, int slot);
// The "All Clues" panel of the play window opens or closes.
void ToggleAllClues(Game& g);

}  // namespace qm::session
