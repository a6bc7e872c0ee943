#pragma once
// The print commands and the printed sheets' windows. The clue and answer-choice sheets open
// beside the play window and go to the printer; the answer grid goes to the printer alone.
// Printing changes nothing in the game, and the clock runs on.
#include "core/game/game_state.h"

namespace qm::session {

// The play window's print entries.
void PrintClues(Game& g);
void PrintAnswerChoices(Game& g);
void PrintAnswerGrid(Game& g);
// The clue sheet straight to the printer, without showing it (the logic grid's entry).
void PrintCluesUnseen(Game& g);
// The logic grid window, its headings written across for the printer.
void PrintLogicGrid(Game& g);
// A sheet that stands on the screen, printed again from its own window.
void PrintSheet(Game& g, WindowId sheet);
// The printer refused the page.
void PrintFailed(Game& g);

// A sheet's window came to the front: its captions as shown.
void ActivateSheet(Game& g, WindowId sheet);
void CloseSheet(Game& g, WindowId sheet);

}  // namespace qm::session
