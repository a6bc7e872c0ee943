/*
 * Keeps the shown clock (ClockMinutes, ClockSeconds) in step with the monotonic clock.
 * clockCounted holds the seconds the clock last showed as counted, so when the shown time differs
 * from it, the fields were set by hand and measuring restarts from now. clockFraction carries the
 * part of a second measured but not yet shown, and clockCountedAt the monotonic time of the last
 * count. The penalties write the fields and then set clockCounted to match, so they are not
 * mistaken for a hand setting.
 */
#include "core/play/clock.h"

#include <algorithm>
#include <cmath>

namespace qm::play {

namespace {
// Only 0 to 9 get a leading zero; negative values and values of 10 or more are written as they
// are.
std::string TwoDigits(int v) { return v < 10 && v >= 0 ? "0" + std::to_string(v) : std::to_string(v); }

int Shown(const Game& g) { return g.ClockMinutes * 60 + g.ClockSeconds; }

void Show(Game& g, int seconds) {
  g.ClockMinutes = seconds / 60;
  g.ClockSeconds = seconds % 60;
  g.clockCounted = seconds;
}

// A clock set by hand (a new game, a replay, a restored game) measures on from `now`.
bool SetByHand(Game& g, double now) {
  // When nothing was set by hand, shown time and counted time agree and measuring carries on.
  if (Shown(g) == g.clockCounted) return false;
  g.clockCounted = Shown(g);
  g.clockFraction = 0;
  g.clockCountedAt = now;
  return true;
}
}  // namespace

std::string ClockText(int minutes, int seconds) {
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string ClockText(const Game& g) { return ClockText(g.ClockMinutes, g.ClockSeconds); }

void MeasureClock(Game& g) {
  if (!g.timerEnabled) return;
  const double now = g.clock.Monotonic();
  if (SetByHand(g, now)) return;
  // The max keeps a monotonic reading that goes backwards from taking time off.
  g.clockFraction += std::max(0.0, now - g.clockCountedAt);
  g.clockCountedAt = now;
  // Only whole seconds are shown. For example, a fraction of 0.4 plus 1.8 s elapsed gives 2.2: the
  // clock shows 2 s more and keeps 0.2.
  const double whole = std::floor(g.clockFraction);
  g.clockFraction -= whole;
  if (whole > 0) {
    Show(g, Shown(g) + static_cast<int>(whole));
    RefreshClock(g);
  }
}

void StartClock(Game& g) {
  // A lesson has no clock.
  if (g.lesson) return;
  if (g.timerEnabled) {
    MeasureClock(g);
    return;
  }
  g.timerEnabled = true;
  const double now = g.clock.Monotonic();
  // A stopped span is left out: the clock measures on from now, the part of a second it
  // had measured before the stop kept.
  if (!SetByHand(g, now)) g.clockCountedAt = now;
}

void StopClock(Game& g) {
  MeasureClock(g);
  g.timerEnabled = false;
}

double SecondsToNextSecond(const Game& g) {
  if (!g.timerEnabled) return 1.0;
  const double measured = g.clockFraction + std::max(0.0, g.clock.Monotonic() - g.clockCountedAt);
  // For example, 3.25 s measured leaves 0.75 s until the next shown second.
  return 1.0 - std::fmod(measured, 1.0);
}

void RefreshClock(Game& g) {
  g.play.elapsed = ClockText(g);
  g.logic.elapsed = ClockText(g);
}

void ClockTick(Game& g) {
  if (!g.timerEnabled) return;
  MeasureClock(g);
  RefreshClock(g);
}

void AddScoreCheckPenalty(Game& g) {
  MeasureClock(g);
  g.HintsTaken += 1;
  // For example, 45 s + 30 = 75 carries a minute and leaves 45 − 30 = 15 s.
  const int old = g.ClockSeconds;
  g.ClockSeconds += 30;
  if (g.ClockSeconds >= 60) {
    g.ClockMinutes += 1;
    g.ClockSeconds = old - 30;
  }
  // This re-syncs clockCounted, so the next measure does not take the penalty for a hand setting.
  g.clockCounted = Shown(g);
  RefreshClock(g);
}

void AddHintPenalty(Game& g) {
  MeasureClock(g);
  g.HintsTaken += 1;
  g.ClockMinutes += 1;
  g.clockCounted = Shown(g);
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
