#pragma once
// The clue meanings of an authored puzzle: the snippets its author entered as clue logic,
// read from the library when an explanation is asked for.
#include "core/game/game_state.h"

namespace qm::session {

enum class AuthoredFacts {
  Ready,        // the game's constraints hold the snippets' facts
  NoLogic,      // no snippet speaks of a clue the game shows
  DoesNotFit,   // the snippets say something the puzzle's answers do not bear out
  FileFailed,   // the library could not be read; the player was told
};

// For the authored puzzle in play, its snippets' facts grouped by the clue (as the game
// numbers its clues) and numbered as its solution is, kept in the game's constraints until
// the next game. Nothing to do for a standard puzzle.
AuthoredFacts LoadAuthoredFacts(Game& g);

}  // namespace qm::session
