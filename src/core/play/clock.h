#pragma once
// The one-second game clock.
#include <string>

#include "core/game/game_state.h"

namespace qm::play {

// "mm:ss"; from 100 minutes on the minutes simply take more digits ("125:07").
std::string ClockText(int minutes, int seconds);
std::string ClockText(const Game& g);

void StartClock(Game& g);
void StopClock(Game& g);
// One second has passed.
void ClockTick(Game& g);
// Writes the clock text into both clock boxes.
void RefreshClock(Game& g);
// Adds a penalty in seconds (60 for a hint, 30 for a score check).
void AddScoreCheckPenalty(Game& g);
void AddHintPenalty(Game& g);

// A play window was resized: minimised (inner height 0) stops the clock, anything else starts
// it while a game is in play.
void PlayWindowResized(Game& g, bool minimised);

}  // namespace qm::play
