#pragma once
// The panel of the logic grid window as the game's explanations use it: with the player's
// option on, Explain Next Step writes there instead of in a box, under the game's earlier
// explanations, and the cell of the line the player selects is lit.
#include "core/explain/explain.h"
#include "core/game/game_state.h"

namespace qm::session {

// An explanation as a line of the panel: its sentence, the clues it names as the player
// reads them, its cell, and the mark it proves (none for the fewest-possibilities answer,
// which proves nothing yet).
PanelLine ExplanationLine(const Game& g, const explain::Explanation& e);

// The option, kept per player.
void SetExplanationsInPanel(Game& g, bool on);
// The current player's option, read when the player is chosen.
void LoadPanelOption(Game& g);
// A new explanation at the foot of the panel, selected.
void AddExplanation(Game& g, const PanelLine& line);
// The player selects a line: its clues are highlighted and its cell lit.
void SelectPanelLine(Game& g, int line);

}  // namespace qm::session
