#pragma once
// Playing the answer grid without the mouse, and what a drag may do: the cursor's way over
// the cells and choice boxes, the places that take a value, and why a place refuses one.
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_state.h"

namespace qm::play {

// Whether a cell or choice box is on the window for the puzzle's size.
bool SpotShown(const Game& g, const PlaySpot& spot);

// The next cell or box shown from `from` in the step's direction: the answer rows first, the
// choice rows under them. A step off the edge stays where it is; a cursor left on a place the
// puzzle doesn't show starts again at the first cell.
PlaySpot StepCursor(const Game& g, const PlaySpot& from, CursorStep step);

// Every shown place where a drop of `source` would be accepted.
std::vector<PlaySpot> LegalTargets(const Game& g, const PlaySpot& source);

// Why a drop of `source` on `target` is refused, in a few words; empty when it is accepted or
// when there is nothing to say (a value put back where it came from).
std::string RefusalNote(const Game& g, const PlaySpot& source, const PlaySpot& target);

// The choice box a cell's value goes back to: the first empty one of its category shown.
std::optional<PlaySpot> ReturnBox(const Game& g, const PlaySpot& cell);

}  // namespace qm::play
