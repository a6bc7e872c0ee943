#pragma once
// The game clock. Its time is measured on the monotonic clock with the stopped spans taken
// out, so a message box, a slow disk or a late tick can neither lose nor add a second; a tick
// only shows the time measured.
#include <string>

#include "core/game/game_state.h"

namespace qm::play {

// "mm:ss"; from 100 minutes on the minutes simply take more digits ("125:07").
std::string ClockText(int minutes, int seconds);
std::string ClockText(const Game& g);

void StartClock(Game& g);
void StopClock(Game& g);
// Adds the time measured since the clock last counted, while it runs, and shows it.
void MeasureClock(Game& g);
// A tick of the display: measures, and shows the time in both clock boxes.
void ClockTick(Game& g);
// How long until the running clock shows its next second.
double SecondsToNextSecond(const Game& g);
// Writes the clock text into both clock boxes.
void RefreshClock(Game& g);
// Adds a penalty in seconds (60 for a hint, 30 for a score check).
void AddScoreCheckPenalty(Game& g);
void AddHintPenalty(Game& g);

// A play window was resized: minimised (inner height 0) stops the clock, anything else starts
// it while a game is in play.
void PlayWindowResized(Game& g, bool minimised);

}  // namespace qm::play
