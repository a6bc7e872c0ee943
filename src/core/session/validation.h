#pragma once
// The editor's "Validate" and the "Validation Array" window that shows the matrix filling.
#include <string>

#include "core/game/game_state.h"

namespace qm::session {

// Validates the editor's puzzle against the snippets stored for it, opening the window
// afresh; its steps are then shown a few at a time by ValArrayTick.
void Validate(Game& g);
// Shows the next steps of the validation, and a notice when one is reached.
void ValArrayTick(Game& g);
// The author typed into cell n (0-based): "Y", "N" or "X" set it, anything else clears it.
void ValArraySetCell(Game& g, int cell, const std::string& text);
// Why cell n (0-based) holds its value, for the author: empty for cells nothing set.
std::string ValCellNote(const Game& g, int cell);
// The window closed: the rest of the showing is skipped, the notices still due are told.
void ValArrayClose(Game& g);

}  // namespace qm::session
