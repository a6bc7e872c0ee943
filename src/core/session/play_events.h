#pragma once
// The play window's events: drops, the hint, the score check, give-up, replay, pause, the
// introduction and New Game. Each runs the rules and then shows what they decided.
#include "core/game/game_state.h"
#include "core/play/answer_grid.h"

namespace qm::session {

// A value dropped on the play window; returns whether the drop was accepted.
bool Drop(Game& g, const play::Spot& source, const play::Spot& target);
void HintCommand(Game& g);
void ScoreCheck(Game& g);
// The score check over `filled` answers; the logic grid takes its penalty even on a complete
// grid (`penaltyAlways`).
void ScoreCheckOf(Game& g, int filled, bool penaltyAlways);
void GiveUp(Game& g);
void ReplaySamePuzzle(Game& g);
void Pause(Game& g);
void NewGameFromPuzzle(Game& g);
void ShowIntro(Game& g);
// The play window was activated: it applies the interface texts.
void ActivatePuzzle(Game& g);

}  // namespace qm::session
