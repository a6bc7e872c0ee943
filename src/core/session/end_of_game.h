#pragma once
// What a game's beginning and end do around the rules: counting a game as played, and the
// reaction to the answer check (the congratulation, the scores, the hall of fame, the
// question of another game, or the "Sorry" of a full wrong grid).
#include "core/game/game_state.h"
#include "core/play/answer_check.h"

namespace qm::session {

// The game counts as played in HOF.TXT and in the player's record.
void CountGamePlayed(Game& g);

// The solved game in HOF.TXT and the player's record; returns whether the player entered the
// top five of the level.
bool RecordSolvedGame(Game& g);

// Turns the answer check's outcome into what the player sees and the files keep.
void React(Game& g, play::CheckOutcome outcome);

// "Do you to want start a new game?" after a solved game.
void AskForNewGame(Game& g);

}  // namespace qm::session
