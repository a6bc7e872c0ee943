#include "core/players/results.h"

#include <cmath>
#include <cstdint>

namespace qm::players {

using records::FameRec;
using records::PlayerRec;

namespace {

bool Beats(GameTime t, int minutes, int seconds) {
  return t.minutes < minutes || (t.minutes == minutes && t.seconds < seconds);
}

bool IsEmptyEntry(const FameRec& r, int i) { return r.FameMinutes[i] == 0 && r.FameSeconds[i] == 0; }

void UpdateAverage(FameRec& r, GameTime t) {
  const std::int32_t total =
      r.GamesWon * (r.AvgSeconds + 60 * r.AvgMinutes) + t.minutes * 60 + t.seconds;
  r.GamesWon += 1;
  AverageTime(total, r.GamesWon, r.AvgMinutes, r.AvgSeconds);
}

// Entry 0 holds the best time ever.
bool NewBest(const FameRec& r, GameTime t) {
  return IsEmptyEntry(r, 0) || Beats(t, r.FameMinutes[0], r.FameSeconds[0]);
}

}  // namespace

int FameRecordNo(bool playingSet, int level) { return playingSet ? 12 : level + 1; }
int ResultTable(bool playingSet, int level) { return playingSet ? 11 : level; }

std::string TimeText(int minutes, int seconds) {
  std::string sec = std::to_string(seconds);
  if (seconds < 10) sec = "0" + sec;
  const std::string min = std::to_string(minutes);
  return (minutes < 0 ? min : " " + min) + ":" + sec;
}

void AverageTime(long totalSeconds, int won, int& minutes, int& seconds) {
  if (won <= 0) {  // only a damaged record gets here
    minutes = seconds = 0;
    return;
  }
  const double a = static_cast<double>(totalSeconds) / won;
  minutes = static_cast<int>(a / 60);
  seconds = static_cast<int>(std::nearbyint(a - minutes * 60.0));
}

FameRec CountPlayed(FameRec r) {
  r.GamesPlayed += 1;
  return r;
}

PlayerRec CountStarted(PlayerRec r, int table) {
  r.GamesPlayed[0] += 1;
  r.GamesPlayed[table] += 1;
  return r;
}

FameRec RecordAllGames(FameRec r, GameTime t) {
  UpdateAverage(r, t);
  if (NewBest(r, t)) {
    r.FameMinutes[0] = t.minutes;
    r.FameSeconds[0] = t.seconds;
  }
  return r;
}

LevelResult RecordInLevel(FameRec r, const std::string& name15, GameTime t) {
  UpdateAverage(r, t);
  if (NewBest(r, t)) {
    r.FameNames[0] = name15;
    r.FameMinutes[0] = t.minutes;
    r.FameSeconds[0] = t.seconds;
  }
  for (int i = 1; i <= 5; ++i) {
    if (!IsEmptyEntry(r, i) && !Beats(t, r.FameMinutes[i], r.FameSeconds[i])) continue;
    for (int j = 5; j > i; --j) {
      r.FameNames[j] = r.FameNames[j - 1];
      r.FameMinutes[j] = r.FameMinutes[j - 1];
      r.FameSeconds[j] = r.FameSeconds[j - 1];
    }
    r.FameNames[i] = name15;
    r.FameMinutes[i] = t.minutes;
    r.FameSeconds[i] = t.seconds;
    return {r, true};
  }
  return {r, false};
}

PlayerRec RecordSolved(PlayerRec r, int table, GameTime t) {
  for (int k : {0, table}) {
    const std::int32_t total =
        (r.AvgMinutes[k] * 60 + r.AvgSeconds[k]) * r.GamesWon[k] + t.minutes * 60 + t.seconds;
    r.GamesWon[k] += 1;
    AverageTime(total, r.GamesWon[k], r.AvgMinutes[k], r.AvgSeconds[k]);
  }
  for (int k : {0, table}) {
    if ((r.BestMinutes[k] == 0 && r.BestSeconds[k] == 0) ||
        Beats(t, r.BestMinutes[k], r.BestSeconds[k])) {
      r.BestMinutes[k] = t.minutes;
      r.BestSeconds[k] = t.seconds;
    }
  }
  return r;
}

}  // namespace qm::players
