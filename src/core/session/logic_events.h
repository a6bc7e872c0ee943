#pragma once
// The logic grid window's and the clues window's events: clicks, undo and go back, the
// eraser, the reasoned hint, and the play commands of the logic grid.
#include "core/game/game_state.h"

namespace qm::session {

// A click on cell `cell`: left (Yes) or right (No).
void LogicClick(Game& g, int cell, bool yes);
void UndoLastMove(Game& g);
void UndoMultipleMoves(Game& g);
void GoBackToMove(Game& g);
// Makes the next undone move again, as its click made it.
void RedoMove(Game& g);
// "Clear Block" shows the eraser; dropping it on a cell clears that cell's block.
void ShowEraser(Game& g);
void EraseBlock(Game& g, int cell);
void LogicHint(Game& g);

void LogicNewGame(Game& g);
// "Replay current game", and the replays that switch the logic grid off or on.
void ReplayLogicGrid(Game& g);
void ReplayWithoutLogicGrid(Game& g);
void ReplayWithLogicGrid(Game& g);
void LogicGiveUp(Game& g);
void LogicScoreCheck(Game& g);
void LogicPause(Game& g);
void LogicIntro(Game& g);
// The logic grid or the clues window was minimised or restored: the clock and the partner
// window follow.
void LogicWindowResized(Game& g, WindowId window, bool minimised);

}  // namespace qm::session
