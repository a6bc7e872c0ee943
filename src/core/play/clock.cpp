#include "core/play/clock.h"

namespace qm::play {

namespace {
std::string TwoDigits(int v) { return v < 10 && v >= 0 ? "0" + std::to_string(v) : std::to_string(v); }
}

std::string ClockText(int minutes, int seconds) {
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string ClockText(const Game& g) { return ClockText(g.ClockMinutes, g.ClockSeconds); }

void StartClock(Game& g) { g.timerEnabled = true; }
void StopClock(Game& g) { g.timerEnabled = false; }

void RefreshClock(Game& g) {
  g.play.elapsed = ClockText(g);
  g.logic.elapsed = ClockText(g);
}

void ClockTick(Game& g) {
  if (!g.timerEnabled) return;
  g.ClockSeconds += 1;
  if (g.ClockSeconds >= 60) {
    g.ClockMinutes += 1;
    g.ClockSeconds = 0;
  }
  RefreshClock(g);
}

void AddScoreCheckPenalty(Game& g) {
  g.HintsTaken += 1;
  const int old = g.ClockSeconds;
  g.ClockSeconds += 30;
  if (g.ClockSeconds >= 60) {
    g.ClockMinutes += 1;
    g.ClockSeconds = old - 30;
  }
  RefreshClock(g);
}

void AddHintPenalty(Game& g) {
  g.HintsTaken += 1;
  g.ClockMinutes += 1;
  RefreshClock(g);
}

void PlayWindowResized(Game& g, bool minimised) {
  if (minimised) {
    StopClock(g);
  } else if (g.GameStartTime != 0 && !IsComplete(g) && !g.GivenUp) {
    StartClock(g);
  }
}

}  // namespace qm::play
