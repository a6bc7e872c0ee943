#pragma once
// The referee of a game in progress: checking, completion, score check, give-up, replays,
// pause, New Game.
#include "core/game/game_state.h"

namespace qm::play {

// Counts the answer cells that equal the Solution; reports completion or a full wrong grid.
void CheckAnswers(Game& g);
// Writes an answer cell of the play window; a real change runs CheckAnswers.
void SetAnswer(Game& g, int category, int position, const std::string& value);

// "Do you to want start a new game?" after a solved game.
void AskForNewGame(Game& g);

void ScoreCheck(Game& g);
void GiveUp(Game& g);
void RestartPuzzle(Game& g);
void ReplaySamePuzzle(Game& g);
void Pause(Game& g);
void NewGameFromPuzzle(Game& g);
void ShowIntro(Game& g);

// The clue strip's scroll bar moved.
void ClueScrolled(Game& g, int value);

// The play window was activated: it applies the interface texts.
void ActivatePuzzle(Game& g);

}  // namespace qm::play
